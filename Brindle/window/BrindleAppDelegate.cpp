#include "BrindleAppDelegate.h"

#include "AboutDialog.h"
#include "CommandReport.h"
#include "HandedCommands.h"
#include "LoadDataWindowController.h"
#include "ProcessExit.h"
#include "PreparedFile.h"
#include "ShortName.h"
#include "PreviewDialog.h"
#include "RestoreDialog.h"
#include "Setup.h"
#include "SetupReport.h"
#include "QZHidClass.h"
#include "SlotTableModel.h"
#include "UdevRule.h"
#include "UnitLog.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

#include <pwd.h>
#include <unistd.h>

// The icon sits in this static library's resources; a reference from the code
// that builds the window keeps them linked into the program.
static void initResources()
{
    Q_INIT_RESOURCE(brindle);
}

namespace {

// Made when said, once the translators are in.
QString noUnitText() { return BrindleAppDelegate::tr("No unit connected. Please connect your Oblen."); }
QString exitButtonText() { return BrindleAppDelegate::tr("Exit"); }
const QString kWarningStyle = QStringLiteral("color: #9a3d00; font-weight: bold;");

const QString kPreviewKey = QStringLiteral("preview/show");

int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

QString folderKey(UploadKind kind)
{
    return kind == UploadKind::IR ? QStringLiteral("folders/ir") : QStringLiteral("folders/amp");
}

QString loginName()
{
    if (const passwd* entry = getpwuid(getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

QString quoted(const QString& path)
{
    return QStringLiteral("“%1”").arg(QFileInfo(path).fileName());
}

// Rich text of `plain` ("\n\n" between paragraphs) in which nothing that
// must be typed or read whole is broken across lines: a word holding a "/"
// (a device node, a path) and a line indented by spaces (a command).
QString unbrokenHtml(const QString& plain)
{
    QStringList paragraphs;
    for (const QString& paragraph : plain.split(QStringLiteral("\n\n"))) {
        QStringList lines;
        for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char(' '))) {
                lines << QStringLiteral("<span style=\"white-space:pre\">    %1</span>").arg(line.trimmed().toHtmlEscaped());
                continue;
            }
            QStringList words;
            for (const QString& word : line.split(QLatin1Char(' ')))
                words << (word.contains(QLatin1Char('/')) ? QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(word.toHtmlEscaped())
                                                          : word.toHtmlEscaped());
            lines << words.join(QLatin1Char(' '));
        }
        paragraphs << QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("<br>")));
    }
    return paragraphs.join(QString());
}

// What the unopenable alert explains under its heading: why the unit could not
// be opened (without the heading's "the unit is connected" again) and what to
// do, with the user's login name where the advice says $USER.
QString openFailureDetails(QString failure, QString advice)
{
    static const QString kSaidInHeading = QStringLiteral("the unit is connected but ");
    if (failure.startsWith(kSaidInHeading, Qt::CaseInsensitive))
        failure = failure.mid(kSaidInHeading.size());
    failure = failure.left(1).toUpper() + failure.mid(1);
    if (!failure.endsWith(QLatin1Char('.')))
        failure += QLatin1Char('.');
    advice.replace(QStringLiteral("$USER"), loginName());
    return unbrokenHtml(failure + QStringLiteral("\n\n") + advice);
}

} // namespace

BrindleAppDelegate::BrindleAppDelegate(QObject* parent)
    : QObject(parent), m_window(std::make_unique<QMainWindow>()), m_ui(std::make_unique<Ui::MainWindow>())
{
    initResources();
    m_ui->setupUi(m_window.get());
    setUpWindow();

    connect(&m_session, &UnitSession::unitMissing, this, &BrindleAppDelegate::unitMissing);
    connect(&m_session, &UnitSession::unitInUse, this, &BrindleAppDelegate::unitInUse);
    connect(&m_session, &UnitSession::unitNotOpenable, this, &BrindleAppDelegate::unitNotOpenable);
    connect(&m_session, &UnitSession::loadingStarted, this, &BrindleAppDelegate::showLoadingWindow);
    connect(&m_session, &UnitSession::progressChanged, this, &BrindleAppDelegate::progressChanged);
    connect(&m_session, &UnitSession::ready, this, &BrindleAppDelegate::startupFinished);
    connect(&m_session, &UnitSession::unitRemoved, this, &BrindleAppDelegate::unitRemoved);
    connect(&m_session, &UnitSession::labelsChanged, this, [this](UploadKind kind) { model(kind)->reloadData(); });
    connect(&m_session, &UnitSession::uploadProgress, this, &BrindleAppDelegate::uploadProgress);
    for (UploadBatch* each : {&m_irBatch, &m_ampBatch}) {
        const UploadKind kind = each == &m_irBatch ? UploadKind::IR : UploadKind::AMP;
        connect(each, &UploadBatch::itemLoaded, this, [this, kind](int slot, const QString&, int position, int count) {
            setStatus(kind, tr("Slot %1 loaded").arg(slot) + batchCount(position, count));
        });
        connect(each, &UploadBatch::stopped, this, [this, kind](int slot, const QString&, int notSent) { uploadStopped(kind, slot, notSent); });
        connect(each, &UploadBatch::ended, this, [this, kind](const UploadBatch::Outcome& outcome) { batchEnded(kind, outcome); });
        connect(each, &UploadBatch::halted, this, [this, kind, each](const QList<UploadBatch::NotSent>& notSent) {
            batchHalted(kind, each->count() - static_cast<int>(notSent.size()), notSent);
        });
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (const UploadBatch* each : {static_cast<const UploadBatch*>(&batch(kind)), &m_restore.batch(kind)})
            connect(each, &UploadBatch::cutOff, this, [this, kind](int slot, const QList<UploadBatch::NotSent>& notSent) {
                batchCutOff(kind, slot, notSent);
            });
    }
    // A quit that waits for the slot being loaded goes ahead once it ends.
    connect(&m_session, &UnitSession::uploadFinished, this, [this] { uploadEnded(true); });
    connect(&m_session, &UnitSession::uploadStalled, this, [this] { uploadEnded(false); });
    connect(&m_session, &UnitSession::clearingsChecked, this, &BrindleAppDelegate::clearingsChecked);
    connect(&m_session, &UnitSession::namesArrived, this, &BrindleAppDelegate::namesArrived);
    connect(&m_session, &UnitSession::recordNotice, this, [this](const QString& sentence) {
        // Before start-up ends the notice waits, so "Ready" does not hide it.
        if (m_ready)
            setStatusOfBoth(sentence, true);
        else
            m_recordNotice = sentence;
    });
    // A read-back releases the kind a stall held.
    connect(&m_session, &UnitSession::namesReadBack, this, &BrindleAppDelegate::updateButtons);
    m_handed = new HandedCommands(*this);
}

