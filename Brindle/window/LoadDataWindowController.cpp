#include "LoadDataWindowController.h"

#include "ProcessExit.h"
#include "StripedProgressBar.h"
#include "ui_LoadDataWindowController.h"

#include <QCloseEvent>

LoadDataWindowController::LoadDataWindowController(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::LoadDataWindowController>())
{
    m_ui->setupUi(this);
    windowDidLoad();
}

LoadDataWindowController::~LoadDataWindowController() = default;

StripedProgressBar* LoadDataWindowController::progressBar() const
{
    return m_ui->progressBar;
}

QLabel* LoadDataWindowController::loadDataLabel() const
{
    return m_ui->loadDataLabel;
}

void LoadDataWindowController::windowDidLoad()
{
    // A title and a close button only: no minimise, no maximise, no help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);

    m_timer.setInterval(kPollInterval);
    connect(&m_timer, &QTimer::timeout, this, &LoadDataWindowController::tick);
    m_timer.start();
    tick();
}

void LoadDataWindowController::setProgress(double progress)
{
    progressBar()->setValue(progress);
    if (!m_finished)
        tick();
}

void LoadDataWindowController::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    close();
    done(QDialog::Accepted);
    m_timer.stop();
}

void LoadDataWindowController::tick()
{
    const double shown = progressBar()->value();
    loadDataLabel()->setText(QString::asprintf("%.0f%%", shown * 100));

    // Only exactly 1.0 ends the window: 0.999 shows as 100% and keeps waiting.
    if (progressBar()->value() != 1.0)
        return;
    finish();
}

void LoadDataWindowController::exit()
{
    exitProcess();
}

void LoadDataWindowController::reject()
{
    if (m_finished) {
        QDialog::reject();
        return;
    }
    exit();
}

void LoadDataWindowController::closeEvent(QCloseEvent* event)
{
    if (m_finished) {
        event->accept();
        return;
    }
    // The window stays as it is; in the running program exit() does not return.
    event->ignore();
    exit();
}
