/*
 * Takes files for IR or amp slots from a file panel or a caller's list of paths and turns them
 * into one upload batch. The paths go through importFiles, which checks the row, the room left and
 * each file, and refuses the whole set if one file fails. What passes goes either straight to
 * loadFiles or first to a preview pane, whose answer is built into the batch items. Both routes
 * end in the window's UnitWork, which allows one piece of work per kind; the pane holds a
 * reservation on its kind until it closes.
 */
#include "ImportActions.h"

#include "ShownText.h"

#include <memory>

#include "BrindleAppDelegate.h"
#include "PreparedFile.h"
#include "PreviewDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

namespace {

// These keys are where each kind's last folder is stored, so renaming one forgets the folder the
// user had.
QString folderKey(UploadKind kind)
{
    return kind == UploadKind::IR ? QStringLiteral("folders/ir") : QStringLiteral("folders/amp");
}

// Gives the file name without its folder, in quotation marks, for use inside messages.
QString quoted(const QString& path)
{
    return QStringLiteral("“%1”").arg(brindle::core::shownText(QFileInfo(path).fileName()));
}

} // namespace

// Returns as soon as the panel is open; the files arrive later through filesSelected. The panel
// deletes itself on closing, so no pointer to it may be kept.
void ImportActions::openFilePanel(UploadKind kind)
{
    const bool ir = kind == UploadKind::IR;
    const QString title = ir ? BrindleAppDelegate::tr("Load impulse responses") : BrindleAppDelegate::tr("Load amplifier models");
    const QString filter = ir ? BrindleAppDelegate::tr("WAV files (*.wav *.WAV *.Wav)") : BrindleAppDelegate::tr("Amplifier models (*.amp *.AMP *.Amp)");
    // The home folder stands in both when nothing is remembered and when the remembered folder no
    // longer exists, for example on a drive that was unplugged.
    const QString folder = QSettings().value(folderKey(kind), QDir::homePath()).toString();
    // Several files go into the selected slot and the ones after it.
    auto* panel = new QFileDialog(m_app.window(), title, QDir(folder).exists() ? folder : QDir::homePath(), filter);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    connect(panel, &QFileDialog::filesSelected, this, [this, kind](const QStringList& paths) {
        if (!paths.isEmpty())
            QSettings().setValue(folderKey(kind), QFileInfo(paths.first()).absolutePath());
        kind == UploadKind::IR ? importIrFiles(paths) : importAmpFiles(paths);
    });
    // finished comes on cancel as well as on a choice, so the keyboard focus returns to the table
    // either way.
    connect(panel, &QDialog::finished, this, [this, kind] { m_app.returnFocus(m_app.table(kind)); });
    panel->open();
}

// The enabled state is asked again here because a slot can also be called directly, without a
// click on the button.
void ImportActions::importIrButtonClick()
{
    if (m_app.addIR()->isEnabled())
        openFilePanel(UploadKind::IR);
}

void ImportActions::importAMPButtonClick()
{
    if (m_app.addAMP()->isEnabled())
        openFilePanel(UploadKind::AMP);
}

// The row is read when the files arrive, not when the panel was opened, so a selection changed in
// between counts. A negative row is turned away in importFiles.
void ImportActions::importIrFiles(const QStringList& paths)
{
    importFiles(UploadKind::IR, m_app.selectedRow(m_app.ImportIRTableV()), paths);
}

void ImportActions::importAmpFiles(const QStringList& paths)
{
    importFiles(UploadKind::AMP, m_app.selectedRow(m_app.ImportCabTableV()), paths);
}

// All or nothing: either every path passes and is handed on in the given order, or no slot is
// touched and the user is told why. Paths map to rows one by one, the first to `row`, the next to
// `row` + 1.
void ImportActions::importFiles(UploadKind kind, int row, const QStringList& paths)
{
    if (row < 0 || paths.isEmpty() || m_app.m_unitGone || !m_app.m_work.isFree(kind))
        return; // one upload per kind: the controls say so by being disabled
    // Rows count from 0, so row 0 leaves room for kSlotRows files and the last row for one.
    const int fit = BrindleAppDelegate::kSlotRows - row;
    if (paths.size() > fit) {
        // Messages use the slot's number on the unit, which is the kind's first slot plus the row.
        const int slot = SlotNames::firstSlot(kind) + row;
        m_app.showRefusal(kind, BrindleAppDelegate::tr("Nothing was loaded."),
                    BrindleAppDelegate::tr("%1 files were chosen, but only %n fit(s) from slot %2 on.", nullptr, fit).arg(paths.size()).arg(slot));
        return;
    }
    // Every file is read and checked before the first frame goes out; each
    // refused one is named, with its reason.
    std::vector<PreparedFile> files;
    QStringList refusals;
    QString onlyReason;
    for (const QString& path : paths) {
        // The file's kind is checked first, so a file meant for the other table is turned away
        // without being read.
        QString reason = wrongTableReason(kind, path);
        if (reason.isEmpty()) {
            PreparedFile file = prepareFile(kind, path);
            if (file.usable()) {
                files.push_back(std::move(file));
                continue;
            }
            reason = file.error;
            // An error from prepareFile gets the file's name put in front; a wrong-table reason
            // already contains it and is added as it stands.
            refusals << BrindleAppDelegate::tr("%1: %2").arg(quoted(path), reason);
        } else {
            refusals << reason;
        }
        // Read only when a single path was given, where it is that file's reason.
        onlyReason = reason;
    }
    // One refused file gets its name in the headline and the bare reason below, instead of a count
    // such as 1 of 1.
    if (paths.size() == 1 && !refusals.isEmpty()) {
        m_app.showRefusal(kind, BrindleAppDelegate::tr("Cannot load %1: nothing was loaded.").arg(quoted(paths.first())), onlyReason);
        return;
    }
    // With 5 files of which 2 are refused, the headline says 2 of the 5 and the detail has one
    // line for each of the 2; the 3 good files are not loaded either.
    if (!refusals.isEmpty()) {
        const QString message = BrindleAppDelegate::tr("Nothing was loaded: %n of the %1 files cannot be used.", nullptr, refusals.size()).arg(paths.size());
        m_app.showRefusal(kind, message, refusals.join(QLatin1Char('\n')));
        return;
    }
    if (m_app.showPreview()->isChecked()) {
        confirmFiles(kind, row, std::move(files));
        return;
    }
    std::vector<UploadBatch::Item> items;
    for (const PreparedFile& file : files)
        items.push_back({file.words, file.name, SlotSource::ofFile(file.path)});
    loadFiles(kind, row, std::move(items));
}