BrindleAppDelegate::~BrindleAppDelegate()
{
    HID_OnOpenFailureCleared(nullptr);
    // The window outlives the generated UI by a moment; its last events must
    // not reach a filter that looks into the UI.
    m_window->removeEventFilter(this);
    for (QTableView* view : {ImportIRTableV(), ImportCabTableV()}) {
        view->removeEventFilter(this);
        view->viewport()->removeEventFilter(this);
    }
}

void BrindleAppDelegate::setUpWindow()
{
    // No maximise button; the close button ends the program (eventFilter).
    m_window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_window->setWindowTitle(QStringLiteral("Brindle"));
    m_window->setWindowIcon(QIcon(QStringLiteral(":/io.github.brindle.Brindle.svg")));
    m_window->installEventFilter(this);

    // A row's tooltip says where its content came from, as this computer's record knows it.
    auto details = [this](UploadKind kind) {
        return [this, kind](int row) { return m_session.record().slot(kind, row).describe(); };
    };
    m_irModel = new SlotTableModel(ImportIRTableV()->property("tag").toInt(), [this](int row) { return IRName(row); },
                                   details(UploadKind::IR), this);
    m_ampModel = new SlotTableModel(ImportCabTableV()->property("tag").toInt(), [this](int row) { return AMPName(row); },
                                    details(UploadKind::AMP), this);
    setUpTable(ImportIRTableV(), m_irModel);
    setUpTable(ImportCabTableV(), m_ampModel);
    setUpRowActions(UploadKind::IR);
    setUpRowActions(UploadKind::AMP);
    setUpSetupMenu();
    setUpHelpMenu();
    m_ui->irHeading->setBuddy(ImportIRTableV());
    m_ui->ampHeading->setBuddy(ImportCabTableV());
    // A status line's text is what a screen reader reads; the description says what it is.
    statusLine(UploadKind::IR)->setAccessibleDescription(tr("IR status"));
    statusLine(UploadKind::AMP)->setAccessibleDescription(tr("AMP status"));

    connect(addIR(), &QPushButton::clicked, this, &BrindleAppDelegate::importIrButtonClick);
    connect(deleteIR(), &QPushButton::clicked, this, &BrindleAppDelegate::deleteCAB);
    connect(addAMP(), &QPushButton::clicked, this, &BrindleAppDelegate::importAMPButtonClick);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        stopButton(kind)->hide();
        connect(stopButton(kind), &QPushButton::clicked, this, [this, kind] { stopBatch(kind); });
    }
    for (QPushButton* button : {addIR(), deleteIR(), addAMP(), stopButton(UploadKind::IR), stopButton(UploadKind::AMP)}) {
        button->setAutoDefault(true); // Enter on a focused button presses it, like Space
        // Never narrower than its text: a longer translation widens the column instead.
        button->setSizePolicy(QSizePolicy::Minimum, button->sizePolicy().verticalPolicy());
    }
    setUpKeyboard();
    showPreview()->setChecked(QSettings().value(kPreviewKey, true).toBool());
    connect(showPreview(), &QCheckBox::toggled, this, [](bool on) { QSettings().setValue(kPreviewKey, on); });
    updateButtons();
    setStatusOfBoth(tr("Looking for the unit…"));
    m_window->setMinimumSize(m_window->sizeHint());
}

void BrindleAppDelegate::setUpTable(QTableView* table, SlotTableModel* model)
{
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false); // Tab moves on to the buttons
    table->horizontalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Ten rows always visible without scrolling, long enough for a loading label.
    const int rowHeight = table->fontMetrics().height() + 10;
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->setMinimumHeight(rowHeight * SlotTableModel::kRows + 2 * table->frameWidth());
    // Wide enough for the longest label a row can show, a typical name with its mark.
    table->setMinimumWidth(table->fontMetrics().horizontalAdvance(SlotNames::slotLabel(0, QStringLiteral("GREENBACKS"))
                                                                  + SlotNames::incompleteMark()) + 20);
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->setAcceptDrops(true);
    table->viewport()->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &BrindleAppDelegate::updateButtons);
    connect(table, &QTableView::doubleClicked, this, [this, table](const QModelIndex&) {
        table == ImportIRTableV() ? importIrButtonClick() : importAMPButtonClick();
    });
}

void BrindleAppDelegate::setUpKeyboard()
{
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_window.get());
    quit->setContext(Qt::ApplicationShortcut);
    connect(quit, &QShortcut::activated, this, &BrindleAppDelegate::exit);
}

QTableView* BrindleAppDelegate::ImportIRTableV() const { return m_ui->ImportIRTableV; }
QTableView* BrindleAppDelegate::ImportCabTableV() const { return m_ui->ImportCabTableV; }
QPushButton* BrindleAppDelegate::addIR() const { return m_ui->addIR; }
QPushButton* BrindleAppDelegate::deleteIR() const { return m_ui->deleteIR; }
QPushButton* BrindleAppDelegate::addAMP() const { return m_ui->addAMP; }
QPushButton* BrindleAppDelegate::stopButton(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_ui->stopIR : m_ui->stopAMP;
}
QLabel* BrindleAppDelegate::statusLine(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_ui->irStatus : m_ui->ampStatus;
}
QCheckBox* BrindleAppDelegate::showPreview() const { return m_ui->showPreview; }

QTableView* BrindleAppDelegate::table(UploadKind kind) const
{
    return kind == UploadKind::IR ? ImportIRTableV() : ImportCabTableV();
}

SlotTableModel* BrindleAppDelegate::model(UploadKind kind) const
{
    return kind == UploadKind::IR ? m_irModel : m_ampModel;
}

bool BrindleAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.get() && event->type() == QEvent::Close) {
        event->ignore();
        exit();
        return true;
    }
    if (watched == m_window.get() && event->type() == QEvent::Resize) {
        // A narrower window may need more lines for the status text.
        QMetaObject::invokeMethod(this, &BrindleAppDelegate::fitWindowToContents, Qt::QueuedConnection);
        return false;
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        QTableView* view = table(kind);
        if (watched == view && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                kind == UploadKind::IR ? importIrButtonClick() : importAMPButtonClick();
                return true;
            }
            if (key == Qt::Key_Delete) {
                if (kind == UploadKind::IR)
                    deleteCAB();
                else
                    setStatus(UploadKind::AMP, tr("AMP slots cannot be cleared; load another model into the slot instead."));
                return true;
            }
        }
        if (watched != view->viewport())
            continue;
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDropEvent*>(event);
            const bool usable = m_ready && drag->mimeData()->hasUrls() && !m_session.sequencer(kind).isRunning();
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
                importFiles(kind, row, paths);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---- Start-up ----

