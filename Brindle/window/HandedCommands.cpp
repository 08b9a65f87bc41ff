#include "HandedCommands.h"

#include "BrindleAppDelegate.h"
#include "SetupReport.h"

#include <QMainWindow>

HandedCommands::HandedCommands(BrindleAppDelegate& app)
    : QObject(&app), m_app(app)
{
    UnitSession& session = app.session();
    // The unit is held from the slot-name request on (a unit the HID layer
    // cannot name has no lock, and no command line could find it).
    connect(&session, &UnitSession::loadingStarted, this, [this] {
        if (!m_app.session().unitKey().isEmpty())
            m_server.listen(m_app.session().unitKey());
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

void HandedCommands::carryOut(const CommandChannel::Request& request, CommandReply* reply)
{
    using Command = CommandChannel::Request::Command;
    if (!m_app.isReady()) {
        m_waiting.push_back({request, reply}); // the names are still on their way
        return;
    }
    std::erase_if(m_running, [](const Running& each) { return !each.reply; });
    UnitSession& session = m_app.session();
    // Refused with the reason, status 4, while an upload of one of `kinds` runs here.
    auto refusedAsBusy = [this, reply](std::initializer_list<UploadKind> kinds) {
        for (UploadKind kind : kinds)
            if (const QString reason = m_app.busyReason(kind); !reason.isEmpty()) {
                reply->error(reason);
                reply->finish(kExitInUse);
                return true;
            }
        return false;
    };
    // Uploads from the record or a setup: a removal says which were cut off, as alone.
    auto runUploads = [this, reply](bool ofSetup, const std::function<bool(RestoreRun&)>& start) {
        if (m_app.runHandedUploads(ofSetup, start, *reply, reply))
            m_running.push_back({reply, [](const QList<int>& cutOff) { return CommandReport::removalSentence(cutOff); }});
    };
    switch (request.command) {
    case Command::List:
        CommandReport::reportList(session, m_app.unreadNames(), request.format, *reply);
        return;
    case Command::Load: {
        if (const QString reason = m_app.busyReason(request.kind); !reason.isEmpty()) {
            reply->error(reason);
            reply->finish(kExitInUse);
            return;
        }
        const int first = SlotNames::firstSlot(request.kind) + request.firstRow;
        const int count = static_cast<int>(request.items.size());
        if (m_app.loadHandedFiles(request.kind, request.firstRow, request.items, request.verify, *reply, reply))
            m_running.push_back({reply, [first, count](const QList<int>& cutOff) {
                // Only this batch's slot counts (the other kind may have been cut too).
                QList<int> mine;
                for (int slot : cutOff)
                    if (slot >= first && slot < first + count)
                        mine << slot;
                return CommandReport::removalSentence(mine, CommandReport::batchRemovalNote(first, count, mine));
            }});
        return;
    }
    case Command::ClearIr: {
        if (const QString reason = m_app.busyReason(UploadKind::IR); !reason.isEmpty()) {
            reply->error(reason);
            reply->finish(kExitInUse);
            return;
        }
        const QList<int> rows = request.rows;
        const QList<int> sent = m_app.clearHandedSlots(rows, *reply, reply);
        if (!sent.isEmpty())
            m_running.push_back({reply, [rows, sent](const QList<int>&) {
                return CommandReport::removalSentence({}, CommandReport::clearingsRemovalNote(rows, sent));
            }});
        return;
    }
    case Command::SaveSetup:
        m_app.saveHandedSetup(request.path, request.shownPath, request.withOriginals, *reply);
        return;
    case Command::RestoreSetup: {
        // Read here, from the command line's path: the plan is made against this window's record and names.
        const std::optional<Setup> setup = SetupReport::read(request.path, request.shownPath, *reply);
        if (!setup)
            return;
        if (request.dryRun) { // the plan only: nothing goes to the unit, so it is said even while the window loads
            SetupReport::restore(session, m_app.restoreRun(), *setup, request.changedOnly, true, request.verify, *reply, reply);
            return;
        }
        if (refusedAsBusy({UploadKind::IR, UploadKind::AMP}))
            return;
        runUploads(true, [&](RestoreRun& run) {
            return SetupReport::restore(session, run, *setup, request.changedOnly, request.dryRun, request.verify, *reply, reply);
        });
        return;
    }
    case Command::ShowSetup:
        // A second window was given a setup file: its plan is shown here, in front.
        if (refusedAsBusy({UploadKind::IR, UploadKind::AMP}))
            return;
        m_app.window()->raise();
        m_app.window()->activateWindow();
        m_app.restoreSetupFrom(request.path);
        reply->finish(kExitDone);
        return;
    case Command::Rename: {
        const auto slot = request.slotRows.first();
        if (refusedAsBusy({slot.first}))
            return;
        const QStringList unread = m_app.unreadNames();
        runUploads(false, [&](RestoreRun& run) {
            return SetupReport::rename(session, run, unread, slot, request.name, request.verify, *reply, reply);
        });
        return;
    }
    case Command::History:
        SetupReport::history(session, request.slotRows.first(), *reply);
        return;
    case Command::Undo: {
        const auto slot = request.slotRows.first();
        if (refusedAsBusy({slot.first}))
            return;
        runUploads(false, [&](RestoreRun& run) {
            return SetupReport::undo(session, run, slot, request.verify, *reply, reply);
        });
        return;
    }
    case Command::Reload: {
        for (const auto& slot : request.slotRows)
            if (refusedAsBusy({slot.first}))
                return;
        runUploads(false, [&](RestoreRun& run) {
            return SetupReport::reload(session, run, request.slotRows, request.verify, *reply, reply);
        });
        return;
    }
    }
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
