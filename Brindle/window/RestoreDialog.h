// The plan of a restore, shown before anything is sent: a row per slot of
// both tables with what it holds now, what it will hold and what Brindle
// will do (load, already the same: skip, not in the setup: untouched), a
// choice to load every slot of the setup even when it matches, and Restore /
// Cancel. Window-modal; Escape cancels. It opens large enough to show all
// twenty rows (as far as the screen allows) and can be resized.
//
// Threads: main thread only.
#pragma once

#include "RestorePlan.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    // `plan(all)` makes the plan; `fileName` names the setup.
    RestoreDialog(const QString& fileName, std::function<RestorePlan(bool all)> plan, QWidget* parent = nullptr);

    // The plan as it stands when the user presses Restore.
    const RestorePlan& plan() const { return m_plan; }
    QTableWidget* table() const { return m_table; }
    QCheckBox* loadAll() const { return m_all; }
    QPushButton* restoreButton() const { return m_restore; }

private:
    void showPlan();
    QSize sizeShowingEveryRow() const;

    std::function<RestorePlan(bool)> m_makePlan;
    RestorePlan m_plan;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_all = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_restore = nullptr;
};
