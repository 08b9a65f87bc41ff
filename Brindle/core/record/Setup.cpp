/*
 * Turns this computer's record of the unit into a setup file and reads such a file back. Saving
 * goes from setupFromRecord() and originalsOf() to writeSetup(), which builds a zip of a JSON
 * manifest, a small data member per held slot and the original files. Reading goes the other way:
 * readSetupSlots() checks names, manifest, hashes and data, then checkSetupOriginals() hashes the
 * originals. Both directions share irMemberBytes(), ampMemberBytes() and dataMember(), so changing
 * one of these changes which files are accepted. The first thing wrong refuses the whole setup,
 * with a sentence saying why.
 */
#include "Setup.h"

#include "AMPFile.h"
#include "FileWrite.h"
#include "QZIRFile.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QHash>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <memory>

// The sentences of setups, translated under a context of their own.
struct SetupText {
    // Gives the struct a static tr() without making it a QObject. The struct's name is the
    // translation context, so renaming it would orphan the existing translations.
    Q_DECLARE_TR_FUNCTIONS(SetupText)
};

namespace {

const QString kManifest = QStringLiteral("manifest.json");
const QString kOriginalsFolder = QStringLiteral("originals/");

// The most a member can need: anything larger is refused before it is read.
constexpr qint64 kManifestBound = 1024 * 1024;          // 20 slots of text fit many times
// The sizes follow from the writers below: 44 header bytes + 3 * 512 = 1580 for an IR, 4 * 512 + 4
// checksum bytes + 3 version characters = 2055 for a model.
constexpr qint64 kDataBound = 4096;                     // an IR member is 1580 bytes, an AMP member 2055
constexpr qint64 kOriginalBound = 256 * 1024 * 1024;    // as large as the readers open
// One manifest, then for each slot of both kinds one data member and at most one original: 1 + 20
// + 20 = 41 for 20 slots.
constexpr zip_int64_t kMaxMembers = 1 + 2 * SlotNames::kRows * 2;

// Appends the low `bytes` bytes of the value, lowest first, whatever the machine's own byte order:
// 1572 (0x624) in 4 bytes becomes 24 06 00 00. Higher bytes are dropped without notice.
void putLe(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Gives lowercase hex digits. The digests are compared as text, so one written in capitals would
// not match.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A file name an archive member may carry: one plain name, no folder, no "..".
bool plainFileName(const QString& name)
{
    // Two dots in a row are refused anywhere, so a harmless "a..wav" cannot be kept either.
    // writeSetup() and the reader share this test, so an original that was written under its name
    // is also accepted by name.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The slot a data member's name gives, if it is one this format writes.
std::optional<std::pair<UploadKind, int>> dataMemberSlot(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(ir|amp)/([0-9]{2})\\.(wav|amp)$"));
    const auto match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const UploadKind kind = match.captured(1) == QLatin1String("ir") ? UploadKind::IR : UploadKind::AMP;
    // The pattern alone would let "ir/27.amp" through; the folder and the extension must tell the
    // same kind.
    if (match.captured(3) != (kind == UploadKind::IR ? QLatin1String("wav") : QLatin1String("amp")))
        return std::nullopt;
    const int slot = match.captured(2).toInt();
    const int first = SlotNames::firstSlot(kind);
    if (slot < first || slot >= first + SlotNames::kRows)
        return std::nullopt;
    return std::pair{kind, slot};
}

// The list of everything an archive may contain: the manifest, data members within the slot ranges
// and plain names under originals/. A new sort of member has to be added here, or readSetupSlots()
// refuses the file that holds it.
bool memberNameWritten(const QString& name)
{
    if (name == kManifest || dataMemberSlot(name))
        return true;
    return name.startsWith(kOriginalsFolder) && plainFileName(name.mid(kOriginalsFolder.size()));
}

struct ZipCloser {
    // Closes without writing anything back, which suits the archives held this way: they are
    // opened for reading only. writeSetup() needs zip_close() instead and handles its archive by
    // hand.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString zipReason(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied out before zip_error_fini(), which may free it.
    const QString reason = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    // The first letter is lowered because the reason lands in the middle of a sentence, after a
    // colon or in brackets.
    return reason.left(1).toLower() + reason.mid(1);
}

// A JSON value as the manifest gives it ("27.0000000001", "\"27\"", "null"),
// fit to show in a sentence.
QString jsonText(const QJsonValue& value)
{
    // QJsonDocument takes only an array or an object at the top, so the value is wrapped in an
    // array and the two brackets are cut off again: ["27"] gives "27" with its quotes. The text is
    // cut at 40 characters, so a huge value cannot fill the message.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return brindle::core::shownText(QString::fromUtf8(array.mid(1, array.size() - 2)).left(40));
}

// A JSON number that is a whole number, and the number.
std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    // toInteger() gives 0 for a number with a fraction, so 27.5 is compared with 0 and refused,
    // while 27.0 equals 27 and passes.
    if (!value.isDouble() || value.toDouble() != static_cast<double>(value.toInteger()))
        return std::nullopt;
    return value.toInteger();
}

QString archiveReason(zip_t* archive)
{
    const QString reason = QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
    return reason.left(1).toLower() + reason.mid(1);
}

// Reads a member into memory, or (with `hash` set) only through the hash:
// never more than `bound` bytes. The member's own size is checked first and
// the bytes read are counted, so a member whose directory entry lies is
// still cut off at the bound.
enum class MemberRead { Ok, Missing, TooLarge, Damaged };
// Either `bytes` or `hash` must be given; with a hash, `bytes` is not touched and may be null.
// `reason` is filled only for Damaged. After any result but Ok, `bytes` may hold the first part of
// the member and must not be used.
MemberRead readMember(zip_t* archive, const QString& name, qint64 bound, QByteArray* bytes,
                      QCryptographicHash* hash, QString* reason)
{
    const QByteArray encoded = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, encoded.constData(), 0, &stat) != 0)
        return MemberRead::Missing;
    // The archive's directory may leave the size out, and then only the running total below keeps
    // the bound.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > static_cast<zip_uint64_t>(bound))
        return MemberRead::TooLarge;
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen(archive, encoded.constData(), 0));
    if (!file) {
        *reason = archiveReason(archive);
        return MemberRead::Damaged;
    }
    // A fixed buffer keeps memory use small when a large original is only hashed.
    char buffer[64 * 1024];
    qint64 total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
        // An error can come after many good reads, for instance when the checksum at the member's
        // end does not match.
        if (n < 0) {
            *reason = QString::fromUtf8(zip_error_strerror(zip_file_get_error(file.get())));
            *reason = reason->left(1).toLower() + reason->mid(1);
            return MemberRead::Damaged;
        }
        if (n == 0)
            break;
        total += n;
        // Tested before the chunk is stored, so `bytes` does not grow past the bound.
        if (total > bound)
            return MemberRead::TooLarge;
        if (hash)
            hash->addData(QByteArrayView(buffer, static_cast<qsizetype>(n)));
        else
            bytes->append(buffer, static_cast<qsizetype>(n));
    }
    return MemberRead::Ok;
}

