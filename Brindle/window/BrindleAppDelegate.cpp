#include "BrindleAppDelegate.h"

#include "LoadDataWindowController.h"
#include "ProcessExit.h"
#include "PreparedFile.h"
#include "PreviewDialog.h"
#include "SlotTableModel.h"
#include "UdevRule.h"
#include "UnitLog.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

namespace {

const QString kNoDeviceText = QStringLiteral("No device connected. Please connected your Oblen");

const QString kPreviewKey = QStringLiteral("preview/show");

int kindIndex(UploadKind kind)
{
    return kind == UploadKind::IR ? 0 : 1;
}

QString folderKey(UploadKind kind)
{
    return kind == UploadKind::IR ? QStringLiteral("folders/ir") : QStringLiteral("folders/amp");
}

} // namespace

BrindleAppDelegate::BrindleAppDelegate(QObject* parent)
    : QObject(parent), m_window(std::make_unique<QMainWindow>()), m_ui(std::make_unique<Ui::MainWindow>())
{
    m_ui->setupUi(m_window.get());
    setUpWindow();

    connect(&m_session, &UnitSession::unitMissing, this, &BrindleAppDelegate::unitMissing);
    connect(&m_session, &UnitSession::loadingStarted, this, &BrindleAppDelegate::showLoadingWindow);
    connect(&m_session, &UnitSession::progressChanged, this, &BrindleAppDelegate::progressChanged);
    connect(&m_session, &UnitSession::ready, this, &BrindleAppDelegate::startupFinished);
    connect(&m_session, &UnitSession::unitRemoved, this, &BrindleAppDelegate::unitRemoved);
    connect(&m_session, &UnitSession::labelsChanged, this, [this](UploadKind kind) { model(kind)->reloadData(); });
    connect(&m_session, &UnitSession::uploadProgress, this, &BrindleAppDelegate::uploadProgress);
    for (UploadBatch* each : {&m_irBatch, &m_ampBatch}) {
        const UploadKind kind = each == &m_irBatch ? UploadKind::IR : UploadKind::AMP;
        connect(each, &UploadBatch::itemLoaded, this, [this, kind](int slot, const QString&, int position, int count) {
            setStatus(tr("Slot %1 loaded").arg(slot) + batchCount(position, count));
        });
        connect(each, &UploadBatch::stopped, this, [this](int slot, const QString&, int notSent) { uploadStopped(slot, notSent); });
        connect(each, &UploadBatch::finished, this, &BrindleAppDelegate::updateButtons);
    }
}

