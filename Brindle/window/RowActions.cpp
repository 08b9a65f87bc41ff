/*
 * Acts on the selected row of a slot table: sends its recorded content to the unit again, or
 * clears an IR slot. Rename and Load again both end in resend(), which passes the recorded words
 * and source to the window's loadFiles() with the chosen name. A clearing goes from the question
 * in deleteCAB() through confirmDeletion() to the session, and clearingsChecked() later reports
 * what the names read back show. setUp() has to run for a kind before updateActions() has anything
 * to enable there.
 */
#include "RowActions.h"

#include "BrindleAppDelegate.h"
#include "ShortName.h"
#include "UnitLog.h"

#include <QAction>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

void RowActions::setUp(UploadKind kind)
{
    QTableView* view = m_app.table(kind);
    auto* rename = new QAction(BrindleAppDelegate::tr("&Rename…"), view);
    rename->setShortcut(QKeySequence(Qt::Key_F2));
    // F2 acts only while this table itself has the focus. With a window-wide context, the same key
    // on two tables would be ambiguous and trigger neither.
    rename->setShortcutContext(Qt::WidgetShortcut);
    auto* again = new QAction(BrindleAppDelegate::tr("Load &again"), view);
    connect(rename, &QAction::triggered, this, [this, kind] { renameSlot(kind); });
    connect(again, &QAction::triggered, this, [this, kind] { loadAgain(kind); });
    view->addAction(rename);
    view->addAction(again);
    // The view builds its context menu from the actions added to it, so no menu code is needed.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_rename[m_app.kindIndex(kind)] = rename;
    m_loadAgain[m_app.kindIndex(kind)] = again;
}

void RowActions::resend(UploadKind kind, int row, const QByteArray& name)
{
    const SlotContent& content = m_app.m_session.record().slot(kind, row);
    // Checked here too, because a rename answer arrives after its dialog was open for a while and
    // the record or the kind's state may have changed meanwhile.
    if (!content.isKnown() || m_app.kindBusy(kind))
        return;
    m_app.loadFiles(kind, row, {{content.words, name, content.source}});
}

void RowActions::loadAgain(UploadKind kind)
{
    const int row = m_app.selectedRow(m_app.table(kind));
    if (row >= 0)
        resend(kind, row, m_app.m_session.record().slot(kind, row).name);
}

void RowActions::renameSlot(UploadKind kind)
{
    const int row = m_app.selectedRow(m_app.table(kind));
    // The row is tested first, so slot() is never asked for row -1.
    if (row < 0 || !m_app.m_session.record().slot(kind, row).isKnown() || m_app.kindBusy(kind))
        return;
    auto* dialog = new QInputDialog(m_app.window());
    dialog->setWindowTitle(QStringLiteral("Brindle"));
    dialog->setLabelText(BrindleAppDelegate::tr("New name for slot %1 (its content is sent again):").arg(SlotNames::firstSlot(kind) + row));
    // The name is kept as bytes, one per character, and goes back the same way with toLatin1()
    // when it is sent.
    dialog->setTextValue(QString::fromLatin1(m_app.m_session.record().slot(kind, row).name));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The row is captured when the question is asked, so the answer goes to the slot named in the
    // label even if the selection has moved.
    connect(dialog, &QInputDialog::textValueSelected, this, [this, kind, row](const QString& typed) {
        const QString name = brindle::files::shortName(typed, kind == UploadKind::IR);
        // A name that shortName() reduces to nothing sends nothing. The dialog closes all the
        // same, so the status line has to say it.
        if (name.isEmpty()) {
            m_app.setStatus(kind, BrindleAppDelegate::tr("The name is empty: type at least one character that is not a space."), true);
            return;
        }
        resend(kind, row, name.toLatin1());
    });
    connect(dialog, &QDialog::finished, this, [this, kind] { m_app.returnFocus(m_app.table(kind)); });
    dialog->open();
}