void BrindleAppDelegate::applicationDidFinishLaunching()
{
    if (QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    setStatusOfBoth(tr("Looking for the unit…"));
    m_session.setLockRole(UnitLock::Role::Window);
    m_session.setWaitWhenInUse(true); // the unit is taken once the other program lets it go
    HID_OnOpenFailureCleared([this] {
        QMetaObject::invokeMethod(this, &BrindleAppDelegate::openFailureCleared, Qt::QueuedConnection);
    });
    m_session.start();
}

void BrindleAppDelegate::unitMissing(const QString& openFailure)
{
    if (openFailure.isEmpty()) {
        showUnitAlert(noUnitText(), tr("Connect the unit with its USB cable; Brindle will continue when it is found."),
                      exitButtonText());
        return;
    }
    showUnitAlert(tr("The unit is connected, but Brindle may not open it."),
                  openFailureDetails(openFailure, permissionAdvice()), exitButtonText());
    m_openFailureShown = true;
}

void BrindleAppDelegate::unitInUse(const QString& sentence, const QString&, bool awaited)
{
    dismissUnitAlert(); // the unit found is there after all, held by another program
    showUnitAlert(tr("The unit is connected, but another program holds it."),
                  awaited ? sentence + QStringLiteral("\n\n") + tr("Brindle takes the unit as soon as it is free.") : sentence,
                  exitButtonText());
    m_openFailureShown = true; // the unit's removal makes it a missing unit
    m_unitWasInUse = true;
}

void BrindleAppDelegate::unitNotOpenable(const QString& openFailure)
{
    // The alert up (no unit, removed, or held by another program) is no
    // longer true: the unit is here and free, but may not be opened.
    if (m_unitAlert && m_openFailureShown && !m_unitWasInUse)
        return; // that is what the alert up says already
    dismissUnitAlert();
    m_unitWasInUse = false;
    unitMissing(openFailure);
}

void BrindleAppDelegate::openFailureCleared()
{
    // The unit that could not be opened has gone: what is true now is that no
    // unit is there. Another unit may still come and be taken.
    const UnitSession::Phase phase = m_session.phase();
    if (!m_openFailureShown || (phase != UnitSession::Phase::UnitMissing && phase != UnitSession::Phase::UnitGone))
        return;
    m_unitWasInUse = false;
    dismissUnitAlert();
    unitMissing(QString());
}

void BrindleAppDelegate::showLoadingWindow()
{
    // A unit that arrived late takes the place of the missing-unit alert,
    // one that came after a removal the place of the removal alert.
    dismissUnitAlert();
    if (m_unitGone) {
        m_unitGone = false;
        m_unitReturning = true;
        m_namesUnread[0] = m_namesUnread[1] = false;
    }
    setStatusOfBoth(tr("Reading the slot names…"));
    m_loadWindow = std::make_unique<LoadDataWindowController>(m_window.get());
    m_loadWindow->open();
}

void BrindleAppDelegate::progressChanged(double progress)
{
    if (m_loadWindow)
        m_loadWindow->setProgress(progress);
}

void BrindleAppDelegate::startupFinished(const QStringList& unread)
{
    if (m_unitGone)
        return;
    if (m_loadWindow)
        m_loadWindow->finish();
    m_irModel->reloadData();
    m_ampModel->reloadData();
    m_ready = true;
    updateButtons();
    const bool back = std::exchange(m_unitReturning, false);
    const bool freed = std::exchange(m_unitWasInUse, false);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const QString lost = std::exchange(m_lostAtRemoval[kindIndex(kind)], QString());
        if (unread.contains(SlotNames::kindName(kind)))
            showUnreadNames(kind, lost);
        else if (back)
            setStatus(kind, lost.isEmpty() ? tr("The unit is back.") : tr("The unit is back. %1").arg(lost), !lost.isEmpty());
        else if (!m_recordNotice.isEmpty())
            setStatus(kind, m_recordNotice, true);
        else if (freed)
            setStatus(kind, tr("The unit is free now. Choose a slot, then load a file into it."));
        else
            setStatus(kind, tr("Ready. Choose a slot, then load a file into it."));
    }
    emit ready();
}

void BrindleAppDelegate::exit()
{
    if (m_quitting)
        return; // it ends once the slot being loaded is complete
    if (!anyUploadRuns()) {
        exitProcess();
        return;
    }
    askBeforeQuitting();
}

// ---- Quitting during an upload ----

bool BrindleAppDelegate::anyUploadRuns() const
{
    return m_session.sequencer(UploadKind::IR).isRunning() || m_session.sequencer(UploadKind::AMP).isRunning();
}

void BrindleAppDelegate::askBeforeQuitting()
{
    if (m_quitQuestion) {
        m_quitQuestion->raise();
        m_quitQuestion->activateWindow();
        return;
    }
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QStringLiteral("Brindle"));
    QPushButton* quit = box->addButton(QString(), QMessageBox::AcceptRole);
    quit->setObjectName(QStringLiteral("quitAfterSlot"));
    QPushButton* keep = box->addButton(tr("&Keep loading"), QMessageBox::RejectRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> focused = QApplication::focusWidget();
    connect(box, &QMessageBox::finished, this, [this, box, quit, focused] {
        const bool quitting = box->clickedButton() == quit;
        m_quitQuestion = nullptr;
        returnFocus(focused && focused->isEnabled() ? focused.data() : static_cast<QWidget*>(ImportIRTableV()));
        if (quitting)
            quitAfterUploads();
    });
    m_quitQuestion = box;
    refreshQuitQuestion();
    box->open();
}

void BrindleAppDelegate::refreshQuitQuestion()
{
    if (!m_quitQuestion)
        return;
    // The slots being loaded, each with its place in its batch.
    QStringList loading;
    QString place;
    QList<UploadBatch::NotSent> notSent;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const int row = m_session.sequencer(kind).runningRow();
        if (row < 0)
            continue;
        const int slot = SlotNames::firstSlot(kind) + row;
        loading << QString::number(slot);
        const UploadBatch& running = m_restore.isRunning() ? m_restore.batch(kind) : batch(kind);
        if (running.count() > 1)
            place = (m_restore.isRunning() ? tr(" (%1 of %2 slots)") : tr(" (%1 of %2 files)")).arg(running.positionOf(slot)).arg(running.count());
        notSent += running.itemsAfterRunning();
    }
    if (loading.isEmpty())
        return;
    const bool one = loading.size() == 1;
    m_quitQuestion->setText(one ? tr("Slot %1 is being loaded%2. Quit after this slot?").arg(loading.first(), place)
                                : tr("Slots %1 and %2 are being loaded. Quit after these slots?").arg(loading.first(), loading.last()));
    m_quitQuestion->setInformativeText(notSent.isEmpty() ? tr("Brindle ends as soon as the unit has the whole slot.")
                                                         : tr("Brindle ends as soon as the unit has the whole slot; %1 will not be sent.")
                                                               .arg(UploadBatch::listOfNotSent(notSent)));
    for (QAbstractButton* button : m_quitQuestion->buttons())
        if (button->objectName() == QStringLiteral("quitAfterSlot"))
            button->setText(one ? tr("&Quit after this slot") : tr("&Quit after these slots"));
}

