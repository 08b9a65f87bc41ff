// save-setup, restore-setup, rename and reload: the commands that work from
// the slot record (what this computer knows each slot holds).
#include "CliCommands.h"
#include "RestorePlan.h"
#include "Setup.h"
#include "ShortName.h"
#include "SlotUploads.h"
#include "UnitConnection.h"

#include <QCoreApplication>
#include <QHash>

// The setup commands' words, translated under a context of their own.
struct SetupWords {
    Q_DECLARE_TR_FUNCTIONS(SetupWords)
};

namespace {

// A command that trusts the record needs both name lists: without them a
// slot changed outside Brindle cannot be told from one that was not.
void refuseWithoutNames(const QStringList& unread, const QString& what)
{
    if (unread.isEmpty())
        return;
    printError(unreadNamesSentence(unread) + QStringLiteral(" ") + what);
    finish(kExitUnitFailed);
}

// "Slot 29", "Slots 29, 30, 56": slots that share one reason are named in one sentence.
QString slotsText(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return (numbers.size() == 1 ? SetupWords::tr("Slot %1") : SetupWords::tr("Slots %1")).arg(texts.join(QStringLiteral(", ")));
}

} // namespace

int runSaveSetup(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.size() != 1) {
        printError(SetupWords::tr("save-setup takes one file. Run “brindle help save-setup” for more."));
        return kExitUsage;
    }
    const QString path = arguments.first();
    UnitConnection connection([path, options](UnitSession& session, const QStringList& unread) {
        refuseWithoutNames(unread, SetupWords::tr("The setup was not saved."));
        QList<SetupGap> gaps;
        const Setup setup = setupFromRecord(session.record(), UnitLabels::reportedBy(session.names()), &gaps);
        // Said before saving: which slots the setup cannot hold, and why.
        QStringList reasons;
        QHash<QString, QList<int>> byReason;
        for (const SetupGap& gap : std::as_const(gaps)) {
            if (!byReason.contains(gap.reason))
                reasons << gap.reason;
            byReason[gap.reason] << gap.slot;
        }
        for (const QString& reason : std::as_const(reasons)) {
            const QList<int>& numbers = byReason.value(reason);
            printError((numbers.size() == 1 ? SetupWords::tr("%1 is not in the setup: %2.") : SetupWords::tr("%1 are not in the setup: %2."))
                           .arg(slotsText(numbers), reason));
        }
        QStringList skipped;
        QString error;
        const QList<SetupOriginal> originals = options.withOriginals ? originalsOf(session.record()) : QList<SetupOriginal>{};
        if (!writeSetup(setup, path, originals, &skipped, &error)) {
            printError(error);
            finish(kExitRefused);
        }
        for (const QString& sentence : std::as_const(skipped))
            printError(sentence);
        printLine(SetupWords::tr("Saved %1 of 20 slots to %2").arg(setup.heldCount()).arg(shownPath(path)));
        finish(kExitDone);
    });
    return connection.run();
}

int runRestoreSetup(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.size() != 1) {
        printError(SetupWords::tr("restore-setup takes one file. Run “brindle help restore-setup” for more."));
        return kExitUsage;
    }
    // The setup is read and checked before the unit is even asked for its names.
    QString error;
    const std::optional<Setup> setup = readSetup(arguments.first(), &error);
    if (!setup) {
        printError(QStringLiteral("%1: %2").arg(shownPath(arguments.first()), error));
        printError(SetupWords::tr("Nothing was sent."));
        return kExitRefused;
    }
    UnitConnection connection([setup = *setup, options](UnitSession& session, const QStringList&) {
        const RestorePlan plan = planRestore(setup, session.record(), UnitLabels::reportedBy(session.names()), options.all);
        if (options.dryRun) {
            for (const RestoreStep& step : plan.steps)
                printLine(step.line());
            finish(kExitDone);
        }
        std::vector<RestoreRun::Upload> uploads;
        QList<int> notHeld;
        for (const RestoreStep& step : plan.steps) {
            const SetupSlot* wanted = setup.find(step.kind, step.slot);
            switch (step.action) {
            case RestoreStep::Action::Skip:
                printLine(SetupWords::tr("Slot %1 already holds %2").arg(step.slot).arg(step.will));
                break;
            case RestoreStep::Action::NotHeld:
                notHeld << step.slot;
                break;
            case RestoreStep::Action::Load:
                uploads.push_back({step.kind, step.row(), {wanted->words, wanted->name, wanted->recordSource()}});
                break;
            }
        }
        if (!notHeld.isEmpty())
            printError((notHeld.size() == 1 ? SetupWords::tr("%1 is left as it is: the setup does not hold its data.")
                                            : SetupWords::tr("%1 are left as they are: the setup does not hold their data."))
                           .arg(slotsText(notHeld)));
        if (uploads.empty()) {
            printLine(SetupWords::tr("Nothing to load"));
            finish(kExitDone);
        }
        runSlotUploads(session, std::move(uploads), options);
    });
    return connection.run();
}

int runRename(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.size() != 2) {
        printError(SetupWords::tr("rename takes a slot and a name. Run “brindle help rename” for more."));
        return kExitUsage;
    }
    const auto slot = anySlotRow(arguments[0]);
    if (!slot)
        return kExitUsage;
    // Named variables, not a structured binding: lambdas below capture them.
    const UploadKind kind = slot->first;
    const int row = slot->second;
    const QByteArray name = brindle::files::shortName(arguments[1], kind == UploadKind::IR).toLatin1();
    if (name.isEmpty()) {
        printError(SetupWords::tr("The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.")
                       .arg(shownPath(arguments[1])));
        return kExitRefused;
    }
    UnitConnection connection([kind, row, name, options](UnitSession& session, const QStringList& unread) {
        refuseWithoutNames(unread, SetupWords::tr("Nothing was sent."));
        const SlotContent& content = session.record().slot(kind, row);
        const int number = SlotNames::firstSlot(kind) + row;
        if (!content.isKnown()) {
            printError(SetupWords::tr("Slot %1 cannot be renamed: what it holds is not known here (%2). Nothing was sent.").arg(number).arg(content.describe()));
            finish(kExitRefused);
        }
        runSlotUploads(session, {{kind, row, {content.words, name, content.source}}}, options);
    });
    return connection.run();
}

int runReload(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.isEmpty()) {
        printError(SetupWords::tr("reload needs at least one slot. Run “brindle help reload” for more."));
        return kExitUsage;
    }
    QList<std::pair<UploadKind, int>> asked;
    for (const QString& argument : arguments) {
        const auto slot = anySlotRow(argument);
        if (!slot)
            return kExitUsage;
        if (!asked.contains(*slot))
            asked << *slot;
    }
    UnitConnection connection([asked, options](UnitSession& session, const QStringList&) {
        std::vector<RestoreRun::Upload> uploads;
        QStringList refusals;
        for (const auto& [kind, row] : asked) {
            const SlotContent& content = session.record().slot(kind, row);
            // The recorded words are put back, also over a change made outside Brindle.
            if (content.state != SlotContent::State::Known)
                refusals << SetupWords::tr("Slot %1 cannot be reloaded: what it held is not known here (%2).")
                                .arg(SlotNames::firstSlot(kind) + row).arg(content.describe());
            else
                uploads.push_back({kind, row, {content.words, content.name, content.source}});
        }
        if (!refusals.isEmpty()) {
            for (const QString& refusal : std::as_const(refusals))
                printError(refusal);
            printError(SetupWords::tr("Nothing was sent."));
            finish(kExitRefused);
        }
        runSlotUploads(session, std::move(uploads), options);
    });
    return connection.run();
}