// The words a data member holds, when the member is exactly what this
// format writes for them (so that a restore sends what was first sent).
std::optional<UploadSequencer::Words> wordsOfMember(UploadKind kind, const QString& member, const QByteArray& bytes,
                                                     QString* reason)
{
    UploadSequencer::Words words{};
    if (kind == UploadKind::IR) {
        QZIRFile reader;
        if (!reader.OpenFileData(bytes, member) || !reader.GetIRDataBuffer(words.data())) {
            *reason = reader.errorString();
            return std::nullopt;
        }
        // Writing the words again and comparing every byte is stricter than the reader: a WAV with
        // an extra chunk, or with another sample format the reader can convert, gives words but
        // not the same bytes.
        if (irMemberBytes(words) != bytes) {
            *reason = SetupText::tr("It is not the 24-bit mono 44100 Hz file of 512 points that a setup holds.");
            return std::nullopt;
        }
    } else {
        AMPFile reader;
        if (!reader.OpenFileData(bytes, member)) {
            *reason = reader.errorString();
            return std::nullopt;
        }
        reader.GetBuffer(words.data());
        // The same test for a model covers the checksum and the version text at the end too.
        if (ampMemberBytes(words) != bytes) {
            *reason = SetupText::tr("It is not the model file of 512 words that a setup holds.");
            return std::nullopt;
        }
    }
    return words;
}

