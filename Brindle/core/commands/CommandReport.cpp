/*
 * Turns what a UnitSession and an UploadBatch signal into a command's printed lines and its exit
 * status. runBatch and runClearings connect their handlers first, then start the work and return;
 * the handlers speak later and end the command. reportList instead makes one pass over names and
 * records the session already holds. The removal notes are worked out apart from the handlers,
 * from the slots cut off or sent, in a form that removalSentence takes as its note. The handlers
 * keep the session, batch and output by pointer or reference, so these must outlive the context
 * object.
 */
#include "CommandReport.h"

#include "AboutText.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

#include <algorithm>
#include <memory>

// The sentences said here, translated under a context of their own.
struct CommandText {
    Q_DECLARE_TR_FUNCTIONS(CommandText)
};

namespace CommandReport {

namespace {

// One slot for `list --json`: its label as shown, and what the record says it holds.
QJsonObject slotObject(UploadKind kind, int row, const QString& label, const SlotContent& content)
{
    // Null rather than a missing key: each slot object has the same keys, whatever the record
    // knows about the slot.
    QJsonValue source = QJsonValue::Null;
    if (content.state == SlotContent::State::Known)
        source = QJsonObject{
            {QStringLiteral("file"), content.source.fileName},
            {QStringLiteral("sha256"), QString::fromLatin1(content.source.sha256)},
            {QStringLiteral("loaded"), content.recorded.toUTC().toString(Qt::ISODate)},
        };
    // An IR's shaping, as `list --long` says it; a model is sent as it is.
    QJsonValue shaping = QJsonValue::Null;
    if (content.state == SlotContent::State::Known && kind == UploadKind::IR) {
        const SlotShaping& done = content.source.shaping;
        // An empty level becomes null, while an empty channel is written as "1", so a reader of
        // the JSON finds a channel wherever there is shaping.
        shaping = QJsonObject{
            {QStringLiteral("fade"), done.fade},
            {QStringLiteral("level"), done.level.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(done.level)},
            {QStringLiteral("fit"), done.fit},
            {QStringLiteral("channel"), done.channel.isEmpty() ? QStringLiteral("1") : done.channel},
        };
    }
    return {
        {QStringLiteral("kind"), SlotNames::kindName(kind)},
        {QStringLiteral("slot"), SlotNames::firstSlot(kind) + row},
        {QStringLiteral("label"), label.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(label)},
        {QStringLiteral("source"), source},
        {QStringLiteral("shaping"), shaping},
        {QStringLiteral("changed_outside"), content.changedOutside},
    };
}

} // namespace

// Callers test for an empty list first: with none unread, value(0) would give an empty kind and
// leave a gap in the sentence.
QString unreadNamesSentence(const QStringList& unread)
{
    if (unread.size() == 2)
        return CommandText::tr("The IR and AMP slot names could not be read from the unit; unplug the unit and connect it again to read them.");
    return CommandText::tr("The %1 slot names could not be read from the unit; unplug the unit and connect it again to read them.").arg(unread.value(0));
}

QString slotRanges(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    // Duplicates must go before the runs are sought: in 29, 29, 30 the second 29 is not one more
    // than the first, so it would end the run there.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList ranges;
    // Each pass takes one whole run and continues after it. For 27, 29, 30, 31 the first pass
    // stops at once and gives "27"; the second moves `last` from 29 to 31 and gives "29–31".
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        ranges << (last == i ? QString::number(numbers[i]) : QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[last]));
        i = last + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

QString filesNotSent(int notSent)
{
    // Callers append this text only when it is not empty, so no stray space or blank error follows
    // a batch cut at its last file.
    if (notSent < 1)
        return {};
    return CommandText::tr("The %n file(s) after it were not sent.", nullptr, notSent);
}

QString removalSentence(const QList<int>& cutOff, const QString& note)
{
    QString sentence = CommandText::tr("The unit was removed.");
    for (int slot : cutOff)
        sentence += u' ' + CommandText::tr("Slot %1 was not loaded.").arg(slot);
    if (!note.isEmpty())
        sentence += u' ' + note;
    return sentence;
}

// Returns before the files are loaded: true means that the `ended` handler will finish the
// command, false that it is already finished here. `items` is moved into the batch, so the
// handlers ask the batch itself for its kind, count and positions.
bool runBatch(UnitSession& session, UploadBatch& batch, int firstRow, std::vector<UploadBatch::Item> items,
              CommandOutput& out, QObject* context)
{
    UploadBatch* running = &batch;
    QObject::connect(&session, &UnitSession::uploadProgress, context, [running, &out](UploadKind kind, int slot, int, int, const QString& name) {
        // The signal comes from the session, not from this batch, so an upload of the other kind
        // or to a slot outside the batch is passed over.
        if (kind == running->kind() && running->positionOf(slot) > 0)
            out.progress(CommandText::tr("Loading %1 into slot %2, slot %3 of %4: waiting for the unit…")
                             .arg(name).arg(slot).arg(running->positionOf(slot)).arg(running->count()));
    });
    QObject::connect(running, &UploadBatch::itemLoaded, context, [&out](int slot, const QString& name) {
        out.line(CommandText::tr("Slot %1 loaded: %2").arg(slot).arg(name));
    });
    QObject::connect(running, &UploadBatch::finished, context, [running, &out] {
        if (running->verifies())
            out.progress(CommandText::tr("Reading the slot names back…"));
    });
    QObject::connect(running, &UploadBatch::stopped, context, [&out](int slot, const QString&, int notSent) {
        const QString sentence = CommandText::tr("Slot %1 was not loaded: the unit stopped answering. It may hold part of the new data: load it again.").arg(slot);
        const QString rest = filesNotSent(notSent);
        out.error(rest.isEmpty() ? sentence : sentence + u' ' + rest);
    });
    QObject::connect(running, &UploadBatch::ended, context, [&out](const UploadBatch::Outcome& outcome) {
        for (const auto& mismatch : outcome.mismatched)
            out.error(UploadBatch::mismatchSentence(mismatch));
        if (!outcome.unread.isEmpty())
            out.error(unreadNamesSentence(outcome.unread));
        for (const QString& failure : outcome.recordFailures)
            out.error(failure);
        // A stall has its unsent files counted by the `stopped` handler above; they are added here
        // only when a record failure, not a stall, ended the batch, so they are not said twice.
        if (!outcome.recordFailures.isEmpty() && outcome.stalledSlot < 0)
            if (const QString rest = filesNotSent(outcome.notSent); !rest.isEmpty())
                out.error(rest);
        // The order ranks the outcomes: a record failure hides a stall or unread names, these hide
        // a stop, and differing names count only when nothing else went wrong. The sentences for
        // the lesser troubles have still been said.
        if (!outcome.recordFailures.isEmpty())
            out.finish(kExitNotWritten);
        else if (outcome.stalledSlot >= 0 || !outcome.unread.isEmpty())
            out.finish(kExitUnitFailed);
        else if (outcome.stopped) // stopped in the window (the command line alone ends at once)
            out.finish(kExitInterrupted);
        else
            out.finish(outcome.mismatched.isEmpty() ? kExitDone : kExitMismatch);
    });
    // Started only after the connections are made, so that nothing signalled during the start is
    // lost.
    if (running->start(firstRow, std::move(items)))
        return true;
    if (!session.recordRefusal().isEmpty()) {
        out.error(session.recordRefusal());
        out.finish(kExitNotWritten);
        return false;
    }
    out.error(CommandText::tr("The upload could not be started."));
    out.finish(kExitUnitFailed);
    return false;
}

// For 4 files from slot 27 with slot 28 cut off, the position is 28 - 27 + 1 = 2, so 4 - 2 = 2
// files were not sent. With nothing cut off, or a slot outside the batch, there is no note.
QString batchRemovalNote(int firstSlot, int count, const QList<int>& cutOff)
{
    // The removal ends the batch; the files after the one it cut are not sent.
    const int position = cutOff.isEmpty() ? 0 : cutOff.first() - firstSlot + 1;
    if (position < 1 || position > count)
        return {};
    return filesNotSent(count - position);
}

QList<int> runClearings(UnitSession& session, const QList<int>& rows, CommandOutput& out, QObject* context, bool byUndo)
{
    // A clearing is reported once the names read back say the slot is empty.
    const UnitSession* unit = &session;
    // The record's failures, said before the clearings they concern end the command.
    auto failures = std::make_shared<QStringList>();
    // The list is shared by both handlers because they run after this function has returned, when
    // a local one would be gone.
    QObject::connect(&session, &UnitSession::recordNotWritten, context, [failures](UploadKind, int, const QString& sentence) {
        *failures << sentence;
    });
    QObject::connect(&session, &UnitSession::clearingsChecked, context,
                     [unit, failures, &out](const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread) {
        for (int slot : cleared)
            out.line(CommandText::tr("Slot %1 cleared").arg(slot));
        for (const QString& failure : std::as_const(*failures))
            out.error(failure);
        // A record failure decides the status even if slots were cleared; those lines are already
        // out, but slots not cleared go unmentioned.
        if (!failures->isEmpty()) {
            out.finish(kExitNotWritten);
            return;
        }
        // Only the IR names matter, since only IR slots are cleared; unread AMP names do not fail
        // the command.
        if (unread.contains(SlotNames::kindName(UploadKind::IR))) {
            out.error(CommandText::tr("The clearings were sent, but the IR slot names could not be read back to check them."));
            out.finish(kExitUnitFailed);
            return;
        }
        for (int slot : notCleared)
            out.error(CommandText::tr("Slot %1 was sent a clearing, but the unit still reads it as “%2”.")
                          .arg(slot)
                          .arg(brindle::core::shownText(unit->names().reportedLabel(UploadKind::IR, slot - SlotNames::kFirstIrSlot))));
        out.finish(notCleared.isEmpty() ? kExitDone : kExitMismatch);
    });
    const QList<int> sent = session.clearIrSlots(rows, byUndo);
    // A clearing whose mark could not be written was not sent, nor any after it.
    if (!session.recordRefusal().isEmpty()) {
        *failures << session.recordRefusal();
        // With nothing sent there is no clearing to check, so the command ends here. If some were
        // sent, the refusal waits in `failures` and the handler says it after the cleared slots,
        // then finishes.
        if (sent.isEmpty()) {
            out.error(session.recordRefusal());
            out.finish(kExitNotWritten);
        }
        return sent;
    }
    if (sent.isEmpty()) {
        out.error(CommandText::tr("No clearing could be sent to the unit."));
        out.finish(kExitUnitFailed);
    }
    return sent;
}

// `rows` is what was asked and `sent` what runClearings returned, both as rows counted from 0.
// Each asked row falls into one of two groups, and a group without slots adds no sentence.
QString clearingsRemovalNote(const QList<int>& rows, const QList<int>& sent)
{
    QStringList unsent, unchecked;
    for (int row : rows)
        (sent.contains(row) ? unchecked : unsent) << QString::number(SlotNames::kFirstIrSlot + row);
    QStringList note;
    if (!unchecked.isEmpty())
        note << CommandText::tr("The clearing(s) of slot(s) %1 were sent but could not be checked.", nullptr, unchecked.size())
                    .arg(unchecked.join(QStringLiteral(", ")));
    if (!unsent.isEmpty())
        note << CommandText::tr("Slot(s) %1 were not cleared.", nullptr, unsent.size()).arg(unsent.join(QStringLiteral(", ")));
    return note.join(u' ');
}

void reportList(const UnitSession& session, const QStringList& unread, ListFormat format, CommandOutput& out)
{
    QJsonArray all;
    if (format == ListFormat::Long)
        out.line(brindle::core::heldUnitText());
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const auto labels = session.names().labels(kind);
        const bool read = !unread.contains(SlotNames::kindName(kind));
        for (int row = 0; row < SlotNames::kRows; ++row) {
            // Every line carries its slot number, read or not.
            const int slot = SlotNames::firstSlot(kind) + row;
            // An unread table leaves the label empty, which becomes null in JSON and, for slot 28,
            // "28 (not read)" in the text formats.
            const QString label = read ? brindle::core::shownText(labels[row]) : QString();
            const SlotContent& content = session.record().slot(kind, row);
            if (format == ListFormat::Json) {
                all.append(slotObject(kind, row, label, content));
                continue;
            }
            QString line = !label.isEmpty() ? label : CommandText::tr("%1 (not read)").arg(slot);
            if (format == ListFormat::Long)
                line += QStringLiteral("  ") + content.describe();
            out.line(line);
        }
    }
    // The array goes out as one text once both kinds are in it; trimming removes the newline that
    // the indented form ends with.
    if (format == ListFormat::Json)
        out.line(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)).trimmed());
    // Said after the list, so the labels that could be read are still printed before the command
    // ends in failure.
    if (!unread.isEmpty()) {
        out.error(unreadNamesSentence(unread));
        out.finish(kExitUnitFailed);
        return;
    }
    out.finish(kExitDone);
}

} // namespace CommandReport