void BrindleAppDelegate::quitAfterUploads()
{
    m_quitting = true;
    // Nothing after the slots being loaded is sent.
    batch(UploadKind::IR).stop();
    batch(UploadKind::AMP).stop();
    m_restore.stop();
    if (!anyUploadRuns()) {
        exitProcess();
        return;
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (const int row = m_session.sequencer(kind).runningRow(); row >= 0)
            setStatus(kind, tr("Brindle quits once slot %1 is loaded.").arg(SlotNames::firstSlot(kind) + row));
    updateButtons();
}

void BrindleAppDelegate::uploadEnded(bool well)
{
    if (anyUploadRuns()) {
        refreshQuitQuestion(); // the batch went on to its next slot
        return;
    }
    if (m_quitting) {
        exitProcess();
        return;
    }
    // The question was about work that is over: a close asked for while it
    // went well goes ahead; after a stall the user hears of it first.
    if (m_quitQuestion) {
        m_quitQuestion->disconnect(this);
        m_quitQuestion->close();
        m_quitQuestion = nullptr;
        if (well)
            exitProcess();
    }
}

// ---- Stopping a batch ----

void BrindleAppDelegate::stopBatch(UploadKind kind)
{
    const bool stopping = m_restore.isRunning() ? m_restore.stop() : batch(kind).stop();
    if (!stopping)
        return;
    for (UploadKind each : {UploadKind::IR, UploadKind::AMP})
        if (const int row = m_session.sequencer(each).runningRow(); row >= 0 && (each == kind || m_restore.isRunning()))
            setStatus(each, tr("Stopping after slot %1: the files after it will not be sent.").arg(SlotNames::firstSlot(each) + row));
    updateButtons();
}

void BrindleAppDelegate::batchHalted(UploadKind kind, int sent, const QList<UploadBatch::NotSent>& notSent)
{
    updateButtons();
    // After a stall its warning stays: it says what was not sent.
    if (m_session.sequencer(kind).isHeld() || notSent.isEmpty())
        return;
    setStatus(kind, tr("Stopped after %1 of %2 files: %3").arg(sent).arg(sent + notSent.size()).arg(UploadBatch::notSentSentence(notSent)));
}

void BrindleAppDelegate::batchCutOff(UploadKind kind, int, const QList<UploadBatch::NotSent>& notSent)
{
    if (!notSent.isEmpty())
        m_lostAtRemoval[kindIndex(kind)] = UploadBatch::notSentSentence(notSent);
}

// ---- Alerts ----

void BrindleAppDelegate::unitRemoved(const QList<int>& cutOff)
{
    if (m_quitting) {
        exitProcess(); // the slot waited for was cut off: nothing is left to wait for
        return;
    }
    m_unitGone = true;
    m_unitReturning = false;
    // A modal loading window would stand in front of the alert.
    if (m_loadWindow && m_loadWindow->isVisible())
        m_loadWindow->hide();
    if (m_quitQuestion) {
        m_quitQuestion->disconnect(this);
        m_quitQuestion->close();
        m_quitQuestion = nullptr;
    }
    QStringList lines;
    for (int slot : cutOff) {
        lines << tr("Slot %1 was not loaded.").arg(slot);
        // Said again once the unit is back, with what the batch did not send.
        const UploadKind kind = slot >= kFirstAmpSlot ? UploadKind::AMP : UploadKind::IR;
        QString& lost = m_lostAtRemoval[kindIndex(kind)];
        lost = tr("Slot %1 was not loaded: the unit was removed during its upload, and the slot may hold part of the new data. Load the file again.")
                   .arg(slot) + (lost.isEmpty() ? QString() : QLatin1Char(' ') + lost);
    }
    lines << tr("Plug the unit in again and Brindle will carry on.");
    showUnitAlert(noUnitText(), lines.join(QLatin1Char('\n')), exitButtonText());
}

void BrindleAppDelegate::showUnitAlert(const QString& message, const QString& informative, const QString& button)
{
    if (m_unitAlert) // the first alert wins; its button ends the program, a unit that arrives closes it
        return;
    m_ready = false;
    updateButtons();
    setStatusOfBoth(tr("The unit is not available."), true);
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(message);
    box->setInformativeText(informative);
    box->addButton(button, QMessageBox::AcceptRole);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [] { exitProcess(); });
    m_unitAlert = box;
    box->open();
}

void BrindleAppDelegate::dismissUnitAlert()
{
    if (!m_unitAlert)
        return;
    m_unitAlert->disconnect(this);
    m_unitAlert->hide();
    m_unitAlert->deleteLater();
    m_unitAlert = nullptr;
    m_openFailureShown = false;
}

void BrindleAppDelegate::showRefusal(UploadKind kind, const QString& message, const QString& details)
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

void BrindleAppDelegate::returnFocus(QWidget* widget)
{
    // After a panel or a question, the keyboard goes on where it was.
    m_window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
}

// ---- State shown ----

void BrindleAppDelegate::setStatus(UploadKind kind, const QString& text, bool warning)
{
    QLabel* line = statusLine(kind);
    line->setText(warning ? QStringLiteral("⚠ ") + text : text);
    // A style sheet re-polishes the label: set it only when the style changes.
    const QString style = warning ? kWarningStyle : QString();
    if (line->styleSheet() != style)
        line->setStyleSheet(style);
    // One fit for a burst of status changes (an upload sends several), once
    // the queued news has been handled.
    if (!m_fitPending) {
        m_fitPending = true;
        QTimer::singleShot(0, this, [this] {
            m_fitPending = false;
            fitWindowToContents();
        });
    }
}

void BrindleAppDelegate::setStatusOfBoth(const QString& text, bool warning)
{
    setStatus(UploadKind::IR, text, warning);
    setStatus(UploadKind::AMP, text, warning);
}

void BrindleAppDelegate::fitWindowToContents()
{
    // The main window does not follow its layout's height for width, so a
    // status text that wraps onto more lines would be cut at the bottom.
    QWidget* central = m_window->centralWidget();
    QLayout* layout = central->layout();
    layout->activate();
    if (!layout->hasHeightForWidth())
        return;
    const int chrome = m_window->height() - central->height();
    const int needed = layout->totalHeightForWidth(central->width()) + chrome;
    m_window->setMinimumHeight(std::max(needed, m_window->sizeHint().height()));
    if (m_window->height() < needed)
        m_window->resize(m_window->width(), needed);
}