// Builds the manifest only; the data itself goes into members of its own. readSetupSlots() looks
// the same keys up by name, so a key renamed here must be renamed there.
QJsonObject manifestOf(const Setup& setup)
{
    QJsonArray entries;
    for (const SetupSlot& slot : setup.entries) {
        QJsonObject entry{
            {QStringLiteral("kind"), SlotNames::kindName(slot.kind)},
            {QStringLiteral("slot"), slot.slot},
            {QStringLiteral("label"), slot.label},
        };
        // Only a held slot gets a "data" key, and its presence is what tells the reader that the
        // slot is held. Without it the entry gives the slot's number and label, and a restore
        // leaves that slot as it is.
        if (slot.held) {
            entry.insert(QStringLiteral("name"), QString::fromLatin1(slot.name));
            entry.insert(QStringLiteral("source"), slot.sourceFile);
            entry.insert(QStringLiteral("source_sha256"), QString::fromLatin1(slot.sourceSha256));
            entry.insert(QStringLiteral("data"), slot.dataMember());
            // The hash is taken over the same bytes writeSetup() stores, as both call the same
            // function on the same words.
            const QByteArray data = slot.kind == UploadKind::IR ? irMemberBytes(slot.words) : ampMemberBytes(slot.words);
            entry.insert(QStringLiteral("data_sha256"), QString::fromLatin1(sha256(data)));
            // Shaping is what was done to an IR's points; a model is sent as it is.
            if (slot.kind == UploadKind::IR)
                entry.insert(QStringLiteral("shaping"), slot.shaping.toJson());
        }
        // A slot without a load time gets null, which reads back as an invalid time.
        entry.insert(QStringLiteral("loaded"), slot.loaded.isValid() ? QJsonValue(slot.loaded.toUTC().toString(Qt::ISODate))
                                                                     : QJsonValue(QJsonValue::Null));
        entries.append(entry);
    }
    // The originals are not listed here: the reader finds them by their folder and ties them to
    // the slots through "source" and "source_sha256".
    return {
        {QStringLiteral("format"), Setup::kFormat},
        {QStringLiteral("brindle"), setup.brindleVersion},
        {QStringLiteral("saved"), setup.saved.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("unit"), setup.unitId},
        {QStringLiteral("slots"), entries},
    };
}

} // namespace

const QString& UnitLabels::of(UploadKind kind, int row) const
{
    // The function returns a reference, so a row out of range needs an empty string that outlives
    // the call.
    static const QString none;
    if (row < 0 || row >= SlotNames::kRows)
        return none;
    return (kind == UploadKind::IR ? ir : amp)[static_cast<std::size_t>(row)];
}

UnitLabels UnitLabels::reportedBy(const SlotNames& names)
{
    return {names.reportedLabels(UploadKind::IR), names.reportedLabels(UploadKind::AMP)};
}

QString SetupSlot::dataMember() const
{
    // The number is not padded, while dataMemberSlot() wants exactly two digits, so the scheme
    // holds for slot numbers from 10 to 99. The reader also compares the manifest's "data" with
    // this text, character by character.
    return kind == UploadKind::IR ? QStringLiteral("ir/%1.wav").arg(slot) : QStringLiteral("amp/%1.amp").arg(slot);
}

QString SetupSlot::restoredLabel() const
{
    // The name may be padded with zero bytes; qstrnlen() stops at the first one, or at the end of
    // the array when there is none.
    return SlotNames::slotLabel(slot, QString::fromLatin1(name.constData(), qstrnlen(name.constData(), name.size())));
}

QByteArray SetupSlot::wordsSha256() const
{
    // The leading :: picks the free function; inside the class the bare name means this member,
    // which takes no arguments.
    return ::wordsSha256(words);
}

SlotSource SetupSlot::recordSource() const
{
    // The path stays unset, since a slot restored from a setup has no file on this computer.
    // originalsOf() takes the empty path as the sign of that.
    SlotSource source;
    source.fileName = sourceFile;
    source.sha256 = sourceSha256;
    source.shaping = shaping;
    return source;
}

// Returns null when the setup does not list the slot. The pointer leads into entries, so it must
// not be kept across a change to that list.
const SetupSlot* Setup::find(UploadKind kind, int slot) const
{
    for (const SetupSlot& each : entries)
        if (each.kind == kind && each.slot == slot)
            return &each;
    return nullptr;
}

int Setup::heldCount() const
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const SetupSlot& s) { return s.held; }));
}

