#include "MainWindow.h"

#include "SlotListener.h"

#include "AboutDialog.h"
#include "BrindleAppDelegate.h"
#include "RowActions.h"
#include "SetupActions.h"
#include "SlotTableModel.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>

// The icon sits in this static library's resources; a reference from the code
// that builds the window keeps them linked into the program.
static void initResources()
{
    Q_INIT_RESOURCE(brindle);
}

namespace {

const QString kWarningStyle = QStringLiteral("color: #9a3d00; font-weight: bold;");

const QString kPreviewKey = QStringLiteral("preview/show");

// The style's space between two push buttons side by side.
int buttonSpacing(const QStyle* style)
{
    const int spacing = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    return spacing >= 0 ? spacing : style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
}

} // namespace

MainWindow::MainWindow(BrindleAppDelegate& app)
    : m_app(app), m_window(std::make_unique<QMainWindow>()), m_ui(std::make_unique<Ui::MainWindow>())
{
    initResources();
    m_ui->setupUi(m_window.get());
}

MainWindow::~MainWindow()
{
    // The window outlives the generated UI by a moment; its last events must
    // not reach a filter that looks into the UI.
    m_window->removeEventFilter(this);
    for (QTableView* view : {ImportIRTableV(), ImportCabTableV()}) {
        view->removeEventFilter(this);
        view->viewport()->removeEventFilter(this);
    }
}
void MainWindow::setUp()
{
    // No maximise button; the close button ends the program (eventFilter).
    m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_window->setWindowTitle(QStringLiteral("Brindle"));
    m_window->setWindowIcon(QIcon(QStringLiteral(":/io.github.brindle.Brindle.svg")));
    m_window->installEventFilter(this);

    // A row's tooltip says where its content came from, as this computer's record knows it.
    auto details = [this](UploadKind kind) {
        return [this, kind](int row) { return m_app.m_session.record().slot(kind, row).describe(); };
    };
    m_irModel = new SlotTableModel(ImportIRTableV()->property("tag").toInt(), [this](int row) { return m_app.IRName(row); },
                                   details(UploadKind::IR), this);
    m_ampModel = new SlotTableModel(ImportCabTableV()->property("tag").toInt(), [this](int row) { return m_app.AMPName(row); },
                                    details(UploadKind::AMP), this);
    setUpTable(ImportIRTableV(), m_irModel);
    setUpTable(ImportCabTableV(), m_ampModel);
    m_app.m_rows->setUp(UploadKind::IR);
    m_app.m_rows->setUp(UploadKind::AMP);
    m_app.m_setups->setUpMenu();
    setUpHelpMenu();
    m_ui->irHeading->setBuddy(ImportIRTableV());
    m_ui->ampHeading->setBuddy(ImportCabTableV());
    // A status line's text is what a screen reader reads; the description says what it is.
    statusLine(UploadKind::IR)->setAccessibleDescription(BrindleAppDelegate::tr("IR status"));
    statusLine(UploadKind::AMP)->setAccessibleDescription(BrindleAppDelegate::tr("AMP status"));

    connect(addIR(), &QPushButton::clicked, this, [this] { m_app.importIrButtonClick(); });
    connect(deleteIR(), &QPushButton::clicked, this, [this] { m_app.deleteCAB(); });
    connect(addAMP(), &QPushButton::clicked, this, [this] { m_app.importAMPButtonClick(); });
    connect(libraryButton(), &QPushButton::clicked, this, [this] { m_app.showLibrary(); });
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        stopButton(kind)->hide();
        connect(stopButton(kind), &QPushButton::clicked, this, [this, kind] { m_app.stopBatch(kind); });
    }
    for (QPushButton* button : {addIR(), deleteIR(), libraryButton(), addAMP(), stopButton(UploadKind::IR), stopButton(UploadKind::AMP)}) {
        button->setAutoDefault(true); // Enter on a focused button presses it, like Space
        // Never narrower than its text: a longer translation widens the column instead.
        button->setSizePolicy(QSizePolicy::Minimum, button->sizePolicy().verticalPolicy());
    }
    // The button rows sit in a grid whose two spacings differ, and a layout
    // inside such a grid inherits no spacing: its buttons would touch.
    for (QBoxLayout* row : {m_ui->irButtons, m_ui->ampButtons})
        row->setSpacing(buttonSpacing(m_window->style()));
    setUpKeyboard();
    showPreview()->setChecked(QSettings().value(kPreviewKey, true).toBool());
    connect(showPreview(), &QCheckBox::toggled, this, [](bool on) { QSettings().setValue(kPreviewKey, on); });
    m_app.updateButtons();
    setStatusOfBoth(BrindleAppDelegate::tr("Looking for the unit…"));
    m_window->setMinimumSize(m_window->sizeHint());
}

void MainWindow::setUpTable(QTableView* table, SlotTableModel* model)
{
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab moves on to the buttons
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Ten rows always visible without scrolling, long enough for a loading
    // label; close enough that the window stays on a small screen at 200 %.
    const int rowHeight = table->fontMetrics().height() + 6;
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setMinimumHeight(rowHeight * SlotTableModel::kRows + 2 * table->frameWidth());
    // Its height is the ten rows, not a scroll area's usual taller hint; it
    // still grows with the window.
    table->setSizePolicy(table->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // Wide enough for the longest label a row can show, a typical name with its mark.
    table->setMinimumWidth(table->fontMetrics().horizontalAdvance(SlotNames::slotLabel(0, QStringLiteral("GREENBACKS"))
                                                                  + SlotNames::incompleteMark()) + 20);
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { m_app.updateButtons(); });
    connect(table, &QTableView::doubleClicked, this, [this, table](const QModelIndex&) {
        table == ImportIRTableV() ? m_app.importIrButtonClick() : m_app.importAMPButtonClick();
    });
}

