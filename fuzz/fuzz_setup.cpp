// Reading a setup file (readSetup) and planning its restore: the input is a
// whole setup archive or its manifest (see SetupFuzzInput.h). However the
// archive and its manifest go, a refusal says why in one line, and a setup
// taken holds only what may be sent: slots of the unit, each once, IR first
// and in slot order; held slots with a name the slot-name rules make
// unchanged and, for IR, 24-bit words; originals that a held slot names.
// Its restore plan has a step for each of its slots, loads every held slot
// when asked to load all, and its lines show no control character.
#include "RestorePlan.h"
#include "SetupFuzzInput.h"
#include "ShownText.h"

#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <unistd.h>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool plainLine(const QString& text)
{
    return text == brindle::core::shownText(text);
}

const QString& scratchPath()
{
    static const QString path = QStringLiteral("/dev/shm/brindle-fuzz-setup-%1.brindle").arg(getpid());
    return path;
}

bool writeWhole(const QByteArray& bytes)
{
    QFile file(scratchPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// `members` as one archive (false when libzip refuses one, a name given twice say).
bool writeArchive(const setupinput::Members& members)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(scratchPath()).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const auto& [name, bytes] : members) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// The manifest and the route's sound data members, as one archive.
bool writeWithManifest(const QByteArray& manifest)
{
    setupinput::Members members = setupinput::dataMembers();
    members.prepend({QStringLiteral("manifest.json"), manifest});
    return writeArchive(members);
}

bool writeInput(std::uint8_t options, const QByteArray& rest)
{
    if (options & setupinput::kMembersRoute)
        return writeArchive(setupinput::members(rest));
    if (options & setupinput::kManifestRoute)
        return writeWithManifest(rest);
    return writeWhole(rest);
}

void checkSetup(const Setup& setup)
{
    for (qsizetype i = 0; i < setup.entries.size(); ++i) {
        const SetupSlot& slot = setup.entries[i];
        require(slot.row() >= 0 && slot.row() < SlotNames::kRows);
        if (i > 0) {
            const SetupSlot& before = setup.entries[i - 1];
            require(before.kind == slot.kind ? before.slot < slot.slot : before.kind == UploadKind::IR);
        }
        if (!slot.held)
            continue;
        require(SlotNames::acceptableName(slot.kind, QString::fromLatin1(slot.name)));
        require(slot.kind == UploadKind::AMP || UploadSequencer::irWordsFit(slot.words));
    }
    for (const QString& original : setup.originals)
        require(std::any_of(setup.entries.begin(), setup.entries.end(),
                            [&](const SetupSlot& s) { return s.held && s.sourceFile == original; }));
}

void checkPlan(const Setup& setup, std::uint8_t options)
{
    SlotRecord record;
    UnitLabels labels;
    for (const SetupSlot& slot : setup.entries) {
        if (!slot.held || !(options & setupinput::kLabelsAgree))
            continue;
        record.recordUpload(slot.kind, slot.row(), slot.recordSource(), slot.words, slot.name);
        (slot.kind == UploadKind::IR ? labels.ir : labels.amp)[static_cast<std::size_t>(slot.row())] = slot.restoredLabel();
    }
    // A plan skips a slot only when asked to load the changed ones alone.
    const bool changedOnly = !(options & setupinput::kLoadAll);
    const RestorePlan plan = planRestore(setup, record, labels, changedOnly);
    require(plan.steps.size() == setup.entries.size());
    for (qsizetype i = 0; i < plan.steps.size(); ++i) {
        const RestoreStep& step = plan.steps[i];
        const SetupSlot& slot = setup.entries[i];
        require(step.kind == slot.kind && step.slot == slot.slot);
        require((step.action == RestoreStep::Action::NotHeld) == !slot.held);
        require(changedOnly || step.action != RestoreStep::Action::Skip);
        require(plainLine(step.line()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SlotRecord::setPersistent(false);
    if (size < 1)
        return 0;
    const std::uint8_t options = data[0];
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (!writeInput(options, rest))
        return 0;
    QString error;
    const std::optional<Setup> setup = readSetup(scratchPath(), &error);
    QFile::remove(scratchPath());
    if (!setup) {
        require(!error.isEmpty() && plainLine(error));
        return 0;
    }
    checkSetup(*setup);
    checkPlan(*setup, options);
    return 0;
}
