#include "SetupActions.h"

#include "BrindleAppDelegate.h"
#include "RestoreDialog.h"
#include "CommandReport.h"
#include "Setup.h"
#include "SetupReport.h"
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

#include <algorithm>
#include <memory>

void SetupActions::setUpMenu()
{
    QMenu* menu = m_app.window()->menuBar()->addMenu(BrindleAppDelegate::tr("&Setup"));
    m_saveSetup = menu->addAction(BrindleAppDelegate::tr("&Save setup…"), QKeySequence::Save, this, &SetupActions::saveSetup);
    m_restoreSetup = menu->addAction(BrindleAppDelegate::tr("&Restore setup…"), QKeySequence::Open, this, &SetupActions::restoreSetup);
    connect(&m_app.m_work.run(), &RestoreRun::itemLoaded, this, [this](UploadKind kind, int slot) {
        m_app.setStatus(kind, BrindleAppDelegate::tr("Slot %1 loaded").arg(slot));
    });
    connect(&m_app.m_work.run(), &RestoreRun::stopped, this, [this](UploadKind kind, int slot, const QString&, int notSent) {
        m_app.m_news->uploadStopped(kind, slot, notSent);
    });
    connect(&m_app.m_work.run(), &RestoreRun::ended, this, &SetupActions::restoreEnded);
    connect(&m_app.m_work.run(), &RestoreRun::halted, this, [this](const QList<UploadBatch::NotSent>& notSent) {
        m_app.updateButtons();
        if (!notSent.isEmpty())
            m_app.setStatusOfBoth(BrindleAppDelegate::tr("The restore was stopped: %1").arg(UploadBatch::notSentSentence(notSent)));
    });
}