// Writes a 44-byte WAV header and 512 points of 3 bytes, 1580 bytes in all. The output must stay
// the same byte for byte: existing setups are checked against it when they are read.
QByteArray irMemberBytes(const UploadSequencer::Words& words)
{
    constexpr std::uint32_t dataBytes = 3 * 512;
    QByteArray out("RIFF");
    // RIFF counts what follows its first 8 bytes: 36 + 1536 = 1572, which is 1580 - 8.
    putLe(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ");
    putLe(out, 16, 4);
    putLe(out, 1, 2);                 // PCM
    putLe(out, 1, 2);                 // mono
    putLe(out, kIrRate, 4);
    putLe(out, kIrRate * 3, 4);       // bytes per second
    putLe(out, 3, 2);                 // bytes per frame
    putLe(out, 24, 2);
    out.append("data");
    putLe(out, dataBytes, 4);
    for (std::uint32_t w : words)
        putLe(out, w & 0xFFFFFF, 3);
    return out;
}

// Writes the 512 words, their sum and the text "2.0" without a closing zero byte, 2055 bytes in
// all. As with the IR member, a changed byte would make existing setups fail the comparison in
// wordsOfMember().
QByteArray ampMemberBytes(const UploadSequencer::Words& words)
{
    QByteArray out = wordBytes(words);
    std::uint32_t sum = 0;
    // Unsigned addition wraps by definition: 0xFFFFFFFF + 2 leaves 1.
    for (std::uint32_t w : words)
        sum += w; // modulo 2^32, as the file's checksum is
    putLe(out, sum, 4);
    return out + QByteArrayLiteral("2.0");
}

// Lists every slot of both kinds, IR first and in slot order, whether or not its data is known. A
// slot whose data cannot be saved stays in the setup as not held, and its reason goes to `gaps` if
// the caller passed a list.
Setup setupFromRecord(const SlotRecord& record, const UnitLabels& labels, QList<SetupGap>* gaps)
{
    Setup setup;
    setup.brindleVersion = QStringLiteral(BRINDLE_VERSION);
    setup.saved = QDateTime::currentDateTimeUtc();
    setup.unitId = record.unitId();
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (int row = 0; row < SlotNames::kRows; ++row) {
            const SlotContent& content = record.slot(kind, row);
            SetupSlot slot;
            slot.kind = kind;
            slot.slot = SlotNames::firstSlot(kind) + row;
            slot.loaded = content.recorded;
            // An empty reason is what makes the slot held below, so describe() has to return some
            // text for a slot that is not known.
            QString reason;
            if (!content.isKnown())
                reason = content.describe();
            else if (kind == UploadKind::IR && !UploadSequencer::irWordsFit(content.words))
                reason = SetupText::tr("its recorded points are not 24-bit");
            if (reason.isEmpty()) {
                slot.held = true;
                slot.label = content.label;
                slot.name = content.name;
                slot.sourceFile = content.source.fileName;
                slot.sourceSha256 = content.source.sha256;
                slot.shaping = content.source.shaping;
                slot.words = content.words;
            } else {
                // For a slot that is not held, the label the unit shows now comes before the
                // recorded one, which serves only when the unit's is empty. A held slot takes its
                // label from the record, together with the name and the words.
                slot.label = labels.of(kind, row).isEmpty() ? content.label : labels.of(kind, row);
                if (gaps)
                    gaps->append({kind, slot.slot, slot.label, reason});
            }
            setup.entries.append(slot);
        }
    }
    return setup;
}

// Collects the files behind the known slots; unknown slots are passed over in silence. A file
// loaded into two slots appears twice here, and writeSetup() sorts that out.
QList<SetupOriginal> originalsOf(const SlotRecord& record, QStringList* missing)
{
    QList<SetupOriginal> originals;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
        for (int row = 0; row < SlotNames::kRows; ++row) {
            const SlotContent& content = record.slot(kind, row);
            if (!content.isKnown())
                continue;
            if (!content.source.path.isEmpty())
                originals.append({content.source.fileName, content.source.path, content.source.sha256});
            else if (missing) // restored from a setup, or renamed from one: no file was opened
                *missing << SetupText::tr("Slot %1 has no original to keep: it was loaded from a setup, not from a file.")
                                .arg(SlotNames::firstSlot(kind) + row);
        }
    return originals;
}