BrindleAppDelegate::~BrindleAppDelegate()
{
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

    m_irModel = new SlotTableModel(ImportIRTableV()->property("tag").toInt(), [this](int row) { return IRName(row); }, this);
    m_ampModel = new SlotTableModel(ImportCabTableV()->property("tag").toInt(), [this](int row) { return AMPName(row); }, this);
    setUpTable(ImportIRTableV(), m_irModel);
    setUpTable(ImportCabTableV(), m_ampModel);
    m_ui->irHeading->setBuddy(ImportIRTableV());
    m_ui->ampHeading->setBuddy(ImportCabTableV());
    // The status line's text is what a screen reader reads; "Status" says what it is.
    statusLine()->setAccessibleDescription(tr("Status"));

    connect(addIR(), &QPushButton::clicked, this, &BrindleAppDelegate::importIrButtonClick);
    connect(deleteIR(), &QPushButton::clicked, this, &BrindleAppDelegate::deleteCAB);
    connect(addAMP(), &QPushButton::clicked, this, &BrindleAppDelegate::importAMPButtonClick);
    for (QPushButton* button : {addIR(), deleteIR(), addAMP()})
        button->setAutoDefault(true); // Enter on a focused button presses it, like Space
    setUpKeyboard();
    showPreview()->setChecked(QSettings().value(kPreviewKey, true).toBool());
    connect(showPreview(), &QCheckBox::toggled, this, [](bool on) { QSettings().setValue(kPreviewKey, on); });
    updateButtons();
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
    table->setMinimumWidth(table->fontMetrics().horizontalAdvance(QStringLiteral("00.WWWWWWWWWW (loading…)")) + 20);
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
QLabel* BrindleAppDelegate::statusLine() const { return m_ui->statusLine; }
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
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        QTableView* view = table(kind);
        if (watched == view && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                kind == UploadKind::IR ? importIrButtonClick() : importAMPButtonClick();
                return true;
            }
            if (key == Qt::Key_Delete && kind == UploadKind::IR) {
                deleteCAB();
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
    setStatus(tr("Looking for the unit…"));
    m_session.start();
}

void BrindleAppDelegate::unitMissing(const QString& openFailure)
{
    if (openFailure.isEmpty()) {
        showUnitAlert(kNoDeviceText,
                      tr("Connect the unit with its USB cable; Brindle will continue when it is found."),
                      QStringLiteral("exit"));
        return;
    }
    showUnitAlert(QStringLiteral("The unit is connected, but Brindle may not open it."),
                  openFailure.left(1).toUpper() + openFailure.mid(1) + QStringLiteral(".\n\n") + permissionAdvice(),
                  QStringLiteral("exit"));
}

void BrindleAppDelegate::showLoadingWindow()
{
    // A unit that arrived late takes the place of the missing-unit alert.
    dismissUnitAlert();
    setStatus(tr("Reading the slot names…"));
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
    if (unread.isEmpty()) {
        setStatus(tr("Ready. Choose a slot, then load a file into it."));
    } else {
        const QString which = unread.size() == 2 ? tr("The IR and AMP slot names") : tr("The %1 slot names").arg(unread.first());
        setStatus(tr("%1 could not be read from the unit. Unplug the unit and connect it again to read them.").arg(which), true);
    }
    emit ready();
}

void BrindleAppDelegate::exit()
{
    exitProcess();
}

// ---- Alerts ----

void BrindleAppDelegate::unitRemoved(const QList<int>& cutOff)
{
    m_unitGone = true;
    // A modal loading window would stand in front of the alert.
    if (m_loadWindow && m_loadWindow->isVisible())
        m_loadWindow->hide();
    QStringList lines;
    for (int slot : cutOff)
        lines << tr("Slot %1 was not loaded.").arg(slot);
    showUnitAlert(kNoDeviceText, lines.join(QLatin1Char('\n')), QStringLiteral("Exit"));
}

void BrindleAppDelegate::showUnitAlert(const QString& message, const QString& informative, const QString& button)
{
    if (m_unitAlert) // the first alert wins; both end the program
        return;
    m_ready = false;
    updateButtons();
    setStatus(tr("The unit is not available."), true);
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
}

void BrindleAppDelegate::showRefusal(const QString& path, const QString& reason)
{
    auto* box = new QMessageBox(m_window.get());
    box->setIcon(QMessageBox::Critical);
    box->setWindowTitle(QStringLiteral("Brindle"));
    box->setText(path.isEmpty() ? tr("Cannot load these files") : tr("Cannot load “%1”").arg(QFileInfo(path).fileName()));
    box->setInformativeText(reason);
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

void BrindleAppDelegate::setStatus(const QString& text, bool warning)
{
    statusLine()->setText(warning ? QStringLiteral("⚠ ") + text : text);
    statusLine()->setStyleSheet(warning ? QStringLiteral("color: #9a3d00; font-weight: bold;") : QString());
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
    addIR()->setEnabled(m_ready && irRow && irFree);
    deleteIR()->setEnabled(m_ready && irRow && irFree);
    addAMP()->setEnabled(m_ready && ampRow && ampFree);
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
    return batch(kind).isRunning() || m_session.sequencer(kind).isRunning() || m_previewOpen[kindIndex(kind)];
}

void BrindleAppDelegate::importFiles(UploadKind kind, int row, const QStringList& paths)
{
    if (row < 0 || paths.isEmpty() || m_unitGone || kindBusy(kind))
        return; // one upload per kind: the controls say so by being disabled
    const int fit = kSlotRows - row;
    if (paths.size() > fit) {
        const int slot = SlotNames::firstSlot(kind) + row;
        showRefusal(QString(), tr("%1 files were chosen, but only %2 fit from slot %3 on. Nothing was sent.")
                                   .arg(paths.size()).arg(fit).arg(slot));
        return;
    }
    // Every file is read and checked before the first frame goes out.
    std::vector<PreparedFile> files;
    for (const QString& path : paths) {
        PreparedFile file = prepareFile(kind, path);
        if (!file.usable()) {
            showRefusal(path, file.error);
            return;
        }
        files.push_back(std::move(file));
    }
    if (showPreview()->isChecked()) {
        confirmFiles(kind, row, std::move(files));
        return;
    }
    std::vector<UploadBatch::Item> items;
    for (const PreparedFile& file : files)
        items.push_back({file.words, file.name});
    loadFiles(kind, row, std::move(items));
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
        item.original = file.original;
        item.points = file.words;
        item.fileSize = file.fileSize;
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
            items.push_back({ir ? pane->pointsToSend(i) : files[i].words, names.value(i).toLatin1()});
        }
        loadFiles(kind, row, std::move(items));
    });
    pane->open();
}

void BrindleAppDelegate::loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items)
{
    batch(kind).start(row, std::move(items));
    updateButtons();
}

QString BrindleAppDelegate::batchCount(int position, int count)
{
    return count > 1 ? tr(" (%1 of %2)").arg(position).arg(count) : QString();
}

void BrindleAppDelegate::uploadProgress(UploadKind kind, int slot, int step, int steps, const QString& name)
{
    const UploadBatch& running = batch(kind);
    setStatus(tr("Loading %1 into slot %2: %3 of %4").arg(name).arg(slot).arg(step).arg(steps) +
              batchCount(running.positionOf(slot), running.count()));
}

void BrindleAppDelegate::uploadStopped(int slot, int notSent)
{
    QString rest;
    if (notSent > 0)
        rest = notSent == 1 ? tr(" The file after it was not sent.") : tr(" The %1 files after it were not sent.").arg(notSent);
    setStatus(tr("Slot %1 was not loaded: the unit stopped answering. Load the file again.").arg(slot) + rest, true);
    updateButtons();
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
    box->setText(QStringLiteral("Do you confirm deletion?"));
    box->setInformativeText(tr("Slot %1 holds “%2”; it will be cleared.").arg(kFirstIrSlot + row).arg(IRName(row)));
    QPushButton* deleteButton = box->addButton(QStringLiteral("delete"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box->addButton(QStringLiteral("cancel"), QMessageBox::RejectRole);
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
    if (m_session.clearIrSlot(row))
        setStatus(tr("Slot %1 cleared").arg(kFirstIrSlot + row));
}