int BrindleAppDelegate::selectedRow(QTableView* table) const
{
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void BrindleAppDelegate::updateButtons()
{
    const bool irRow = selectedRow(ImportIRTableV()) >= 0;
    const bool ampRow = selectedRow(ImportCabTableV()) >= 0;
    const bool irFree = !kindBusy(UploadKind::IR);
    const bool ampFree = !kindBusy(UploadKind::AMP);
    const bool ready = m_ready && !m_quitting;
    addIR()->setEnabled(ready && irRow && irFree);
    deleteIR()->setEnabled(ready && irRow && irFree);
    addAMP()->setEnabled(ready && ampRow && ampFree);
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        // Shown for a batch of several files, usable while files wait after the one loading.
        const UploadBatch& running = m_restore.isRunning() ? m_restore.batch(kind) : batch(kind);
        const bool several = running.uploadRuns() && (m_restore.isRunning() ? m_restore.count() : running.count()) > 1;
        QPushButton* stop = stopButton(kind);
        const bool usable = several && !running.stopRequested() && !m_quitting && !running.itemsAfterRunning().isEmpty();
        if (!usable && stop->hasFocus())
            table(kind)->setFocus(Qt::OtherFocusReason); // the keyboard goes back to the table, not on to the next widget
        stop->setVisible(several);
        stop->setEnabled(usable);
    }
    if (m_saveSetup) {
        m_saveSetup->setEnabled(ready);
        m_restoreSetup->setEnabled(ready && irFree && ampFree);
    }
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        const int row = selectedRow(table(kind));
        const bool known = ready && row >= 0 && !kindBusy(kind) && m_session.record().slot(kind, row).isKnown();
        if (m_rename[kindIndex(kind)]) {
            m_rename[kindIndex(kind)]->setEnabled(known);
            m_loadAgain[kindIndex(kind)]->setEnabled(known);
        }
    }
}

void BrindleAppDelegate::setUpSetupMenu()
{
    QMenu* menu = m_window->menuBar()->addMenu(tr("&Setup"));
    m_saveSetup = menu->addAction(tr("&Save setup…"), QKeySequence::Save, this, &BrindleAppDelegate::saveSetup);
    m_restoreSetup = menu->addAction(tr("&Restore setup…"), QKeySequence::Open, this, &BrindleAppDelegate::restoreSetup);
    connect(&m_restore, &RestoreRun::itemLoaded, this, [this](UploadKind kind, int slot) {
        setStatus(kind, tr("Slot %1 loaded").arg(slot));
    });
    connect(&m_restore, &RestoreRun::stopped, this, [this](UploadKind kind, int slot, const QString&, int notSent) {
        uploadStopped(kind, slot, notSent);
    });
    connect(&m_restore, &RestoreRun::ended, this, &BrindleAppDelegate::restoreEnded);
    connect(&m_restore, &RestoreRun::halted, this, [this](const QList<UploadBatch::NotSent>& notSent) {
        updateButtons();
        if (!notSent.isEmpty())
            setStatusOfBoth(tr("The restore was stopped: %1").arg(UploadBatch::notSentSentence(notSent)));
    });
}

void BrindleAppDelegate::setUpHelpMenu()
{
    QMenu* menu = m_window->menuBar()->addMenu(tr("&Help"));
    QAction* about = menu->addAction(tr("&About Brindle"), this, &BrindleAppDelegate::showAbout);
    about->setMenuRole(QAction::AboutRole);
}