void SetupActions::saveSetup()
{
    if (!m_app.m_ready)
        return;
    // The command line's rule: without both name lists nothing is saved.
    const SetupReport::Saving saving = SetupReport::prepareSave(m_app.m_session, m_app.unreadNames());
    if (!saving.refusal.isEmpty()) {
        m_app.showRefusal(UploadKind::IR, BrindleAppDelegate::tr("The setup was not saved."), saving.refusal);
        m_app.setStatusOfBoth(saving.refusal, true);
        return;
    }
    auto* panel = new QFileDialog(m_app.window(), BrindleAppDelegate::tr("Save setup"), QSettings().value(QStringLiteral("folders/setup"), QDir::homePath()).toString(),
                                  BrindleAppDelegate::tr("Brindle setups (*.brindle)"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setDefaultSuffix(QStringLiteral("brindle"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &SetupActions::saveSetupTo);
    connect(panel, &QDialog::finished, this, [this] { m_app.returnFocus(m_app.ImportIRTableV()); });
    if (saving.gaps.isEmpty()) {
        panel->open();
        return;
    }
    // Said before saving: which slots the setup cannot hold, and why (one line per reason).
    QStringList reasons;
    QHash<QString, QList<int>> slotsFor;
    for (const SetupGap& gap : std::as_const(saving.gaps)) {
        if (!slotsFor.contains(gap.reason))
            reasons << gap.reason;
        slotsFor[gap.reason] << gap.slot;
    }
    QStringList lines;
    for (const QString& reason : std::as_const(reasons))
        lines << BrindleAppDelegate::tr("Slot(s) %1: %2.", nullptr, slotsFor[reason].size()).arg(CommandReport::slotRanges(slotsFor[reason]), reason);
    auto* box = new QMessageBox(m_app.window());
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(BrindleAppDelegate::tr("The setup will hold %1 of the 20 slots.").arg(saving.setup.heldCount()));
    box->setInformativeText(BrindleAppDelegate::tr("Brindle does not know what the others hold:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    QPushButton* save = box->addButton(BrindleAppDelegate::tr("Save…"), QMessageBox::AcceptRole);
    box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(save);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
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
    const SetupReport::Saving saving = SetupReport::prepareSave(m_app.m_session, m_app.unreadNames());
    if (!saving.refusal.isEmpty()) { // the names went while the panel was open
        m_app.setStatusOfBoth(saving.refusal, true);
        return;
    }
    QString error;
    QStringList skipped;
    if (!writeSetup(saving.setup, path, {}, &skipped, &error)) {
        m_app.showRefusal(UploadKind::IR, BrindleAppDelegate::tr("The setup was not saved."), error);
        return;
    }
    setupSaved(path, saving);
}

void SetupActions::setupSaved(const QString& path, const SetupReport::Saving& saving)
{
    // Each table's line speaks of its own slots, in the command line's words.
    const QString shown = QFileInfo(path).fileName();
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        m_app.setStatus(kind, saving.sentence(kind, shown));
}

void SetupActions::restoreSetup()
{
    if (!m_app.m_ready || !m_app.m_work.isFree(UploadKind::IR) || !m_app.m_work.isFree(UploadKind::AMP))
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
    if (!m_app.m_ready || !m_app.m_work.isFree(UploadKind::IR) || !m_app.m_work.isFree(UploadKind::AMP))
        return;
    QSettings().setValue(QStringLiteral("folders/setup"), QFileInfo(path).absolutePath());
    QString error;
    const std::optional<Setup> setup = readSetup(path, &error);
    if (!setup) {
        m_app.showRefusal(UploadKind::IR, BrindleAppDelegate::tr("Nothing was restored."), error);
        return;
    }
    auto* pane = new RestoreDialog(QFileInfo(path).fileName(), [this, setup = *setup](bool changedOnly) {
        return planRestore(setup, m_app.m_session.record(), UnitLabels::reportedBy(m_app.m_session.names()), changedOnly);
    }, m_app.window());
    pane->setAttribute(Qt::WA_DeleteOnClose);
    // While the plan is shown, nothing else changes the slots it was made against.
    auto held = std::make_shared<UnitWork::Reservation>(m_app.m_work.reserve(
        {UploadKind::IR, UploadKind::AMP},
        BrindleAppDelegate::tr("The Brindle window is asking whether to restore a setup: answer it there, then try again.")));
    connect(pane, &QDialog::finished, this, [this, pane, held, setup = *setup](int result) {
        held->release();
        m_app.returnFocus(m_app.ImportIRTableV());
        if (result != QDialog::Accepted || m_app.m_unitGone)
            return;
        std::vector<RestoreRun::Upload> uploads;
        for (const RestoreStep& step : pane->plan().steps)
            if (const SetupSlot* wanted = setup.find(step.kind, step.slot); wanted && step.action == RestoreStep::Action::Load)
                uploads.push_back({step.kind, step.row(), {wanted->words, wanted->name, wanted->recordSource()}});
        if (!m_app.m_work.beginRun(UnitWork::RunOf::Setup, [&](RestoreRun& run) { return run.start(std::move(uploads), true); })
            && !m_app.m_session.recordRefusal().isEmpty())
            m_app.setStatusOfBoth(m_app.m_session.recordRefusal(), true);
    });
    pane->open();
}

void SetupActions::restoreEnded(const RestoreRun::Outcome& outcome)
{
    m_app.updateButtons();
    if (outcome.stopped)
        return; // the stop said what was not sent
    if (!outcome.recordFailures.isEmpty()) {
        // The record could not be written for these slots: that is what both lines say.
        m_app.setStatusOfBoth(outcome.recordFailures.join(QLatin1Char(' ')), true);
        return;
    }
    const bool ofSetup = m_app.m_work.runOf() == UnitWork::RunOf::Setup;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const auto ofKind = [kind](int slot) { return SlotNames::kindOfSlot(slot) == kind; };
        if (std::any_of(outcome.stalled.begin(), outcome.stalled.end(), ofKind))
            continue; // the stall said so on its kind's line
        if (outcome.unread.contains(SlotNames::kindName(kind))) {
            m_app.showUnreadNames(kind);
            continue;
        }
        QStringList mismatches;
        for (const auto& mismatch : outcome.mismatched)
            if (ofKind(mismatch.slot))
                mismatches << UploadBatch::mismatchSentence(mismatch);
        if (!mismatches.isEmpty()) {
            m_app.setStatus(kind, mismatches.join(QLatin1Char(' ')), true);
            continue;
        }
        if (!ofSetup)
            continue; // slots from the record: each kind's line says which was loaded
        const QList<RestoreRun::NotStarted>& notStarted = m_app.m_work.run().notStarted();
        const auto left = std::find_if(notStarted.begin(), notStarted.end(), [kind](const RestoreRun::NotStarted& each) { return each.kind == kind; });
        if (left != notStarted.end()) {
            m_app.setStatus(kind, BrindleAppDelegate::tr("Slot(s) %1 of the setup were not loaded: that table was busy.", nullptr, left->slotNumbers.size())
                                      .arg(CommandReport::slotRanges(left->slotNumbers)), true);
            continue;
        }
        const int loaded = static_cast<int>(std::count_if(outcome.loaded.begin(), outcome.loaded.end(), ofKind));
        if (loaded == 0)
            m_app.setStatus(kind, BrindleAppDelegate::tr("No %1 slot needed loading.").arg(SlotNames::kindName(kind)));
        else if (!outcome.namesReadBack) // --no-verify from the command line
            m_app.setStatus(kind, BrindleAppDelegate::tr("Setup restored: %n slot(s) loaded.", nullptr, loaded));
        else
            m_app.setStatus(kind, BrindleAppDelegate::tr("Setup restored: %n slot(s) loaded, names verified.", nullptr, loaded));
    }
}

void SetupActions::updateActions(bool ready, bool bothFree)
{
    if (m_saveSetup) {
        m_saveSetup->setEnabled(ready);
        m_restoreSetup->setEnabled(ready && bothFree);
    }
}
