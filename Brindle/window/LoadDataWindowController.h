// The loading window: a small modal window with the striped progress bar and
// the percentage under it, shown while the unit sends its slot names.
//
// The window does not talk to the unit. The application hands it the unit's
// progress (setProgress), and the window also polls the bar twice a second.
// When the bar holds exactly 1.0 the window closes itself and ends its modal
// run (exec() returns Accepted), at once on the value's arrival or at the
// next poll. Its close button, and Esc, end the process.
//
// Threads: main thread only.
#pragma once

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <memory>

class QLabel;
class StripedProgressBar;
namespace Ui { class LoadDataWindowController; }

class LoadDataWindowController : public QDialog {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollInterval{500};

    // Loads the layout and starts polling at once.
    explicit LoadDataWindowController(QWidget* parent = nullptr);
    ~LoadDataWindowController() override;

    StripedProgressBar* progressBar() const;
    QLabel* loadDataLabel() const;

    // Shows the unit's progress and closes the window once it is exactly 1.0.
    void setProgress(double progress);
    // Start-up is over without the full bar (the names came anyway): close.
    void finish();

public slots:
    // One poll of the bar: shows it as a whole percentage, and finishes the
    // window when it holds exactly 1.0. Runs at once, then every kPollInterval.
    void tick();
    // Ends the process with status 0.
    void exit();
    // Esc: leaving the window means leaving the program.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs once, after the layout is loaded: title-bar buttons, then the poll timer.
    void windowDidLoad();

    std::unique_ptr<Ui::LoadDataWindowController> m_ui;
    QTimer m_timer;
    // Set once the bar has reached 1.0; from then on closing is ours, not the user's.
    bool m_finished = false;
};