void BrindleAppDelegate::showAbout()
{
    auto* about = new AboutDialog(m_window.get());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void BrindleAppDelegate::saveSetup()
{
    if (!m_ready)
        return;
    auto* panel = new QFileDialog(m_window.get(), tr("Save setup"), QSettings().value(QStringLiteral("folders/setup"), QDir::homePath()).toString(),
                                  tr("Brindle setups (*.brindle)"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setDefaultSuffix(QStringLiteral("brindle"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &BrindleAppDelegate::saveSetupTo);
    connect(panel, &QDialog::finished, this, [this] { returnFocus(ImportIRTableV()); });
    QList<SetupGap> gaps;
    const Setup setup = setupFromRecord(m_session.record(), UnitLabels::reportedBy(m_session.names()), &gaps);
    if (gaps.isEmpty()) {
        panel->open();
        return;
    }
    // Said before saving: which slots the setup cannot hold, and why (one line per reason).
    QStringList reasons;
    QHash<QString, QStringList> slotsFor;
    for (const SetupGap& gap : std::as_const(gaps)) {
        if (!slotsFor.contains(gap.reason))
            reasons << gap.reason;
        slotsFor[gap.reason] << QString::number(gap.slot);
    }
    QStringList lines;
    for (const QString& reason : std::as_const(reasons))
        lines << tr("Slot(s) %1: %2.", nullptr, slotsFor[reason].size()).arg(slotsFor[reason].join(QStringLiteral(", ")), reason);
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(tr("The setup will hold %1 of the 20 slots.").arg(setup.heldCount()));
    box->setInformativeText(tr("Brindle does not know what the others hold:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    QPushButton* save = box->addButton(tr("Save…"), QMessageBox::AcceptRole);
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

void BrindleAppDelegate::saveSetupTo(const QString& path)
{
    QSettings().setValue(QStringLiteral("folders/setup"), QFileInfo(path).absolutePath());
    QList<SetupGap> gaps;
    const Setup setup = setupFromRecord(m_session.record(), UnitLabels::reportedBy(m_session.names()), &gaps);
    QString error;
    QStringList skipped;
    if (!writeSetup(setup, path, {}, &skipped, &error)) {
        showRefusal(UploadKind::IR, tr("The setup was not saved."), error);
        return;
    }
    setupSaved(path, setup, gaps);
}

void BrindleAppDelegate::setupSaved(const QString& path, const Setup& setup, const QList<SetupGap>& gaps)
{
    // What the setup cannot hold is said with it, slot by slot.
    QStringList gapLines;
    for (const SetupGap& gap : std::as_const(gaps))
        gapLines << tr("slot %1: %2").arg(gap.slot).arg(gap.reason);
    const QString saved = tr("Setup saved to %1 with %2 of the 20 slots.").arg(QFileInfo(path).fileName()).arg(setup.heldCount());
    setStatusOfBoth(gapLines.isEmpty() ? saved : saved + QLatin1Char(' ') + tr("Not in it: %1.").arg(gapLines.join(QStringLiteral("; "))));
}

void BrindleAppDelegate::saveHandedSetup(const QString& path, const QString& shown, bool withOriginals, CommandOutput& out)
{
    // The window says what it says when the user saves here.
    if (const auto saved = SetupReport::save(m_session, unreadNames(), path, shown, withOriginals, out))
        setupSaved(path, saved->first, saved->second);
}

void BrindleAppDelegate::restoreSetup()
{
    if (!m_ready || kindBusy(UploadKind::IR) || kindBusy(UploadKind::AMP))
        return;
    auto* panel = new QFileDialog(m_window.get(), tr("Restore setup"), QSettings().value(QStringLiteral("folders/setup"), QDir::homePath()).toString(),
                                  tr("Brindle setups (*.brindle)"));
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::fileSelected, this, &BrindleAppDelegate::restoreSetupFrom);
    panel->open();
}

void BrindleAppDelegate::restoreSetupFrom(const QString& path)
{
    if (!m_ready || kindBusy(UploadKind::IR) || kindBusy(UploadKind::AMP))
        return;
    QSettings().setValue(QStringLiteral("folders/setup"), QFileInfo(path).absolutePath());
    QString error;
    const std::optional<Setup> setup = readSetup(path, &error);
    if (!setup) {
        showRefusal(UploadKind::IR, tr("Nothing was restored."), error);
        return;
    }
    auto* pane = new RestoreDialog(QFileInfo(path).fileName(), [this, setup = *setup](bool all) {
        return planRestore(setup, m_session.record(), UnitLabels::reportedBy(m_session.names()), all);
    }, m_window.get());
    pane->setAttribute(Qt::WA_DeleteOnClose);
    connect(pane, &QDialog::finished, this, [this, pane, setup = *setup](int result) {
        returnFocus(ImportIRTableV());
        if (result != QDialog::Accepted || m_unitGone)
            return;
        std::vector<RestoreRun::Upload> uploads;
        for (const RestoreStep& step : pane->plan().steps)
            if (const SetupSlot* wanted = setup.find(step.kind, step.slot); wanted && step.action == RestoreStep::Action::Load)
                uploads.push_back({step.kind, step.row(), {wanted->words, wanted->name, wanted->recordSource()}});
        m_restoreOfSetup = true;
        if (m_restore.start(std::move(uploads), true))
            setStatusOfBoth(tr("Restoring the setup…"));
        updateButtons();
    });
    pane->open();
}

void BrindleAppDelegate::restoreEnded(const RestoreRun::Outcome& outcome)
{
    updateButtons();
    if (!outcome.stalled.isEmpty())
        return; // the stall said so on its kind's line
    const bool stopped = outcome.stopped; // the stop said what was not sent
    if (!outcome.unread.isEmpty()) {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
            if (outcome.unread.contains(SlotNames::kindName(kind)))
                showUnreadNames(kind);
        return;
    }
    QStringList lines;
    for (const auto& mismatch : outcome.mismatched)
        lines << UploadBatch::mismatchSentence(mismatch);
    if (!lines.isEmpty()) {
        setStatusOfBoth(lines.join(QLatin1Char(' ')), true);
        return;
    }
    if (stopped || !m_restoreOfSetup)
        return; // slots from the record: each kind's line says which was loaded
    const int loaded = static_cast<int>(outcome.loaded.size());
    if (!outcome.namesReadBack) // --no-verify from the command line
        setStatusOfBoth(tr("Setup restored: %n slot(s) loaded.", nullptr, loaded));
    else
        setStatusOfBoth(tr("Setup restored: %n slot(s) loaded, names verified.", nullptr, loaded));
}

void BrindleAppDelegate::setUpRowActions(UploadKind kind)
{
    QTableView* view = table(kind);
    auto* rename = new QAction(tr("&Rename…"), view);
    rename->setShortcut(QKeySequence(Qt::Key_F2));
    rename->setShortcutContext(Qt::WidgetShortcut);
    auto* again = new QAction(tr("Load &again"), view);
    connect(rename, &QAction::triggered, this, [this, kind] { renameSlot(kind); });
    connect(again, &QAction::triggered, this, [this, kind] { loadAgain(kind); });
    view->addAction(rename);
    view->addAction(again);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_rename[kindIndex(kind)] = rename;
    m_loadAgain[kindIndex(kind)] = again;
}

void BrindleAppDelegate::resend(UploadKind kind, int row, const QByteArray& name)
{
    const SlotContent& content = m_session.record().slot(kind, row);
    if (!content.isKnown() || kindBusy(kind))
        return;
    loadFiles(kind, row, {{content.words, name, content.source}});
}

void BrindleAppDelegate::loadAgain(UploadKind kind)
{
    const int row = selectedRow(table(kind));
    if (row >= 0)
        resend(kind, row, m_session.record().slot(kind, row).name);
}

void BrindleAppDelegate::renameSlot(UploadKind kind)
{
    const int row = selectedRow(table(kind));
    if (row < 0 || !m_session.record().slot(kind, row).isKnown() || kindBusy(kind))
        return;
    auto* dialog = new QInputDialog(m_window.get());
    dialog->setWindowTitle(QStringLiteral("Brindle"));
    dialog->setLabelText(tr("New name for slot %1 (its content is sent again):").arg(SlotNames::firstSlot(kind) + row));
    dialog->setTextValue(QString::fromLatin1(m_session.record().slot(kind, row).name));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QInputDialog::textValueSelected, this, [this, kind, row](const QString& typed) {
        const QString name = brindle::files::shortName(typed, kind == UploadKind::IR);
        if (name.isEmpty()) {
            setStatus(kind, tr("The name is empty: type at least one character that is not a space."), true);
            return;
        }
        resend(kind, row, name.toLatin1());
    });
    connect(dialog, &QDialog::finished, this, [this, kind] { returnFocus(table(kind)); });
    dialog->open();
}

// ---- Imports ----

void BrindleAppDelegate::openFilePanel(UploadKind kind)
{
    const bool ir = kind == UploadKind::IR;
    const QString title = ir ? tr("Load impulse responses") : tr("Load amplifier models");
    const QString filter = ir ? tr("WAV files (*.wav *.WAV *.Wav)") : tr("Amplifier models (*.amp *.AMP *.Amp)");
    const QString folder = QSettings().value(folderKey(kind), QDir::homePath()).toString();
    // Several files go into the selected slot and the ones after it.
    auto* panel = new QFileDialog(m_window.get(), title, QDir(folder).exists() ? folder : QDir::homePath(), filter);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::filesSelected, this, [this, kind](const QStringList& paths) {
        if (!paths.isEmpty())
            QSettings().setValue(folderKey(kind), QFileInfo(paths.first()).absolutePath());
        kind == UploadKind::IR ? importIrFiles(paths) : importAmpFiles(paths);
    });
    connect(panel, &QDialog::finished, this, [this, kind] { returnFocus(table(kind)); });
    panel->open();
}

void BrindleAppDelegate::importIrButtonClick()
{
    if (addIR()->isEnabled())
        openFilePanel(UploadKind::IR);
}

void BrindleAppDelegate::importAMPButtonClick()
{
    if (addAMP()->isEnabled())
        openFilePanel(UploadKind::AMP);
}

void BrindleAppDelegate::importIrFiles(const QStringList& paths)
{
    importFiles(UploadKind::IR, selectedRow(ImportIRTableV()), paths);
}

void BrindleAppDelegate::importAmpFiles(const QStringList& paths)
{
    importFiles(UploadKind::AMP, selectedRow(ImportCabTableV()), paths);
}

bool BrindleAppDelegate::kindBusy(UploadKind kind) const
{
    // A stalled kind waits for the names to be read back; IR also waits for a clearing to be checked.
    const UploadSequencer& sequencer = m_session.sequencer(kind);
    return batch(kind).isRunning() || m_restore.isRunning() || sequencer.isRunning() || sequencer.isHeld() || m_previewOpen[kindIndex(kind)]
        || (kind == UploadKind::IR && m_session.clearingRuns());
}

void BrindleAppDelegate::importFiles(UploadKind kind, int row, const QStringList& paths)
{
    if (row < 0 || paths.isEmpty() || m_unitGone || kindBusy(kind))
        return; // one upload per kind: the controls say so by being disabled
    const int fit = kSlotRows - row;
    if (paths.size() > fit) {
        const int slot = SlotNames::firstSlot(kind) + row;
        showRefusal(kind, tr("Nothing was loaded."),
                    tr("%1 files were chosen, but only %n fit(s) from slot %2 on.", nullptr, fit).arg(paths.size()).arg(slot));
        return;
    }
    // Every file is read and checked before the first frame goes out; each
    // refused one is named, with its reason.
    std::vector<PreparedFile> files;
    QStringList refusals;
    QString onlyReason;
    for (const QString& path : paths) {
        QString reason = wrongTableReason(kind, path);
        if (reason.isEmpty()) {
            PreparedFile file = prepareFile(kind, path);
            if (file.usable()) {
                files.push_back(std::move(file));
                continue;
            }
            reason = file.error;
            refusals << tr("%1: %2").arg(quoted(path), reason);
        } else {
            refusals << reason;
        }
        onlyReason = reason;
    }
    if (paths.size() == 1 && !refusals.isEmpty()) {
        showRefusal(kind, tr("Cannot load %1: nothing was loaded.").arg(quoted(paths.first())), onlyReason);
        return;
    }
    if (!refusals.isEmpty()) {
        const QString message = tr("Nothing was loaded: %n of the %1 files cannot be used.", nullptr, refusals.size()).arg(paths.size());
        showRefusal(kind, message, refusals.join(QLatin1Char('\n')));
        return;
    }
    if (showPreview()->isChecked()) {
        confirmFiles(kind, row, std::move(files));
        return;
    }
    std::vector<UploadBatch::Item> items;
    for (const PreparedFile& file : files)
        items.push_back({file.words, file.name, SlotSource::ofFile(file.path)});
    loadFiles(kind, row, std::move(items));
}

QString BrindleAppDelegate::wrongTableReason(UploadKind kind, const QString& path)
{
    const std::optional<UploadKind> named = kindOfFileName(path);
    if (!named || *named == kind)
        return {};
    return *named == UploadKind::AMP ? tr("%1 is an amp model: drop it on the AMP table.").arg(quoted(path))
                                     : tr("%1 is an impulse response: drop it on the IR table.").arg(quoted(path));
}

void BrindleAppDelegate::confirmFiles(UploadKind kind, int row, std::vector<PreparedFile> files)
{
    QList<PreviewItem> previews;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const PreparedFile& file = files[i];
        PreviewItem item;
        item.kind = kind == UploadKind::IR ? PreviewItem::Kind::Ir : PreviewItem::Kind::Amp;
        item.fileName = QFileInfo(file.path).fileName();
        item.slot = SlotNames::firstSlot(kind) + row + static_cast<int>(i);
        item.slotLabel = m_session.names().label(kind, row + static_cast<int>(i));
        item.name = QString::fromLatin1(file.name);
        item.sampleRate = file.facts.sampleRate;
        item.bitsPerSample = file.facts.bitsPerSample;
        item.channels = file.facts.channels;
        item.lengthMs = file.facts.lengthMs;
        item.conversionSummary = file.conversionSummary;
        item.channelText = file.channelText;
        item.original = file.original;
        item.points = file.words;
        item.outOfRangeSamples = file.facts.outOfRangeSamples;
        item.fileSize = file.fileSize;
        item.path = file.path;
        // A stereo IR offers channel 2 and the mix, read as channel 1 was.
        if (kind == UploadKind::IR && file.facts.channels == 2)
            for (const QZIRFile::Channel other : {QZIRFile::Channel::Second, QZIRFile::Channel::Mixed}) {
                const PreparedFile chosen = prepareFile(kind, file.path, other);
                item.otherChannels << PreviewChannel{chosen.error, chosen.conversionSummary, chosen.original, chosen.words,
                                                     chosen.facts.outOfRangeSamples, chosen.channelText};
            }
        previews << item;
    }
    auto* pane = new PreviewDialog(previews, m_window.get());
    pane->setAttribute(Qt::WA_DeleteOnClose);
    m_previewOpen[kindIndex(kind)] = true;
    updateButtons();
    connect(pane, &QDialog::finished, this, [this, kind, row, pane, files = std::move(files)](int result) {
        m_previewOpen[kindIndex(kind)] = false;
        returnFocus(table(kind));
        if (result != QDialog::Accepted || m_unitGone) {
            updateButtons();
            return;
        }
        std::vector<UploadBatch::Item> items;
        const QStringList names = pane->names();
        for (int i = 0; i < pane->count(); ++i) {
            const bool ir = kind == UploadKind::IR;
            const SlotShaping shaping{ir && pane->fade(), ir ? SlotShaping::levelName(static_cast<int>(pane->level())) : QString(),
                                      ir && pane->fit(), ir ? SlotShaping::channelName(pane->channel(i)) : QString()};
            items.push_back({ir ? pane->pointsToSend(i) : files[i].words, names.value(i).toLatin1(), SlotSource::ofFile(files[i].path, shaping)});
        }
        loadFiles(kind, row, std::move(items));
    });
    pane->open();
}

void BrindleAppDelegate::loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items)
{
    batch(kind).setVerify(true); // a batch handed over may have left it off
    batch(kind).start(row, std::move(items));
    updateButtons();
}

QString BrindleAppDelegate::busyReason(UploadKind kind) const
{
    // Said on the command line.
    const UploadSequencer& sequencer = m_session.sequencer(kind);
    const QString what = SlotNames::kindName(kind);
    if (m_previewOpen[kindIndex(kind)])
        return tr("The Brindle window's confirmation pane is open for %1 files: answer it there, then try again.").arg(what);
    if (sequencer.isRunning())
        return tr("Slot %1 is being loaded in the Brindle window: try again when it is done.").arg(SlotNames::firstSlot(kind) + sequencer.runningRow());
    if (m_restore.isRunning())
        return m_restoreOfSetup ? tr("The Brindle window is restoring a setup: try again when it is done.")
                                : tr("The Brindle window is loading slots again from its record: try again when it is done.");
    if (sequencer.isHeld())
        return tr("The Brindle window is reading the slot names again after an upload that stalled: try again in a moment.");
    if (batch(kind).isRunning())
        return tr("The Brindle window is reading the slot names back after loading: try again in a moment.");
    if (kind == UploadKind::IR && m_session.clearingRuns())
        return tr("The Brindle window is clearing IR slots: try again in a moment.");
    return {};
}

QStringList BrindleAppDelegate::unreadNames() const
{
    QStringList unread;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        if (m_namesUnread[kindIndex(kind)])
            unread << SlotNames::kindName(kind);
    return unread;
}

bool BrindleAppDelegate::loadHandedFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items, bool verify,
                                         CommandOutput& out, QObject* context)
{
    batch(kind).setVerify(verify);
    // Stop (or quitting after this slot) here ends the command's batch too.
    connect(&batch(kind), &UploadBatch::halted, context, [&out](const QList<UploadBatch::NotSent>& notSent) {
        if (!notSent.isEmpty())
            out.error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
    });
    const bool started = CommandReport::runBatch(m_session, batch(kind), row, std::move(items), out, context);
    updateButtons();
    return started;
}

QList<int> BrindleAppDelegate::clearHandedSlots(const QList<int>& rows, CommandOutput& out, QObject* context)
{
    const QList<int> sent = CommandReport::runClearings(m_session, rows, out, context);
    QStringList slotNumbers;
    for (int row : sent)
        slotNumbers << QString::number(kFirstIrSlot + row);
    if (!sent.isEmpty())
        setStatus(UploadKind::IR, tr("Clearing slot(s) %1…", nullptr, sent.size()).arg(slotNumbers.join(QStringLiteral(", "))));
    updateButtons();
    return sent;
}

bool BrindleAppDelegate::runHandedUploads(bool ofSetup, const std::function<bool(RestoreRun&)>& start, CommandOutput& out,
                                          QObject* context)
{
    if (m_restore.isRunning())
        return false; // busyReason said so before
    m_restoreOfSetup = ofSetup;
    // Stop (or quitting after this slot) here ends the command's uploads too.
    connect(&m_restore, &RestoreRun::halted, context, [&out](const QList<UploadBatch::NotSent>& notSent) {
        if (!notSent.isEmpty())
            out.error(tr("Stopped in the Brindle window. %1").arg(UploadBatch::notSentSentence(notSent)));
    });
    const bool started = start(m_restore);
    if (started && ofSetup)
        setStatusOfBoth(tr("Restoring the setup…"));
    updateButtons();
    return started;
}

QString BrindleAppDelegate::commandSocket() const
{
    return m_handed->socketPath();
}

QString BrindleAppDelegate::batchCount(int position, int count)
{
    return count > 1 ? tr(" (%1 of %2)").arg(position).arg(count) : QString();
}

void BrindleAppDelegate::uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name)
{
    const UploadBatch& running = m_restore.isRunning() ? m_restore.batch(kind) : batch(kind);
    QString text = tr("Loading %1 into slot %2: %3 of %4").arg(name).arg(slot).arg(step).arg(steps) +
                   batchCount(running.positionOf(slot), running.count());
    if (m_quitting)
        text += tr(". Brindle quits once it is loaded.");
    else if (running.stopRequested() && !running.itemsAfterRunning().isEmpty())
        text += tr(". Stopping after this slot.");
    setStatus(kind, running.sameNameWarning().isEmpty() ? text : running.sameNameWarning() + u' ' + text, !running.sameNameWarning().isEmpty());
    if (step == 1)
        updateButtons(); // a batch's last file: nothing is left to stop
}

