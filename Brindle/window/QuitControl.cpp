/*
 * Decides when the process may end: at once if no upload runs, otherwise after the user agrees to
 * stop once the slots now loading are complete. exit() puts up the question, and a yes leads to
 * quitAfterUploads(), which sets m_quitting and stops the batches. The end itself then comes from
 * uploadEnded(), which has to be called when an upload ends. m_quitQuestion is set while the
 * question is up; the answer and closeQuestion() both clear it.
 */
#include "QuitControl.h"

#include "BrindleAppDelegate.h"
#include "ProcessExit.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

void QuitControl::exit()
{
    if (m_quitting)
        return; // it ends once the slot being loaded is complete
    if (!m_app.anyUploadRuns()) {
        exitProcess();
        return;
    }
    askBeforeQuitting();
}

void QuitControl::askBeforeQuitting()
{
    // A second exit() while the question is up brings the same box forward instead of stacking
    // another.
    if (m_quitQuestion) {
        m_quitQuestion->raise();
        m_quitQuestion->activateWindow();
        return;
    }
    auto* box = new QMessageBox(m_app.window());
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QStringLiteral("Brindle"));
    // The text stays empty here because it depends on how many slots are loading;
    // refreshQuitQuestion() fills it in and finds the button by its object name.
    QPushButton* quit = box->addButton(QString(), QMessageBox::AcceptRole);
    quit->setObjectName(QStringLiteral("quitAfterSlot"));
    QPushButton* keep = box->addButton(BrindleAppDelegate::tr("&Keep loading"), QMessageBox::RejectRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The widget may be destroyed or disabled while the question is up; the focus then goes to the
    // IR table instead.
    QPointer<QWidget> focused = QApplication::focusWidget();
    connect(box, &QMessageBox::finished, this, [this, box, quit, focused] {
        const bool quitting = box->clickedButton() == quit;
        m_quitQuestion = nullptr;
        m_app.returnFocus(focused && focused->isEnabled() ? focused.data() : static_cast<QWidget*>(m_app.ImportIRTableV()));
        if (quitting)
            quitAfterUploads();
    });
    // Set before the refresh, which returns at once on a null m_quitQuestion and would leave the
    // box without text.
    m_quitQuestion = box;
    refreshQuitQuestion();
    box->open();
}

void QuitControl::refreshQuitQuestion()
{
    if (!m_quitQuestion)
        return;
    // The slots being loaded, each with its place in its batch.
    QStringList loading;
    // Used in the wording for one slot: the third of five files gives "(3 of 5 files)". With both
    // kinds loading it is dropped.
    QString place;
    QList<UploadBatch::NotSent> notSent;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const int row = m_app.m_session.sequencer(kind).runningRow();
        if (row < 0)
            continue;
        const int slot = SlotNames::firstSlot(kind) + row;
        loading << QString::number(slot);
        const UploadBatch& running = m_app.m_restore.isRunning() ? m_app.m_restore.batch(kind) : m_app.batch(kind);
        if (running.count() > 1)
            place = (m_app.m_restore.isRunning() ? BrindleAppDelegate::tr(" (%1 of %2 slots)") : BrindleAppDelegate::tr(" (%1 of %2 files)")).arg(running.positionOf(slot)).arg(running.count());
        notSent += running.itemsAfterRunning();
    }
    if (loading.isEmpty())
        return;
    const bool one = loading.size() == 1;
    m_quitQuestion->setText(one ? BrindleAppDelegate::tr("Slot %1 is being loaded%2. Quit after this slot?").arg(loading.first(), place)
                                : BrindleAppDelegate::tr("Slots %1 and %2 are being loaded. Quit after these slots?").arg(loading.first(), loading.last()));
    m_quitQuestion->setInformativeText(notSent.isEmpty() ? BrindleAppDelegate::tr("Brindle ends as soon as the unit has the whole slot.")
                                                         : BrindleAppDelegate::tr("Brindle ends as soon as the unit has the whole slot; %1 will not be sent.")
                                                               .arg(UploadBatch::listOfNotSent(notSent)));
    for (QAbstractButton* button : m_quitQuestion->buttons())
        if (button->objectName() == QStringLiteral("quitAfterSlot"))
            button->setText(one ? BrindleAppDelegate::tr("&Quit after this slot") : BrindleAppDelegate::tr("&Quit after these slots"));
}

void QuitControl::quitAfterUploads()
{
    m_quitting = true;
    // Nothing after the slots being loaded is sent.
    m_app.batch(UploadKind::IR).stop();
    m_app.batch(UploadKind::AMP).stop();
    m_app.m_restore.stop();
    // With no upload left, there may be no later uploadEnded() to end the process, so it ends
    // here.
    if (!m_app.anyUploadRuns()) {
        exitProcess();
        return;
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (const int row = m_app.m_session.sequencer(kind).runningRow(); row >= 0)
            m_app.setStatus(kind, BrindleAppDelegate::tr("Brindle quits once slot %1 is loaded.").arg(SlotNames::firstSlot(kind) + row));
    m_app.updateButtons();
}

// In the last test closeQuestion() stands before well, so that the question goes away after a
// stall too, though the process then stays.
void QuitControl::uploadEnded(bool well)
{
    if (m_app.anyUploadRuns()) {
        refreshQuitQuestion(); // the batch went on to its next slot
        return;
    }
    if (m_quitting) {
        exitProcess();
        return;
    }
    // The question was about work that is over: a close asked for while it
    // went well goes ahead; after a stall the user hears of it first.
    if (closeQuestion() && well)
        exitProcess();
}

bool QuitControl::closeQuestion()
{
    if (!m_quitQuestion)
        return false;
    // close() emits finished, which would run the handler from askBeforeQuitting() and move the
    // focus; disconnecting first prevents that. WA_DeleteOnClose then frees the box.
    m_quitQuestion->disconnect(this);
    m_quitQuestion->close();
    m_quitQuestion = nullptr;
    return true;
}