// An original that cannot be kept does not fail the save: it is left out with a sentence in
// `skipped`. False means no new file was put in place. `notWritten` is set only when the archive
// was complete but could not be stored, and is otherwise left as the caller set it.
bool writeSetup(const Setup& setup, const QString& path, const QList<SetupOriginal>& originals, QStringList* skipped,
                QString* error, bool* notWritten)
{
    auto fail = [&](const QString& sentence) {
        if (error)
            *error = sentence;
        return false;
    };
    // Every member's bytes, kept alive until the archive is closed.
    QList<std::pair<QString, QByteArray>> members;
    Setup written = setup;
    QHash<QString, QByteArray> seen; // file name -> SHA-256 of the first one
    for (const SetupOriginal& original : originals) {
        auto skip = [&](const QString& why) {
            if (skipped)
                *skipped << SetupText::tr("The original %1 is not kept: %2.").arg(original.fileName, why);
        };
        // With cab.wav behind two slots, equal hashes pass in silence, while different ones leave
        // the second file out and say so.
        if (seen.contains(original.fileName)) {
            // The same file behind two slots is kept once; another file of that name cannot be.
            if (seen.value(original.fileName) != original.sha256)
                skip(SetupText::tr("another file of that name is kept"));
            continue;
        }
        seen.insert(original.fileName, original.sha256);
        if (!plainFileName(original.fileName)) {
            skip(SetupText::tr("its name cannot be an archive member"));
            continue;
        }
        QFile file(original.path);
        // The size is checked before readAll() takes the file into memory. The reader uses the
        // same bound, so a larger original would make a setup that is refused later.
        if (!QFileInfo(original.path).isFile() || QFileInfo(original.path).size() > kOriginalBound || !file.open(QIODevice::ReadOnly)) {
            skip(SetupText::tr("%1 can no longer be read").arg(original.path));
            continue;
        }
        const QByteArray bytes = file.readAll();
        // checkSetupOriginals() demands the recorded hash, so an edited file stored here would
        // make the whole setup unreadable.
        if (sha256(bytes) != original.sha256) {
            skip(SetupText::tr("%1 changed since it was loaded").arg(original.path));
            continue;
        }
        written.originals << original.fileName;
        members.append({kOriginalsFolder + original.fileName, bytes});
    }
    // Put in front so that the manifest is the archive's first member. The reader looks it up by
    // name and does not depend on the position.
    members.prepend({kManifest, QJsonDocument(manifestOf(written)).toJson()});
    for (const SetupSlot& slot : written.entries)
        if (slot.held)
            members.append({slot.dataMember(), slot.kind == UploadKind::IR ? irMemberBytes(slot.words) : ampMemberBytes(slot.words)});

    // The archive is built in memory, then written whole with QSaveFile.
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    if (!buffer)
        return fail(SetupText::tr("The setup could not be built (%1).").arg(QString::fromUtf8(zip_error_strerror(&zipError))));
    // The opened archive takes over one reference to the buffer and drops it in zip_close(). The
    // second reference, owned by keepBuffer, keeps the finished bytes readable after that.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keepBuffer(buffer, &zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    if (!archive)
        return fail(SetupText::tr("The setup could not be built (%1).").arg(QString::fromUtf8(zip_error_strerror(&zipError))));
    for (const auto& [name, bytes] : members) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        // Once added, the source belongs to the archive; only when adding fails must it be freed
        // here. A name already in the archive counts as a failure too, as no overwrite flag is
        // given.
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            // The reason has to be read first, because zip_discard() frees the archive together
            // with its error.
            const QString reason = archiveReason(archive);
            zip_discard(archive);
            return fail(SetupText::tr("The setup could not be built (%1).").arg(reason));
        }
    }
    // The members are read and packed only in this call, so most problems with the data would show
    // here. When it fails, the archive is still open and has to be discarded.
    if (zip_close(archive) != 0) {
        const QString reason = archiveReason(archive);
        zip_discard(archive);
        return fail(SetupText::tr("The setup could not be built (%1).").arg(reason));
    }
    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0)
        return fail(SetupText::tr("The setup could not be built."));
    bytes.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    // A short read is an error, so half an archive does not reach the disk.
    if (read != static_cast<zip_int64_t>(stat.size))
        return fail(SetupText::tr("The setup could not be built."));

    // Failing here is told apart through `notWritten`, as the cause then lies with the target path
    // and not with the setup's content.
    if (QString reason; !writeWholeFile(path, bytes, &reason)) {
        if (notWritten)
            *notWritten = true;
        return fail(SetupText::tr("The setup could not be written to %1 (%2); the file there is kept as it was.").arg(path, reason));
    }
    return true;
}