void BrindleAppDelegate::uploadStopped(UploadKind kind, int slot, int notSent)
{
    QString sentence = tr("Slot %1 was not loaded: the unit stopped answering, and the slot may hold part of the new data. Load the file again.").arg(slot);
    if (notSent > 0)
        sentence += u' ' + CommandReport::filesNotSent(notSent);
    setStatus(kind, sentence, true);
    updateButtons();
}

void BrindleAppDelegate::batchEnded(UploadKind kind, const UploadBatch::Outcome& outcome)
{
    updateButtons();
    if (!outcome.unread.isEmpty() && outcome.unread.contains(SlotNames::kindName(kind))
        && outcome.stalledSlot < 0) {
        showUnreadNames(kind);
        return;
    }
    QStringList lines;
    for (const auto& mismatch : outcome.mismatched)
        lines << UploadBatch::mismatchSentence(mismatch);
    if (!lines.isEmpty())
        setStatus(kind, lines.join(QLatin1Char(' ')), true);
}

void BrindleAppDelegate::showUnreadNames(UploadKind kind, const QString& more)
{
    m_namesUnread[kindIndex(kind)] = true;
    const QString unread = tr("The %1 slot names could not be read from the unit. Unplug the unit and connect it again to read them.")
                               .arg(SlotNames::kindName(kind));
    setStatus(kind, more.isEmpty() ? unread : unread + QLatin1Char(' ') + more, true);
}

