/*
 * Saves what the record knows of the unit's slots to a setup file, and loads such a file back
 * through a plan the user accepts. Saving goes from saveSetup() through an optional notice about
 * gaps and the file panel to saveSetupTo(). Restoring goes from restoreSetup() through the file
 * panel and the plan dialog to the window's RestoreRun, whose signals, connected in setUpMenu(),
 * bring the outcome back to restoreEnded(). The dialogs are opened without blocking, so each later
 * step checks or rebuilds the state it depends on.
 */
#include "SetupActions.h"

#include "BrindleAppDelegate.h"
#include "RestoreDialog.h"
#include "Setup.h"
#include "UploadNews.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

void SetupActions::setUpMenu()
{
    QMenu* menu = m_app.window()->menuBar()->addMenu(BrindleAppDelegate::tr("&Setup"));
    m_saveSetup = menu->addAction(BrindleAppDelegate::tr("&Save setup…"), QKeySequence::Save, this, &SetupActions::saveSetup);
    m_restoreSetup = menu->addAction(BrindleAppDelegate::tr("&Restore setup…"), QKeySequence::Open, this, &SetupActions::restoreSetup);
    connect(&m_app.m_restore, &RestoreRun::itemLoaded, this, [this](UploadKind kind, int slot) {
        m_app.setStatus(kind, BrindleAppDelegate::tr("Slot %1 loaded").arg(slot));
    });
    connect(&m_app.m_restore, &RestoreRun::stopped, this, [this](UploadKind kind, int slot, const QString&, int notSent) {
        m_app.m_news->uploadStopped(kind, slot, notSent);
    });
    connect(&m_app.m_restore, &RestoreRun::ended, this, &SetupActions::restoreEnded);
    // A halt with nothing left unsent only refreshes the buttons and leaves the status lines as
    // they are.
    connect(&m_app.m_restore, &RestoreRun::halted, this, [this](const QList<UploadBatch::NotSent>& notSent) {
        m_app.updateButtons();
        if (!notSent.isEmpty())
            m_app.setStatusOfBoth(BrindleAppDelegate::tr("The restore was stopped: %1").arg(UploadBatch::notSentSentence(notSent)));
    });
}

