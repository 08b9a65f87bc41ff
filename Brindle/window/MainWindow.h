// The main window: its two slot tables with their keyboard and drops, the
// buttons under them, one status line per kind and the Help menu.
//
// Threads: main thread only.
#pragma once

#include "SlotNames.h"

#include <QObject>
#include <QString>

#include <memory>

class BrindleAppDelegate;
class QCheckBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QTableView;
class QWidget;
class SlotTableModel;
class SlotListener;
namespace Ui { class MainWindow; }

class MainWindow : public QObject {
    Q_OBJECT
public:
    explicit MainWindow(BrindleAppDelegate& app);
    ~MainWindow() override;

    // Wires the window up once the delegate's other pieces exist.
    void setUp();
    // Centres the window on its screen.
    void center();

    QMainWindow* window() const { return m_window.get(); }
    QTableView* ImportIRTableV() const;
    QTableView* ImportCabTableV() const;
    QPushButton* addIR() const;
    QPushButton* deleteIR() const;
    QPushButton* addAMP() const;
    QPushButton* libraryButton() const;
    QPushButton* stopButton(UploadKind kind) const;
    QLabel* statusLine(UploadKind kind) const;
    QCheckBox* showPreview() const;
    QTableView* table(UploadKind kind) const;
    SlotTableModel* model(UploadKind kind) const;
    int selectedRow(QTableView* table) const;

    void setStatus(UploadKind kind, const QString& text, bool warning = false);
    void setStatusOfBoth(const QString& text, bool warning = false);
    // A critical alert, and the same words on `kind`'s status line.
    void showRefusal(UploadKind kind, const QString& message, const QString& details);
    void returnFocus(QWidget* widget);
    // The table buttons and Stop buttons as the work under way allows.
    void updateButtons();
    // Opens "About Brindle" (window-modal; it closes itself).
    void showAbout();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void setUpTable(QTableView* table, SlotTableModel* model);
    void setUpKeyboard();
    void setUpHelpMenu();

    BrindleAppDelegate& m_app;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<Ui::MainWindow> m_ui;
    SlotTableModel* m_irModel = nullptr;
    SlotTableModel* m_ampModel = nullptr;
    std::unique_ptr<SlotListener> m_listener;  // Space on an IR row
};