void BrindleAppDelegate::namesArrived(UploadKind kind)
{
    // Names that come late are the unit's word: the warning that they could not be read goes.
    bool& unread = m_namesUnread[kindIndex(kind)];
    if (!unread || !m_ready)
        return;
    unread = false;
    setStatus(kind, tr("The %1 slot names have been read.").arg(SlotNames::kindName(kind)));
}

// ---- IR slot clearing ----

void BrindleAppDelegate::deleteCAB()
{
    const int row = selectedRow(ImportIRTableV());
    if (row < 0 || !deleteIR()->isEnabled())
        return;
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(tr("Do you confirm deletion?"));
    box->setInformativeText(tr("Slot %1 holds “%2”; it will be cleared.").arg(kFirstIrSlot + row).arg(IRName(row)));
    QPushButton* deleteButton = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    box->setDefaultButton(cancelButton);
    box->setEscapeButton(cancelButton);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box, deleteButton] {
        confirmDeletion(box->clickedButton() == deleteButton);
        returnFocus(ImportIRTableV());
    });
    box->open();
}

void BrindleAppDelegate::confirmDeletion(bool confirmed)
{
    if (!confirmed) {
        qCInfo(unitLog, "2");
        return;
    }
    const int row = selectedRow(ImportIRTableV());
    if (row < 0)
        return;
    // Cleared is said once the unit's names say so.
    if (m_session.clearIrSlot(row))
        setStatus(UploadKind::IR, tr("Clearing slot %1…").arg(kFirstIrSlot + row));
    updateButtons();
}

void BrindleAppDelegate::clearingsChecked(const QList<int>& cleared, const QList<int>& notCleared, const QStringList& unread)
{
    updateButtons();
    if (unread.contains(SlotNames::kindName(UploadKind::IR))) {
        setStatus(UploadKind::IR, tr("The clearing was sent, but the IR slot names could not be read back to check it. "
                                     "Unplug the unit and connect it again to read them."), true);
        m_namesUnread[kindIndex(UploadKind::IR)] = true;
        return;
    }
    QStringList lines;
    for (int slot : cleared)
        lines << tr("Slot %1 cleared").arg(slot);
    for (int slot : notCleared)
        lines << tr("Slot %1 was sent a clearing, but the unit still reads it as “%2”.")
                     .arg(slot).arg(m_session.names().reportedLabel(UploadKind::IR, slot - kFirstIrSlot));
    setStatus(UploadKind::IR, lines.join(QLatin1Char(' ')), !notCleared.isEmpty());
}