void SetupActions::saveSetup()
{
    if (!m_app.m_ready)
        return;
    // The panel is made before the gaps are known, because either path below may open it: at once
    // when there are none, or after the notice.
    auto* panel = new QFileDialog(m_app.window(), BrindleAppDelegate::tr("Save setup"), QSettings().value(QStringLiteral("folders/setup"), QDir::homePath()).toString(),
                                  BrindleAppDelegate::tr("Brindle setups (*.brindle)"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setDefaultSuffix(QStringLiteral("brindle"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &SetupActions::saveSetupTo);
    connect(panel, &QDialog::finished, this, [this] { m_app.returnFocus(m_app.ImportIRTableV()); });
    QList<SetupGap> gaps;
    const Setup setup = setupFromRecord(m_app.m_session.record(), UnitLabels::reportedBy(m_app.m_session.names()), &gaps);
    if (gaps.isEmpty()) {
        panel->open();
        return;
    }
    // Said before saving: which slots the setup cannot hold, and why (one line per reason).
    QStringList reasons;
    // The hash groups slots by reason but has no order, so the list keeps reasons in order of
    // first appearance. Gaps 3 (A), 5 (B) and 7 (A) give "Slot(s) 3, 7: A." and then "Slot(s) 5:
    // B."
    QHash<QString, QStringList> slotsFor;
    for (const SetupGap& gap : std::as_const(gaps)) {
        if (!slotsFor.contains(gap.reason))
            reasons << gap.reason;
        slotsFor[gap.reason] << QString::number(gap.slot);
    }
    QStringList lines;
    // The count only selects the plural form in a translation; the slots themselves are filled in
    // by arg().
    for (const QString& reason : std::as_const(reasons))
        lines << BrindleAppDelegate::tr("Slot(s) %1: %2.", nullptr, slotsFor[reason].size()).arg(slotsFor[reason].join(QStringLiteral(", ")), reason);
    auto* box = new QMessageBox(m_app.window());
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(BrindleAppDelegate::tr("The setup will hold %1 of the 20 slots.").arg(setup.heldCount()));
    box->setInformativeText(BrindleAppDelegate::tr("Brindle does not know what the others hold:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    QPushButton* save = box->addButton(BrindleAppDelegate::tr("Save…"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(save);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A panel that was never opened is never closed either, so WA_DeleteOnClose would not free it;
    // on Cancel it is deleted by hand.
    connect(box, &QMessageBox::finished, this, [box, save, panel] {
        if (box->clickedButton() == save)
            panel->open();
        else
            panel->deleteLater();
    });
    box->open();
}

void SetupActions::saveSetupTo(const QString& path)
{
    QSettings().setValue(QStringLiteral("folders/setup"), QFileInfo(path).absolutePath());
    QList<SetupGap> gaps;
    // Built again rather than carried over from saveSetup(), since the record may have changed
    // while the dialogs were open. The gaps reported after saving therefore match the file
    // written.
    const Setup setup = setupFromRecord(m_app.m_session.record(), UnitLabels::reportedBy(m_app.m_session.names()), &gaps);
    QString error;
    QStringList skipped;
    // On failure the reason is shown and setupSaved() is not reached, so success is never claimed
    // for a file that was not written.
    if (!writeSetup(setup, path, {}, &skipped, &error)) {
        m_app.showRefusal(UploadKind::IR, BrindleAppDelegate::tr("The setup was not saved."), error);
        return;
    }
    setupSaved(path, setup, gaps);
}

void SetupActions::setupSaved(const QString& path, const Setup& setup, const QList<SetupGap>& gaps)
{
    // What the setup cannot hold is said with it, slot by slot.
    QStringList gapLines;
    for (const SetupGap& gap : std::as_const(gaps))
        gapLines << BrindleAppDelegate::tr("slot %1: %2").arg(gap.slot).arg(gap.reason);
    const QString saved = BrindleAppDelegate::tr("Setup saved to %1 with %2 of the 20 slots.").arg(QFileInfo(path).fileName()).arg(setup.heldCount());
    m_app.setStatusOfBoth(gapLines.isEmpty() ? saved : saved + QLatin1Char(' ') + BrindleAppDelegate::tr("Not in it: %1.").arg(gapLines.join(QStringLiteral("; "))));
}

void SetupActions::restoreSetup()
{
    // A restore may load slots of both kinds, so both must be free.
    if (!m_app.m_ready || m_app.kindBusy(UploadKind::IR) || m_app.kindBusy(UploadKind::AMP))
        return;
    auto* panel = new QFileDialog(m_app.window(), BrindleAppDelegate::tr("Restore setup"), QSettings().value(QStringLiteral("folders/setup"), QDir::homePath()).toString(),
                                  BrindleAppDelegate::tr("Brindle setups (*.brindle)"));
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &SetupActions::restoreSetupFrom);
    panel->open();
}

void SetupActions::restoreSetupFrom(const QString& path)
{
    // Asked again because the unit may have gone or become busy while the file panel was open, and
    // because this method can be called without the panel.
    if (!m_app.m_ready || m_app.kindBusy(UploadKind::IR) || m_app.kindBusy(UploadKind::AMP))
        return;
    QSettings().setValue(QStringLiteral("folders/setup"), QFileInfo(path).absolutePath());
    QString error;
    const std::optional<Setup> setup = readSetup(path, &error);
    if (!setup) {
        m_app.showRefusal(UploadKind::IR, BrindleAppDelegate::tr("Nothing was restored."), error);
        return;
    }
    // The function owns a copy of the setup, as the local one is gone once this method returns. It
    // reads the record and names on each call, so a plan made again reflects the unit as known
    // then.
    auto* pane = new RestoreDialog(QFileInfo(path).fileName(), [this, setup = *setup](bool all) {
        return planRestore(setup, m_app.m_session.record(), UnitLabels::reportedBy(m_app.m_session.names()), all);
    }, m_app.window());
    pane->setAttribute(Qt::WA_DeleteOnClose);
    connect(pane, &QDialog::finished, this, [this, pane, setup = *setup](int result) {
        m_app.returnFocus(m_app.ImportIRTableV());
        // finished also comes on Cancel. The unit may have been unplugged while the plan was on
        // screen, in which case an accepted plan is dropped.
        if (result != QDialog::Accepted || m_app.m_unitGone)
            return;
        std::vector<RestoreRun::Upload> uploads;
        // The accepted plan decides what is sent: steps with another action than Load are left
        // out. The pane can still be read here, since WA_DeleteOnClose deletes it only later, from
        // the event loop.
        for (const RestoreStep& step : pane->plan().steps)
            if (const SetupSlot* wanted = setup.find(step.kind, step.slot); wanted && step.action == RestoreStep::Action::Load)
                uploads.push_back({step.kind, step.row(), {wanted->words, wanted->name, wanted->recordSource()}});
        // Set before the start, so that restoreEnded() can tell this run from one that loads slots
        // from the record.
        m_app.m_restoreOfSetup = true;
        if (m_app.m_restore.start(std::move(uploads), true))
            m_app.setStatusOfBoth(BrindleAppDelegate::tr("Restoring the setup…"));
        m_app.updateButtons();
    });
    pane->open();
}

// Reports the most serious result only, in this order: a stall, names that could not be read,
// names that differ, and last a full success. Each earlier case returns.
void SetupActions::restoreEnded(const RestoreRun::Outcome& outcome)
{
    m_app.updateButtons();
    if (!outcome.stalled.isEmpty())
        return; // the stall said so on its kind's line
    // Tested only after the name checks, so a run stopped halfway still reports a mismatch among
    // the slots it did load.
    const bool stopped = outcome.stopped; // the stop said what was not sent
    if (!outcome.unread.isEmpty()) {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
            if (outcome.unread.contains(SlotNames::kindName(kind)))
                m_app.showUnreadNames(kind);
        return;
    }
    QStringList lines;
    for (const auto& mismatch : outcome.mismatched)
        lines << UploadBatch::mismatchSentence(mismatch);
    if (!lines.isEmpty()) {
        m_app.setStatusOfBoth(lines.join(QLatin1Char(' ')), true);
        return;
    }
    if (stopped || !m_app.m_restoreOfSetup)
        return; // slots from the record: each kind's line says which was loaded
    const int loaded = static_cast<int>(outcome.loaded.size());
    if (!outcome.namesReadBack) // --no-verify from the command line
        m_app.setStatusOfBoth(BrindleAppDelegate::tr("Setup restored: %n slot(s) loaded.", nullptr, loaded));
    else
        m_app.setStatusOfBoth(BrindleAppDelegate::tr("Setup restored: %n slot(s) loaded, names verified.", nullptr, loaded));
}


void SetupActions::updateActions(bool ready, bool bothFree)
{
    // Both actions are made together in setUpMenu(), so one test covers both. While a kind is busy
    // Save stays usable, as it only reads the record and names.
    if (m_saveSetup) {
        m_saveSetup->setEnabled(ready);
        m_restoreSetup->setEnabled(ready && bothFree);
    }
}