// Checks from the outside in: the file, the archive, the member names, the manifest, each slot
// with its data, and last the data members nobody listed. The originals' contents are not read,
// and setup.originals stays empty until checkSetupOriginals() fills it.
std::optional<Setup> readSetupSlots(const QString& path, QString* error)
{
    auto refuse = [&](const QString& sentence) -> std::optional<Setup> {
        if (error)
            *error = sentence;
        return std::nullopt;
    };
    if (!QFileInfo(path).isFile())
        return refuse(QFileInfo::exists(path) ? SetupText::tr("This is not a file.") : SetupText::tr("There is no such file."));
    int code = 0;
    // The consistency check makes opening stricter: the archive's directory is compared with the
    // headers of the members.
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        QFile file(path);
        // A zip keeps its directory at the end, so a file cut short is no zip to the library
        // although it still begins like one. These four bytes tell a damaged setup from some other
        // file.
        const bool looksLikeZip = file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
        if (code == ZIP_ER_NOZIP && !looksLikeZip)
            return refuse(SetupText::tr("This is not a Brindle setup: it is not a zip archive."));
        if (code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS)
            return refuse(SetupText::tr("This setup is damaged: its archive is cut short or inconsistent."));
        // The archive's directory names one member twice.
        if (code == ZIP_ER_EXISTS)
            return refuse(SetupText::tr("This setup holds a member twice, which a setup never does."));
        return refuse(SetupText::tr("This setup cannot be read: %1.").arg(zipReason(code)));
    }

    // Every member must be one this format writes, and appear once.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // Checked before the names are collected, so the search for repeated names below stays short.
    if (count > kMaxMembers)
        return refuse(SetupText::tr("This setup holds %1 members, more than a setup ever holds.").arg(count));
    QStringList names; // in archive order
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name the library cannot give becomes empty, and memberNameWritten() refuses an empty
        // name.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!memberNameWritten(name))
            return refuse(SetupText::tr("This setup holds a member named “%1”, which a setup never holds.").arg(brindle::core::shownText(name.left(80))));
        if (names.contains(name))
            return refuse(SetupText::tr("This setup holds the member “%1” twice.").arg(name));
        names << name;
    }

    QString reason;
    QByteArray manifestBytes;
    switch (readMember(archive.get(), kManifest, kManifestBound, &manifestBytes, nullptr, &reason)) {
    case MemberRead::Ok: break;
    case MemberRead::Missing: return refuse(SetupText::tr("This is not a Brindle setup: it has no manifest.json."));
    case MemberRead::TooLarge: return refuse(SetupText::tr("This setup's manifest is larger than a manifest can be."));
    case MemberRead::Damaged: return refuse(SetupText::tr("This setup's manifest cannot be read: %1.").arg(reason));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(manifestBytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuse(SetupText::tr("This setup's manifest is not a JSON object%1.")
                          .arg(parseError.error != QJsonParseError::NoError ? QStringLiteral(" (%1)").arg(parseError.errorString()) : QString()));
    const QJsonObject manifest = document.object();
    const QJsonValue formatValue = manifest.value(QStringLiteral("format"));
    // Only a missing key ends here; a format of null goes on to the next check, which shows the
    // value in its message.
    if (formatValue.isUndefined())
        return refuse(SetupText::tr("This setup's manifest does not say its format."));
    const std::optional<qint64> format = wholeNumber(formatValue);
    if (!format || *format < 1)
        return refuse(SetupText::tr("This setup's manifest gives its format as %1: the format must be a whole number from 1.").arg(jsonText(formatValue)));
    // Decided before the slots are looked at, so a newer file gets this sentence and not a
    // complaint about an entry this code does not know.
    if (*format > Setup::kFormat)
        return refuse(SetupText::tr("This setup is in format %1, newer than this Brindle reads (format %2): a newer Brindle is needed to restore it.")
                          .arg(*format).arg(Setup::kFormat));
    if (!manifest.value(QStringLiteral("slots")).isArray())
        return refuse(SetupText::tr("This setup's manifest lists no slots."));
    if (manifest.value(QStringLiteral("slots")).toArray().isEmpty())
        return refuse(SetupText::tr("This setup holds no slots."));

    Setup setup;
    // These three are taken as they are: a missing one leaves an empty text or an invalid time and
    // does not refuse the setup.
    setup.brindleVersion = manifest.value(QStringLiteral("brindle")).toString();
    setup.saved = QDateTime::fromString(manifest.value(QStringLiteral("saved")).toString(), Qt::ISODate);
    setup.unitId = manifest.value(QStringLiteral("unit")).toString();
    QSet<QString> dataMembers;
    for (const QJsonValue& value : manifest.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString kindText = entry.value(QStringLiteral("kind")).toString();
        const std::optional<UploadKind> kind = SlotNames::kindNamed(kindText);
        if (!kind)
            return refuse(SetupText::tr("This setup lists a slot of kind “%1”, neither IR nor AMP.").arg(brindle::core::shownText(kindText.left(40))));
        SetupSlot slot;
        slot.kind = *kind;
        const QJsonValue number = entry.value(QStringLiteral("slot"));
        const std::optional<qint64> whole = wholeNumber(number);
        if (!whole)
            return refuse(SetupText::tr("This setup lists an %1 slot as %2: slot must be a whole number.").arg(kindText, jsonText(number)));
        const int first = SlotNames::firstSlot(slot.kind);
        // Compared in 64 bits before the cast to int below; otherwise 4294967323 could wrap round
        // to 27 and pass for a real slot.
        if (*whole < first || *whole >= first + SlotNames::kRows)
            return refuse(SetupText::tr("This setup lists slot %1 as %2, but %2 slots are %3 to %4.")
                              .arg(*whole).arg(kindText).arg(first).arg(first + SlotNames::kRows - 1));
        slot.slot = static_cast<int>(*whole);
        if (setup.find(slot.kind, slot.slot))
            return refuse(SetupText::tr("This setup lists slot %1 twice.").arg(slot.slot));
        slot.label = entry.value(QStringLiteral("label")).toString();
        if (entry.contains(QStringLiteral("data"))) {
            const QString member = entry.value(QStringLiteral("data")).toString();
            // The member must be the slot's own, so two entries cannot share one member or swap
            // theirs.
            if (member != slot.dataMember())
                return refuse(SetupText::tr("This setup gives slot %1 the data “%2”; a setup keeps it as %3.")
                                  .arg(slot.slot).arg(brindle::core::shownText(member.left(80)), slot.dataMember()));
            // Only a name Brindle itself could have given the slot is sent.
            const QJsonValue nameValue = entry.value(QStringLiteral("name"));
            const QString name = nameValue.toString();
            // toString() gives an empty text for a number or null, so the type is tested as well,
            // and the message shows the value as it stands in the manifest.
            if (!nameValue.isString() || !SlotNames::acceptableName(slot.kind, name))
                return refuse((slot.kind == UploadKind::IR
                                   ? SetupText::tr("This setup gives slot %1 the name %2, which Brindle never gives an IR slot: "
                                                   "its names are 1 to 10 characters of plain ASCII in capitals, without spaces at either end.")
                                   : SetupText::tr("This setup gives slot %1 the name %2, which Brindle never gives an AMP slot: "
                                                   "its names are 1 to 10 characters of plain ASCII, without spaces at either end."))
                                  .arg(slot.slot)
                                  .arg(jsonText(nameValue)));
            QByteArray bytes;
            switch (readMember(archive.get(), member, kDataBound, &bytes, nullptr, &reason)) {
            case MemberRead::Ok: break;
            case MemberRead::Missing: return refuse(SetupText::tr("This setup is damaged: %1 is missing.").arg(member));
            case MemberRead::TooLarge:
                return refuse(SetupText::tr("This setup's %1 is larger than a slot's data can be (%2 bytes at most).").arg(member).arg(kDataBound));
            case MemberRead::Damaged: return refuse(SetupText::tr("This setup is damaged: %1 cannot be read (%2).").arg(member, reason));
            }
            // A missing hash reads as empty text and matches nothing, so it is refused the same
            // way as a wrong one.
            if (sha256(bytes) != entry.value(QStringLiteral("data_sha256")).toString().toLatin1())
                return refuse(SetupText::tr("This setup is damaged: %1 does not match its SHA-256.").arg(member));
            // The hash shows only that the member fits the manifest; this step shows that it has
            // the form a slot needs.
            const auto words = wordsOfMember(slot.kind, member, bytes, &reason);
            if (!words)
                return refuse(SetupText::tr("This setup's %1 is refused: %2").arg(member, reason));
            slot.held = true;
            slot.words = *words;
            slot.name = name.toLatin1();
            slot.sourceFile = entry.value(QStringLiteral("source")).toString();
            slot.sourceSha256 = entry.value(QStringLiteral("source_sha256")).toString().toLatin1();
            // A model's entry is written without shaping, so fromJson() gets an empty object for
            // it.
            slot.shaping = SlotShaping::fromJson(entry.value(QStringLiteral("shaping")).toObject());
            slot.loaded = QDateTime::fromString(entry.value(QStringLiteral("loaded")).toString(), Qt::ISODate);
            dataMembers.insert(member);
        }
        // Entries without data are kept too, so the plan can show them as not held.
        setup.entries.append(slot);
    }
    // The manifest may list the slots in any order; sorting puts IR first and each kind in slot
    // order, the order RestorePlan promises for its steps.
    std::stable_sort(setup.entries.begin(), setup.entries.end(), [](const SetupSlot& a, const SetupSlot& b) {
        return a.kind != b.kind ? a.kind == UploadKind::IR : a.slot < b.slot;
    });

    // Data members the manifest does not name must not be there; the originals are checked apart.
    for (const QString& name : std::as_const(names))
        if (dataMemberSlot(name) && !dataMembers.contains(name))
            return refuse(SetupText::tr("This setup holds %1, which its manifest does not list.").arg(name));
    return setup;
}

// Expects the setup readSetupSlots() returned for the same path, since the entries say which
// originals belong there. It stands apart because hashing large originals takes far longer than
// reading the slots. After false, setup.originals may hold just the ones checked before the
// problem.
bool checkSetupOriginals(const QString& path, Setup& setup, QString* error)
{
    auto refuse = [&](const QString& sentence) {
        if (error)
            *error = sentence;
        return false;
    };
    int code = 0;
    Archive archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return refuse(SetupText::tr("This setup cannot be read: %1.").arg(zipReason(code)));
    // The member names were checked as the slots were read; only the originals are read here.
    const zip_int64_t count = std::min(zip_get_num_entries(archive.get(), 0), kMaxMembers);
    QString reason;
    // Cleared first, so a second call does not list the originals twice.
    setup.originals.clear();
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!name.startsWith(kOriginalsFolder))
            continue;
        const QString fileName = name.mid(kOriginalsFolder.size());
        // Two slots may name the same file with different hashes, and writeSetup() keeps only the
        // first such file. All their hashes are collected, and matching one of them is enough.
        QList<QByteArray> expected;
        for (const SetupSlot& slot : std::as_const(setup.entries))
            if (slot.held && slot.sourceFile == fileName)
                expected << slot.sourceSha256;
        if (expected.isEmpty())
            return refuse(SetupText::tr("This setup holds the original %1, which no slot names.").arg(fileName));
        // The original goes through the hash piece by piece and is not kept, which is why no byte
        // array is passed below.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        switch (readMember(archive.get(), name, kOriginalBound, nullptr, &hash, &reason)) {
        case MemberRead::Ok: break;
        case MemberRead::Missing: return refuse(SetupText::tr("This setup is damaged: %1 is missing.").arg(name));
        case MemberRead::TooLarge: return refuse(SetupText::tr("This setup's %1 is larger than a source file can be.").arg(name));
        case MemberRead::Damaged: return refuse(SetupText::tr("This setup is damaged: %1 cannot be read (%2).").arg(name, reason));
        }
        if (!expected.contains(hash.result().toHex()))
            return refuse(SetupText::tr("This setup is damaged: %1 does not match its SHA-256.").arg(name));
        setup.originals << fileName;
    }
    return true;
}

// Runs both steps for callers that want the whole file checked. A problem with an original also
// drops slots that were read well; `error` comes from the step that failed.
std::optional<Setup> readSetup(const QString& path, QString* error)
{
    std::optional<Setup> setup = readSetupSlots(path, error);
    if (setup && !checkSetupOriginals(path, *setup, error))
        return std::nullopt;
    return setup;
}