void MainWindow::setUpKeyboard()
{
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_window.get());
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, [this] { m_app.exit(); });
    auto* library = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), m_window.get());
    connect(library, &QShortcut::activated, this, [this] { m_app.showLibrary(); });
}

QTableView* MainWindow::ImportIRTableV() const { return m_ui->ImportIRTableV; }

QTableView* MainWindow::ImportCabTableV() const { return m_ui->ImportCabTableV; }

QPushButton* MainWindow::addIR() const { return m_ui->addIR; }

QPushButton* MainWindow::deleteIR() const { return m_ui->deleteIR; }

QPushButton* MainWindow::addAMP() const { return m_ui->addAMP; }

QPushButton* MainWindow::libraryButton() const { return m_ui->library; }

QPushButton* MainWindow::stopButton(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_ui->stopIR : m_ui->stopAMP;
}

QLabel* MainWindow::statusLine(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_ui->irStatus : m_ui->ampStatus;
}

QCheckBox* MainWindow::showPreview() const { return m_ui->showPreview; }

QTableView* MainWindow::table(UploadKind kind) const
{
    return kind == UploadKind::IR ? ImportIRTableV() : ImportCabTableV();
}

SlotTableModel* MainWindow::model(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_irModel : m_ampModel;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close) {
        event->ignore();
        m_app.exit();
        return true;
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        QTableView* view = table(kind);
        if (watched == view && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                kind == UploadKind::IR ? m_app.importIrButtonClick() : m_app.importAMPButtonClick();
                return true;
            }
            if (key == Qt::Key_Space && kind == UploadKind::IR) {
                if (!m_listener)
                    m_listener = std::make_unique<SlotListener>(m_app);
                m_listener->toggle(selectedRow(view));
                return true;
            }
            if (key == Qt::Key_Delete) {
                if (kind == UploadKind::IR)
                    m_app.deleteCAB();
                else
                    setStatus(UploadKind::AMP, BrindleAppDelegate::tr("AMP slots cannot be cleared; load another model into the slot instead."));
                return true;
            }
        }
        if (watched != view->viewport())
            continue;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            const bool usable = m_app.m_ready && drag->mimeData()->hasUrls() && !m_app.m_session.sequencer(kind).isRunning();
            usable ? drag->acceptProposedAction() : drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            QStringList paths;
            for (const QUrl& url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paths << url.toLocalFile();
            const QModelIndex at = view->indexAt(drop->position().toPoint());
            const int row = at.isValid() ? at.row() : selectedRow(view);
            drop->acceptProposedAction();
            if (row >= 0 && !paths.isEmpty()) {
                view->selectRow(row);
                m_app.importFiles(kind, row, paths);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindow::center()
{
    if (QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
}

void MainWindow::showRefusal(UploadKind kind, const QString& message, const QString& details)
{
    setStatus(kind, message + QLatin1Char(' ') + QString(details).replace(QLatin1Char('\n'), QLatin1Char(' ')), true);
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(message);
    box->setInformativeText(details);
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void MainWindow::returnFocus(QWidget* widget)
{
    // After a panel or a question, the keyboard goes on where it was.
    m_window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setStatus(UploadKind kind, const QString& text, bool warning)
{
    QLabel* line = statusLine(kind);
    line->setText(warning ? QStringLiteral("⚠ ") + text : text);
    // A style sheet re-polishes the label: set it only when the style changes.
    const QString style = warning ? kWarningStyle : QString();
    if (line->styleSheet() != style)
        line->setStyleSheet(style);
}

void MainWindow::setStatusOfBoth(const QString& text, bool warning)
{
    setStatus(UploadKind::IR, text, warning);
    setStatus(UploadKind::AMP, text, warning);
}

int MainWindow::selectedRow(QTableView* table) const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void MainWindow::updateButtons()
{
    const bool irRow = selectedRow(ImportIRTableV()) >= 0;
    const bool ampRow = selectedRow(ImportCabTableV()) >= 0;
    const bool irFree = m_app.m_work.isFree(UploadKind::IR);
    const bool ampFree = m_app.m_work.isFree(UploadKind::AMP);
    const bool ready = m_app.m_ready && !m_app.quitting();
    addIR()->setEnabled(ready && irRow && irFree);
    deleteIR()->setEnabled(ready && irRow && irFree);
    addAMP()->setEnabled(ready && ampRow && ampFree);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        // Shown for a batch of several files, usable while files wait after the one loading.
        const UploadBatch& running = m_app.m_work.run().isRunning() ? m_app.m_work.run().batch(kind) : m_app.batch(kind);
        const bool several = running.uploadRuns() && (m_app.m_work.run().isRunning() ? m_app.m_work.run().count() : running.count()) > 1;
        QPushButton* stop = stopButton(kind);
        const bool usable = several && !running.stopRequested() && !m_app.quitting() && !running.itemsAfterRunning().isEmpty();
        if (!usable && stop->hasFocus())
            table(kind)->setFocus(Qt::OtherFocusReason); // the keyboard goes back to the table, not on to the next widget
        stop->setVisible(several);
        stop->setEnabled(usable);
    }
}

void MainWindow::setUpHelpMenu()
{
    QMenu* menu = m_window->menuBar()->addMenu(BrindleAppDelegate::tr("&Help"));
    QAction* about = menu->addAction(BrindleAppDelegate::tr("&About Brindle"), this, &MainWindow::showAbout);
    about->setMenuRole(QAction::AboutRole);
}

void MainWindow::showAbout()
{
    auto* about = new AboutDialog(m_window.get());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}