void RowActions::deleteCAB()
{
    const int row = m_app.selectedRow(m_app.ImportIRTableV());
    // The button's enabled state doubles as the condition for a clearing, so a call that does not
    // come from the button obeys it too.
    if (row < 0 || !m_app.deleteIR()->isEnabled())
        return;
    auto* box = new QMessageBox(m_app.window());
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(BrindleAppDelegate::tr("Do you confirm deletion?"));
    box->setInformativeText(BrindleAppDelegate::tr("Slot %1 holds “%2”; it will be cleared.").arg(BrindleAppDelegate::kFirstIrSlot + row).arg(m_app.IRName(row)));
    QPushButton* deleteButton = box->addButton(BrindleAppDelegate::tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box->addButton(BrindleAppDelegate::tr("Cancel"), QMessageBox::RejectRole);
    // Return and Escape both lead to Cancel: clearing takes a deliberate choice of Delete.
    box->setDefaultButton(cancelButton);
    box->setEscapeButton(cancelButton);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With buttons added by hand the result code does not tell which was pressed, so the clicked
    // button is compared instead.
    connect(box, &QMessageBox::finished, this, [this, box, deleteButton] {
        confirmDeletion(box->clickedButton() == deleteButton);
        m_app.returnFocus(m_app.ImportIRTableV());
    });
    box->open();
}

void RowActions::confirmDeletion(bool confirmed)
{
    if (!confirmed) {
        qCInfo(unitLog, "2");
        return;
    }
    // The slot to clear is whichever IR row is selected at this moment; the caller passes only the
    // answer.
    const int row = m_app.selectedRow(m_app.ImportIRTableV());
    if (row < 0)
        return;
    // Cleared is said once the unit's names say so.
    if (m_app.m_session.clearIrSlot(row))
        m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("Clearing slot %1…").arg(BrindleAppDelegate::kFirstIrSlot + row));
    m_app.updateButtons();
}

void RowActions::clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread)
{
    m_app.updateButtons();
    // Without the names neither list can be trusted to describe the unit, so this case comes first
    // and returns.
    if (unread.contains(SlotNames::kindName(UploadKind::IR))) {
        m_app.setStatus(UploadKind::IR, BrindleAppDelegate::tr("The clearing was sent, but the IR slot names could not be read back to check it. "
                                     "Unplug the unit and connect it again to read them."), true);
        m_app.m_namesUnread[m_app.kindIndex(UploadKind::IR)] = true;
        return;
    }
    QStringList lines;
    for (int slot : cleared)
        lines << BrindleAppDelegate::tr("Slot %1 cleared").arg(slot);
    // The lists hold slot numbers as shown to the user, while reportedLabel() wants a row: slot
    // kFirstIrSlot + 3 is row 3.
    for (int slot : notCleared)
        lines << BrindleAppDelegate::tr("Slot %1 was sent a clearing, but the unit still reads it as “%2”.")
                     .arg(slot).arg(m_app.m_session.names().reportedLabel(UploadKind::IR, slot - BrindleAppDelegate::kFirstIrSlot));
    // One slot that was not cleared marks the whole line as a problem, even when others succeeded.
    m_app.setStatus(UploadKind::IR, lines.join(QLatin1Char(' ')), !notCleared.isEmpty());
}


void RowActions::updateActions(bool ready)
{
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const int row = m_app.selectedRow(m_app.table(kind));
        const bool known = ready && row >= 0 && !m_app.kindBusy(kind) && m_app.m_session.record().slot(kind, row).isKnown();
        // Both actions of a kind are created together in setUp(), so one test covers both; before
        // setUp() the pointers are null and the kind is passed over.
        if (m_rename[m_app.kindIndex(kind)]) {
            m_rename[m_app.kindIndex(kind)]->setEnabled(known);
            m_loadAgain[m_app.kindIndex(kind)]->setEnabled(known);
        }
    }
}
