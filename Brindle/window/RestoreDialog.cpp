/*
 * Shows what restoring a setup would do to each slot and lets the user accept or cancel. The plan
 * comes from a function handed to the constructor; showPlan() calls it with the state of the check
 * box, keeps the result in m_plan and fills the table, the summary and the Restore button from it.
 * This happens once during construction and again at each toggle, so the function must stay
 * callable as long as the dialog lives.
 */
#include "RestoreDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order must match the header labels and the cells array in showPlan(); ColumnCount, being
// last, gives the number of columns.
enum Column { SlotColumn, NowColumn, WillColumn, ActionColumn, ColumnCount };

// A null step means that the plan has no step for the slot.
QString actionText(const RestoreStep* step)
{
    if (!step)
        return RestoreDialog::tr("not in the setup: untouched");
    switch (step->action) {
    case RestoreStep::Action::Load: return RestoreDialog::tr("load");
    case RestoreStep::Action::Skip: return RestoreDialog::tr("already the same: skip");
    case RestoreStep::Action::NotHeld: break;
    }
    return RestoreDialog::tr("its data is not in the setup: untouched");
}

} // namespace

RestoreDialog::RestoreDialog(const QString& fileName, std::function<RestorePlan(bool)> plan, QWidget* parent)
    : QDialog(parent), m_makePlan(std::move(plan))
{
    setWindowTitle(QStringLiteral("Brindle"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Restore the setup “%1”?").arg(fileName), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    m_table = new QTableWidget(2 * SlotNames::kRows, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("plan"));
    m_table->setAccessibleName(tr("Restore plan"));
    m_table->setHorizontalHeaderLabels({tr("Slot"), tr("Holds now"), tr("Will hold"), tr("Action")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    m_all = new QCheckBox(tr("Load &every slot of the setup, even those that already hold it"), this);
    layout->addWidget(m_all);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_all, &QCheckBox::toggled, this, &RestoreDialog::showPlan);

    // Needs the table, the check box, the summary and the Restore button, so it runs after all are
    // made. The resizing below measures the cells it fills in.
    showPlan();
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    setSizeGripEnabled(true);
    resize(sizeShowingEveryRow());
    m_table->setFocus();
}

// Call it once the rows and columns have their final sizes, since it reads the header lengths.
QSize RestoreDialog::sizeShowingEveryRow() const
{
    // The pane's own hint gives the table a scroll area's usual size; it is
    // made as large as the table's rows and columns, within the screen.
    const int frame = 2 * m_table->frameWidth();
    const QSize table(m_table->horizontalHeader()->length() + frame,
                      m_table->horizontalHeader()->sizeHint().height() + m_table->verticalHeader()->length() + frame);
    // Adds what the table lacks, and nothing where its hint is already large enough. If the table
    // needs 500 by 640, its hint is 256 by 192 and the pane's is 400 by 300, the result is 644 by
    // 748.
    QSize size = sizeHint() + (table - m_table->sizeHint()).expandedTo(QSize(0, 0));
    // The parent's screen is preferred, as the dialog itself is not yet shown. On an available
    // area 720 high, the 748 above becomes 720 and the table scrolls.
    if (const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size());
    return size;
}

void RestoreDialog::showPlan()
{
    m_plan = m_makePlan(m_all->isChecked());
    int row = 0;
    // The row runs on across both kinds: the IR slots fill rows 0 to kRows - 1, and the first AMP
    // slot lands on row kRows.
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (int slotRow = 0; slotRow < SlotNames::kRows; ++slotRow, ++row) {
            const int slot = SlotNames::firstSlot(kind) + slotRow;
            const RestoreStep* step = nullptr;
            for (const RestoreStep& each : m_plan.steps)
                if (each.kind == kind && each.slot == slot)
                    step = &each;
            const QString cells[ColumnCount] = {QString::number(slot), step ? step->now : QString(),
                                                step && step->action != RestoreStep::Action::NotHeld ? step->will : QString(),
                                                actionText(step)};
            // setItem() takes ownership of the new item and deletes the one it replaces, so
            // repeated toggles do not pile up items.
            for (int column = 0; column < ColumnCount; ++column)
                m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    const int loads = m_plan.loadCount();
    m_summary->setText(loads == 0 ? tr("Every slot of the setup already holds its data: nothing will be sent.")
                                  : tr("%n slot(s) will be loaded; the others stay as they are.", nullptr, loads));
    m_restore->setEnabled(loads > 0);
}