// A name that kindOfFileName cannot place is let through, so that prepareFile decides on it.
QString ImportActions::wrongTableReason(UploadKind kind, const QString& path)
{
    const std::optional<UploadKind> named = kindOfFileName(path);
    if (!named || *named == kind)
        return {};
    return *named == UploadKind::AMP ? BrindleAppDelegate::tr("%1 is an amp model: drop it on the AMP table.").arg(quoted(path))
                                     : BrindleAppDelegate::tr("%1 is an impulse response: drop it on the IR table.").arg(quoted(path));
}

// Builds one preview per file, in batch order, and returns with the pane open. The upload starts
// from the pane's finished signal.
void ImportActions::confirmFiles(UploadKind kind, int row, std::vector<PreparedFile> files)
{
    QList<PreviewItem> previews;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const PreparedFile& file = files[i];
        PreviewItem item;
        item.kind = kind == UploadKind::IR ? PreviewItem::Kind::Ir : PreviewItem::Kind::Amp;
        item.fileName = QFileInfo(file.path).fileName();
        // File i goes to row + i, so from row 3 the third file (i = 2) is shown for row 5. The
        // same offset is used for the label and the present content.
        item.slot = SlotNames::firstSlot(kind) + row + static_cast<int>(i);
        item.slotLabel = m_app.m_session.names().label(kind, row + static_cast<int>(i));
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
        if (const SlotContent& now = m_app.m_session.record().slot(kind, row + static_cast<int>(i));
            kind == UploadKind::IR && now.isKnown())
            item.slotNow = now.words;
        // A stereo IR offers channel 2 and the mix, read as channel 1 was.
        if (kind == UploadKind::IR && file.facts.channels == 2)
            for (const QZIRFile::Channel other : {QZIRFile::Channel::Second, QZIRFile::Channel::Mixed}) {
                // The file is read once more for each other channel choice. A choice that fails
                // carries its own error into the pane and does not refuse the file.
                const PreparedFile chosen = prepareFile(kind, file.path, other);
                item.otherChannels << PreviewChannel{chosen.error, chosen.conversionSummary, chosen.original, chosen.words,
                                                     chosen.facts.outOfRangeSamples, chosen.channelText};
            }
        previews << item;
    }
    auto* pane = new PreviewDialog(previews, m_app.window());
    pane->setAttribute(Qt::WA_DeleteOnClose);
    // While the pane is open, nothing else loads into its kind.
    auto held = std::make_shared<UnitWork::Reservation>(m_app.m_work.reserve(
        {kind}, BrindleAppDelegate::tr("The Brindle window's confirmation pane is open for %1 files: answer it there, then try again.")
                    .arg(SlotNames::kindName(kind))));
    // The lambda owns the prepared files and a share of the reservation, so both live until the
    // pane is done.
    connect(pane, &QDialog::finished, this, [this, kind, row, pane, held, files = std::move(files)](int result) {
        // Must come before loadFiles: the pane's own hold would otherwise still be on the kind
        // when the batch asks for it.
        held->release();
        m_app.returnFocus(m_app.table(kind));
        // The unit can be removed while the user is deciding, so accepting is not enough by
        // itself.
        if (result != QDialog::Accepted || m_app.m_unitGone) {
            m_app.updateButtons();
            return;
        }
        std::vector<UploadBatch::Item> items;
        const QStringList names = pane->names();
        for (int i = 0; i < pane->count(); ++i) {
            const bool ir = kind == UploadKind::IR;
            // Fade, level, fit and channel are choices for IRs; an amp model records false and
            // empty texts, whatever the pane returns.
            const SlotShaping shaping{ir && pane->fade(), ir ? SlotShaping::levelName(static_cast<int>(pane->level())) : QString(),
                                      ir && pane->fit(), ir ? SlotShaping::channelName(pane->channel(i)) : QString()};
            // IR points come from the pane, with its choices applied; amp words go out as
            // prepared. names.value(i) gives an empty name if the pane returns fewer names than
            // files.
            items.push_back({ir ? pane->pointsToSend(i) : files[i].words, names.value(i).toLatin1(), SlotSource::ofFile(files[i].path, shaping)});
        }
        loadFiles(kind, row, std::move(items));
    });
    pane->open();
}

// Hands the batch to the work's run. If it does not start and the session has a reason about its
// record, that reason goes to the status line; otherwise nothing is said here.
void ImportActions::loadFiles(UploadKind kind, int row, std::vector<UploadBatch::Item> items)
{
    if (!m_app.m_work.startBatch(kind, row, std::move(items), true) && !m_app.m_session.recordRefusal().isEmpty())
        m_app.setStatus(kind, m_app.m_session.recordRefusal(), true);
}

