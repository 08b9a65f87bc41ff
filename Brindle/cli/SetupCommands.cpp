// save-setup, restore-setup, rename and reload: the commands that work from
// the slot record (what this computer knows each slot holds). What they say
// and do is SetupReport's, here and in the window that holds the unit; the
// window is handed only the command (a path, a slot, a name), since it works
// from its own record and reads the setup file itself.
#include "CliCommands.h"
#include "SetupReport.h"
#include "ShortName.h"
#include "SlotUploads.h"
#include "TerminalOutput.h"
#include "UnitConnection.h"

#include <QCoreApplication>
#include <QFileInfo>

// The setup commands' words, translated under a context of their own.
struct SetupWords {
    Q_DECLARE_TR_FUNCTIONS(SetupWords)
};

namespace {

using Command = CommandChannel::Request::Command;

CommandChannel::Request handOver(Command command, const CliOptions& options)
{
    CommandChannel::Request request;
    request.command = command;
    request.verify = !options.noVerify;
    return request;
}

} // namespace

int runSaveSetup(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.size() != 1) {
        printError(SetupWords::tr("save-setup takes one file. Run “brindle help save-setup” for more."));
        return kExitUsage;
    }
    // Absolute, so that a window started elsewhere writes where the user meant.
    const QString path = QFileInfo(arguments.first()).absoluteFilePath();
    const QString shown = shownPath(arguments.first());
    TerminalOutput out(options.quiet);
    UnitConnection connection([path, shown, options, &out](UnitWork& work, const QStringList& unread) {
        SetupReport::save(work.session(), unread, path, shown, options.withOriginals, out);
    });
    CommandChannel::Request request = handOver(Command::SaveSetup, options);
    request.path = path;
    request.shownPath = shown;
    request.withOriginals = options.withOriginals;
    connection.setHandOver(request, out);
    return connection.run();
}

int runRestoreSetup(const QStringList& arguments, const CliOptions& options)
{
    if (arguments.size() != 1) {
        printError(SetupWords::tr("restore-setup takes one file. Run “brindle help restore-setup” for more."));
        return kExitUsage;
    }
    const QString path = QFileInfo(arguments.first()).absoluteFilePath();
    const QString shown = shownPath(arguments.first());
    TerminalOutput out(options.quiet);
    // The setup is read and checked before the unit is even asked for its
    // names; a window it is handed to reads it again from the same path.
    const std::optional<Setup> setup = SetupReport::read(path, shown, out);
    if (!setup)
        return kExitRefused; // said, and finished
    UnitConnection connection([setup = *setup, options, &out](UnitWork& work, const QStringList&) {
        interruptibleRun(work, out);
        work.beginRun(UnitWork::RunOf::Setup, [&](RestoreRun& run) {
            return SetupReport::restore(work.session(), run, setup, options.changedOnly, options.dryRun, !options.noVerify, out, &work);
        });
    });
    CommandChannel::Request request = handOver(Command::RestoreSetup, options);
    request.path = path;
    request.shownPath = shown;
    request.changedOnly = options.changedOnly;
    request.dryRun = options.dryRun;
    connection.setHandOver(request, out);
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
    const QByteArray name = brindle::files::shortName(arguments[1], slot->first == UploadKind::IR).toLatin1();
    if (name.isEmpty()) {
        printError(SetupWords::tr("The name “%1” is empty once its spaces are trimmed: give the slot a name of 1 to 10 characters. Nothing was sent.")
                       .arg(shownPath(arguments[1])));
        return kExitRefused;
    }
    TerminalOutput out(options.quiet);
    UnitConnection connection([slot = *slot, name, options, &out](UnitWork& work, const QStringList& unread) {
        interruptibleRun(work, out);
        work.beginRun(UnitWork::RunOf::Record, [&](RestoreRun& run) {
            return SetupReport::rename(work.session(), run, unread, slot, name, !options.noVerify, out, &work);
        });
    });
    CommandChannel::Request request = handOver(Command::Rename, options);
    request.slotRows << *slot;
    request.name = name;
    connection.setHandOver(request, out);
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
    TerminalOutput out(options.quiet);
    UnitConnection connection([asked, options, &out](UnitWork& work, const QStringList&) {
        interruptibleRun(work, out);
        work.beginRun(UnitWork::RunOf::Record, [&](RestoreRun& run) {
            return SetupReport::reload(work.session(), run, asked, !options.noVerify, out, &work);
        });
    });
    CommandChannel::Request request = handOver(Command::Reload, options);
    request.slotRows = asked;
    connection.setHandOver(request, out);
    return connection.run();
}

namespace {

// The one slot `history` and `undo` take, or nothing after saying why.
std::optional<std::pair<UploadKind, int>> oneSlot(const QString& command, const QStringList& arguments)
{
    if (arguments.size() != 1) {
        printError(SetupWords::tr("%1 takes one slot. Run “brindle help %1” for more.").arg(command));
        return std::nullopt;
    }
    return anySlotRow(arguments.first());
}

} // namespace

int runHistory(const QStringList& arguments, const CliOptions& options)
{
    const auto slot = oneSlot(QStringLiteral("history"), arguments);
    if (!slot)
        return kExitUsage;
    TerminalOutput out(options.quiet);
    // The record is the unit's (by its serial number): the unit is asked who it is.
    UnitConnection connection([slot = *slot, &out](UnitWork& work, const QStringList&) {
        SetupReport::history(work.session(), slot, out);
    });
    CommandChannel::Request request = handOver(Command::History, options);
    request.slotRows << *slot;
    connection.setHandOver(request, out);
    return connection.run();
}

int runUndo(const QStringList& arguments, const CliOptions& options)
{
    const auto slot = oneSlot(QStringLiteral("undo"), arguments);
    if (!slot)
        return kExitUsage;
    TerminalOutput out(options.quiet);
    UnitConnection connection([slot = *slot, options, &out](UnitWork& work, const QStringList&) {
        interruptibleRun(work, out);
        work.beginRun(UnitWork::RunOf::Record, [&](RestoreRun& run) {
            return SetupReport::undo(work.session(), run, slot, !options.noVerify, out, &work);
        });
    });
    CommandChannel::Request request = handOver(Command::Undo, options);
    request.slotRows << *slot;
    connection.setHandOver(request, out);
    return connection.run();
}
