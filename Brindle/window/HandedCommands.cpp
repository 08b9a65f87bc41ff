#include "HandedCommands.h"

#include "BrindleAppDelegate.h"
#include "SetupReport.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

HandedCommands::HandedCommands(BrindleAppDelegate& app)
    : QObject(&app), m_app(app), m_work(app.work())
{
    UnitSession& session = m_work.session();
    // The unit is held from the slot-name request on (a unit the HID layer
    // cannot name has no lock, and no command line could find it).
    connect(&session, &UnitSession::loadingStarted, this, [this] {
        if (!m_work.session().unitKey().isEmpty())
            m_server.listen(m_work.session().unitKey());
    });
    connect(&session, &UnitSession::unitRemoved, this, &HandedCommands::unitRemoved);
    connect(&app, &BrindleAppDelegate::ready, this, [this] {
        std::vector<Waiting> waiting;
        waiting.swap(m_waiting);
        for (Waiting& each : waiting)
            if (each.reply)
                carryOut(each.request, each.reply);
    });
    connect(&m_server, &CommandServer::request, this, &HandedCommands::carryOut);
}

void HandedCommands::follow(CommandReply* reply, std::function<QString(const QList<int>&)> removalNote)
{
    m_running.push_back({reply, std::move(removalNote)});
}

void HandedCommands::carryOut(const CommandChannel::Request& request, CommandReply* reply)
{
    using Command = CommandChannel::Request::Command;
    if (!m_app.isReady()) {
        m_waiting.push_back({request, reply}); // the names are still on their way
        return;
    }
    std::erase_if(m_running, [](const Running& each) { return !each.reply || each.reply->isFinished(); });
    switch (request.command) {
    case Command::List:
        CommandReport::reportList(m_work.session(), m_app.unreadNames(), request.format, *reply);
        return;
    case Command::Load:
        loadFiles(request, reply);
        return;
    case Command::ClearIr:
        clearSlots(request.rows, reply);
        return;
    case Command::SaveSetup:
        m_app.saveHandedSetup(request.path, request.shownPath, request.withOriginals, *reply);
        return;
    case Command::RestoreSetup:
        restoreSetup(request, reply);
        return;
    case Command::ShowSetup:
        showSetup(request, reply);
        return;
    case Command::Rename: {
        const auto slot = request.slotRows.first();
        const QStringList unread = m_app.unreadNames();
        runUploads(UnitWork::RunOf::Record, reply, [&](RestoreRun& run) {
            return SetupReport::rename(m_work.session(), run, unread, slot, request.name, request.verify, *reply, reply);
        });
        return;
    }
    case Command::History:
        SetupReport::history(m_work.session(), request.slotRows.first(), *reply);
        return;
    case Command::Undo: {
        const auto slot = request.slotRows.first();
        runUploads(UnitWork::RunOf::Record, reply, [&](RestoreRun& run) {
            return SetupReport::undo(m_work.session(), run, slot, request.verify, *reply, reply);
        });
        return;
    }
    case Command::Reload:
        runUploads(UnitWork::RunOf::Record, reply, [&](RestoreRun& run) {
            return SetupReport::reload(m_work.session(), run, request.slotRows, request.verify, *reply, reply);
        });
        return;
    }
}

void HandedCommands::loadFiles(const CommandChannel::Request& request, CommandReply* reply)
{
    // Stop (or quitting after this slot) in the window ends the command's batch too.
    connect(&m_work.batch(request.kind), &UploadBatch::halted, reply, [reply](const QList<UploadBatch::NotSent>& notSent) {
        if (!notSent.isEmpty())
            reply->error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
    });
    if (!m_work.runBatch(request.kind, request.firstRow, request.items, request.verify, *reply, reply))
        return;
    const int first = SlotNames::firstSlot(request.kind) + request.firstRow;
    const int count = static_cast<int>(request.items.size());
    follow(reply, [first, count](const QList<int>& cutOff) {
        // Only this batch's slot counts (the other kind may have been cut too).
        QList<int> mine;
        for (int slot : cutOff)
            if (slot >= first && slot < first + count)
                mine << slot;
        return CommandReport::removalSentence(mine, CommandReport::batchRemovalNote(first, count, mine));
    });
}

