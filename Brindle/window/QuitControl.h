// Quitting: at once when no upload runs; otherwise the question whether to
// quit once the slots being loaded are complete, and the wait for them.
//
// Threads: main thread only.
#pragma once

#include <QObject>
#include <QPointer>

class BrindleAppDelegate;
class QMessageBox;

class QuitControl : public QObject {
    Q_OBJECT
public:
    explicit QuitControl(BrindleAppDelegate& app) : m_app(app) {}

    // The close button and Ctrl+Q.
    void exit();
    // True once the user chose to quit after the slots being loaded.
    bool quitting() const { return m_quitting; }
    // Names the slots being loaded again (a batch went on to its next slot).
    void refreshQuitQuestion();
    // An upload ended (loaded, stalled or cut off): a quit that waited for it may go ahead.
    void uploadEnded(bool well);
    // Takes the question away unanswered; false when none was up.
    bool closeQuestion();

private:
    void askBeforeQuitting();
    void quitAfterUploads();

    BrindleAppDelegate& m_app;
    QPointer<QMessageBox> m_quitQuestion;  // "Quit after this slot?" on screen, if any
    bool m_quitting = false;               // the process ends once no upload runs
};