void HandedCommands::clearSlots(const QList<int>& rows, CommandReply* reply)
{
    const QList<int> sent = m_work.runClearings(rows, *reply, reply);
    if (sent.isEmpty())
        return;
    follow(reply, [rows, sent](const QList<int>&) {
        return CommandReport::removalSentence({}, CommandReport::clearingsRemovalNote(rows, sent));
    });
}

void HandedCommands::runUploads(UnitWork::RunOf what, CommandReply* reply, const std::function<bool(RestoreRun&)>& start)
{
    QString whyNot;
    const bool began = m_work.beginRun(what, [&](RestoreRun& run) {
        // Stop (or quitting after this slot) in the window ends the command's uploads too.
        connect(&run, &RestoreRun::halted, reply, [reply](const QList<UploadBatch::NotSent>& notSent) {
            if (!notSent.isEmpty())
                reply->error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
        });
        return start(run);
    }, &whyNot);
    if (!whyNot.isEmpty()) {
        reply->error(whyNot);
        reply->finish(kExitInUse);
        return;
    }
    // A removal says which uploads it cut off, as the command line alone does.
    if (began)
        follow(reply, [](const QList<int>& cutOff) { return CommandReport::removalSentence(cutOff); });
}

void HandedCommands::restoreSetup(const CommandChannel::Request& request, CommandReply* reply)
{
    // Read here, from the command line's path: the plan is made against this
    // window's record and names. The slots' data is read at once (the file
    // readers are the main thread's); the originals, which may be large, are
    // hashed on a worker thread while the window goes on answering.
    std::optional<Setup> slotsRead = SetupReport::readSlots(request.path, request.shownPath, *reply);
    if (!slotsRead)
        return;
    auto* watcher = new QFutureWatcher<std::optional<Setup>>(reply);
    const auto error = std::make_shared<QString>();
    connect(watcher, &QFutureWatcher<std::optional<Setup>>::finished, this, [this, watcher, error, request, reply] {
        const std::optional<Setup> setup = watcher->result();
        watcher->deleteLater();
        if (reply->isFinished())
            return; // the unit went meanwhile, and the removal said so
        if (!setup) {
            SetupReport::refuse(request.shownPath, *error, *reply);
            return;
        }
        if (request.dryRun) { // the plan only: nothing goes to the unit, so it is said even while the window loads
            SetupReport::restore(m_work.session(), m_work.run(), *setup, request.changedOnly, true, request.verify, *reply, reply);
            return;
        }
        runUploads(UnitWork::RunOf::Setup, reply, [&](RestoreRun& run) {
            return SetupReport::restore(m_work.session(), run, *setup, request.changedOnly, false, request.verify, *reply, reply);
        });
    });
    // Until the read ends, a removal says what it would of any restore.
    follow(reply, [](const QList<int>& cutOff) { return CommandReport::removalSentence(cutOff); });
    const QString path = request.path;
    watcher->setFuture(QtConcurrent::run([path, setup = std::move(*slotsRead), error]() mutable {
        return SetupReport::checkOriginals(path, std::move(setup), error.get());
    }));
}

void HandedCommands::showSetup(const CommandChannel::Request& request, CommandReply* reply)
{
    // A second window was given a setup file: its plan is shown here, in front,
    // when both kinds may change (the plan pane holds both while it is open).
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const QString why = m_work.whyBusy(kind);
        if (!why.isEmpty()) {
            reply->error(why);
            reply->finish(kExitInUse);
            return;
        }
    }
    m_app.window()->raise();
    m_app.window()->activateWindow();
    m_app.restoreSetupFrom(request.path);
    reply->finish(kExitDone);
}

void HandedCommands::windowQuits()
{
    m_server.close();
    for (Running& each : m_running)
        if (each.reply && !each.reply->isFinished()) {
            each.reply->error(tr("The Brindle window quit after the slot it was loading; the names were not read back."));
            each.reply->finishAtOnce(kExitInterrupted);
        }
    m_running.clear();
}

void HandedCommands::unitRemoved(const QList<int>& cutOff)
{
    // The unit is no longer held here: a command line now finds no window.
    m_server.close();
    for (Waiting& each : m_waiting)
        if (each.reply) {
            each.reply->error(CommandReport::removalSentence({}));
            each.reply->finish(kExitUnitFailed);
        }
    m_waiting.clear();
    for (Running& each : m_running)
        if (each.reply && !each.reply->isFinished()) {
            each.reply->error(each.removalNote(cutOff));
            each.reply->finish(kExitUnitFailed);
        }
    m_running.clear();
}
