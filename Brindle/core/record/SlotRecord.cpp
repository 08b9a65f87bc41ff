/*
 * Keeps, in memory and as one JSON file per unit, the contents and recent history of two banks of
 * slots. A change runs in a fixed order: beginChange() marks the slot unknown and saves, then
 * recordUpload() or recordCleared() fills in the result in memory, and a separate save() puts that
 * on disk. Accessors that hand out a writable slot or history also set its bit in m_written, which
 * lets forgetSlots() and holdsLabels() skip untouched slots. Loading goes from load() through
 * takeBytes() and fromJson(), which builds everything in locals and replaces the members only once
 * the whole file has been accepted.
 */
#include "SlotRecord.h"

#include "FileWrite.h"
#include "SampleDigest.h"
#include "IrAnalysis.h"
#include "ShownText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include <bit>
#include <cerrno>
#include <cstring>

// What the record says of a slot, translated under a context of its own.
struct RecordWords {
    // The argument is the context string under which translations are looked up, so changing it
    // leaves existing translations of these texts unfound.
    Q_DECLARE_TR_FUNCTIONS(RecordWords)
};

namespace {

// History counts too: a slot may be written as its current content plus ten past ones, and 2048
// bytes of words become 2732 Base64 characters, so 20 x 11 x 2732 is about 600 KB of words at
// most.
constexpr qint64 kMaxRecordBytes = 4 * 1024 * 1024;  // 20 slots of 2 KiB and their texts fit many times

// These strings are the file format: stateOf() and fromJson() compare against them, so changing
// one makes existing records unreadable.
QString stateName(SlotContent::State state)
{
    switch (state) {
    case SlotContent::State::Known: return QStringLiteral("known");
    case SlotContent::State::Empty: return QStringLiteral("empty");
    case SlotContent::State::Unknown: return QStringLiteral("unknown");
    case SlotContent::State::NotLoadedHere: break;
    }
    return QStringLiteral("not-loaded-here");
}

// Searches by way of stateName(), so the two cannot drift apart. "not-loaded-here" is left out on
// purpose and gives nullopt like any unknown word; fromJson() deals with that state before it gets
// here.
std::optional<SlotContent::State> stateOf(const QString& name)
{
    for (auto state : {SlotContent::State::Known, SlotContent::State::Empty, SlotContent::State::Unknown})
        if (stateName(state) == name)
            return state;
    return std::nullopt;
}

// An invalid time becomes an empty string, which reads back as an invalid time. Times are stored
// in UTC and to the second, as Qt::ISODate leaves out milliseconds.
QString isoTime(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

// A file name for any serial number: its UTF-8 bytes in hex, so no serial can
// name another folder.
QString recordFileName(const QString& unitId)
{
    // For example the serial "A1" has the bytes 41 31 and gives "unit-4131.json". Without a serial
    // the name has no dash, so it cannot collide with a hex one.
    return unitId.isEmpty() ? QStringLiteral("unit.json") : QStringLiteral("unit-%1.json").arg(QString::fromLatin1(unitId.toUtf8().toHex()));
}

} // namespace

// Shifting instead of copying memory fixes the byte order whatever the machine's own: 0x00123456
// becomes 56 34 12 00. The stored words and their SHA-256 both depend on this order.
QByteArray wordBytes(const UploadSequencer::Words& words)
{
    QByteArray bytes;
    bytes.reserve(4 * static_cast<qsizetype>(words.size()));
    for (std::uint32_t w : words)
        for (int b = 0; b < 4; ++b)
            bytes.append(static_cast<char>((w >> (8 * b)) & 0xFF));
    return bytes;
}

QByteArray wordsSha256(const UploadSequencer::Words& words)
{
    return QCryptographicHash::hash(wordBytes(words), QCryptographicHash::Sha256).toHex();
}

bool wordsFromBytes(const QByteArray& bytes, UploadSequencer::Words& words)
{
    // The size is tested before anything is written, so a refusal leaves `words` as it was and the
    // loop can index without further checks.
    if (bytes.size() != 4 * static_cast<qsizetype>(words.size()))
        return false;
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::uint32_t w = 0;
        // The step through unsigned char matters: where char is signed, a byte such as 0x80 would
        // be sign-extended and set all the higher bits of the word.
        for (int b = 0; b < 4; ++b)
            w |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<qsizetype>(4 * k + b)])) << (8 * b);
        words[k] = w;
    }
    return true;
}

QJsonObject SlotShaping::toJson() const
{
    QJsonObject object{{QStringLiteral("fade"), fade}, {QStringLiteral("level"), level}, {QStringLiteral("fit"), fit}};
    // The first channel is the default and is left out; fromJson() reads a missing key back as the
    // empty string.
    if (!channel.isEmpty())
        object.insert(QStringLiteral("channel"), channel);
    return object;
}

// Never fails: a missing or unknown value leaves the field at its default. Only the listed level
// and channel names are taken over, so no other text from the file gets into these fields.
SlotShaping SlotShaping::fromJson(const QJsonObject& object)
{
    SlotShaping shaping;
    shaping.fade = object.value(QStringLiteral("fade")).toBool();
    shaping.fit = object.value(QStringLiteral("fit")).toBool();
    const QString level = object.value(QStringLiteral("level")).toString();
    if (level == QLatin1String("peak") || level == QLatin1String("energy") || level == QLatin1String("loudness"))
        shaping.level = level;
    const QString channel = object.value(QStringLiteral("channel")).toString();
    if (channel == QLatin1String("2") || channel == QLatin1String("mix"))
        shaping.channel = channel;
    return shaping;
}

// AsIs, and any number that is no mode at all, falls out of the switch and gives the empty name,
// which the record reads as no level shaping.
QString SlotShaping::levelName(int levelMode)
{
    switch (static_cast<brindle::core::LevelMode>(levelMode)) {
    case brindle::core::LevelMode::Peak: return QStringLiteral("peak");
    case brindle::core::LevelMode::Energy: return QStringLiteral("energy");
    case brindle::core::LevelMode::Loudness: return QStringLiteral("loudness");
    case brindle::core::LevelMode::AsIs: break;
    }
    return {};
}

QString SlotShaping::channelName(QZIRFile::Channel channel)
{
    switch (channel) {
    case QZIRFile::Channel::Second: return QStringLiteral("2");
    case QZIRFile::Channel::Mixed: return QStringLiteral("mix");
    case QZIRFile::Channel::First: break;
    }
    return {};
}

// Builds the list in a fixed order of channel, fit, fade and level. With nothing applied the list
// is empty and so is the text, which describe() uses to leave the shaping out.
QString SlotShaping::text() const
{
    QStringList parts;
    if (channel == QLatin1String("2"))
        parts << RecordWords::tr("channel 2");
    else if (channel == QLatin1String("mix"))
        parts << RecordWords::tr("channels mixed");
    if (fit)
        parts << RecordWords::tr("fit");
    if (fade)
        parts << RecordWords::tr("fade");
    if (!level.isEmpty())
        parts << RecordWords::tr("level %1").arg(level);
    return parts.join(QStringLiteral(", "));
}

QJsonObject SlotSource::toJson() const
{
    return {
        {QStringLiteral("file"), fileName},
        {QStringLiteral("path"), path},
        {QStringLiteral("size"), size},
        {QStringLiteral("modified"), isoTime(modified)},
        {QStringLiteral("sha256"), QString::fromLatin1(sha256)},
        {QStringLiteral("samples_sha256"), QString::fromLatin1(samplesSha256)},
    };
}

// The shaping is not read here, as it has a JSON object of its own; contentFromJson() sets it
// after this call. Missing keys give empty strings, size 0 and an invalid time.
SlotSource SlotSource::fromJson(const QJsonObject& object)
{
    SlotSource source;
    source.fileName = object.value(QStringLiteral("file")).toString();
    source.path = object.value(QStringLiteral("path")).toString();
    source.size = object.value(QStringLiteral("size")).toInteger();
    source.modified = QDateTime::fromString(object.value(QStringLiteral("modified")).toString(), Qt::ISODate);
    source.sha256 = object.value(QStringLiteral("sha256")).toString().toLatin1();
    source.samplesSha256 = object.value(QStringLiteral("samples_sha256")).toString().toLatin1();
    return source;
}

// The name, path, size and time are filled in even when the file cannot be opened; only the two
// digests then stay empty.
SlotSource SlotSource::ofFile(const QString& path, const SlotShaping& shaping)
{
    SlotSource source;
    const QFileInfo info(path);
    source.fileName = info.fileName();
    source.path = info.absoluteFilePath();
    source.size = info.size();
    source.modified = info.lastModified();
    source.shaping = shaping;
    QFile file(path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // addData() reads the device to its end and reports whether that worked, so a read error
        // leaves sha256 empty instead of holding the digest of a part.
        if (hash.addData(&file))
            source.sha256 = hash.result().toHex();
        file.close();
        source.samplesSha256 = SampleDigestOfFile(path);
    }
    return source;
}

QByteArray SlotContent::wordsSha256() const
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // arguments and hides the free function.
    return ::wordsSha256(words);
}

QString SlotContent::describe() const
{
    if (state == State::NotLoadedHere)
        return RecordWords::tr("not loaded by Brindle on this computer");
    // Tested before the state, because a changed slot keeps its Known or Empty state and would
    // otherwise be described by content it no longer has.
    if (changedOutside)
        return RecordWords::tr("changed outside Brindle");
    // The format is the language's own; month names come from its locale.
    const QString when = QLocale().toString(recorded.toLocalTime(), RecordWords::tr("d MMM yyyy HH:mm", "QDateTime format of when a slot was loaded"));
    switch (state) {
    case State::Empty: return RecordWords::tr("cleared, %1").arg(when);
    case State::Unknown:
        // Both values go into one arg() call, which replaces the places in a single pass: a file
        // name that itself contains "%2" is shown as it is.
        if (!changingTo.isEmpty())
            return RecordWords::tr("incomplete: load it again (%1 was being loaded, %2)").arg(brindle::core::shownText(changingTo), when);
        return RecordWords::tr("incomplete: load it again (%1)").arg(when);
    case State::Known: {
        QStringList parts{brindle::core::shownText(source.fileName), when};
        // The shaping's words come from the record's file too.
        if (const QString shaping = source.shaping.text(); !shaping.isEmpty())
            parts << brindle::core::shownText(shaping);
        return parts.join(QStringLiteral(", "));
    }
    case State::NotLoadedHere: break;
    }
    return {};
}

namespace {
// Shared by every SlotRecord of the process; load() and save() look at it on each call.
bool persistentRecords = true;
} // namespace

void SlotRecord::setPersistent(bool persistent)
{
    persistentRecords = persistent;
}

SlotRecord::SlotRecord(QString unitId, QString folder)
    : m_unitId(std::move(unitId)), m_folder(std::move(folder))
{
}

// Worked out afresh on each call from the unit and folder, so reset() is enough to point the
// record at another file.
QString SlotRecord::filePath() const
{
    const QString folder = m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : m_folder;
    return QDir(folder).filePath(QStringLiteral("records/") + recordFileName(m_unitId));
}

const SlotContent& SlotRecord::slot(UploadKind kind, int row) const
{
    // A row out of range yields this shared, never written content, so callers read "not loaded
    // here" and need no check of their own.
    static const SlotContent none;
    if (row < 0 || row >= SlotNames::kRows)
        return none;
    return (kind == UploadKind::IR ? m_ir : m_amp)[static_cast<std::size_t>(row)];
}

// Does not check the row: each caller must have done so, or both the bit and the array index go
// astray. The bit is set before the reference is handed out, since a write to an unmarked slot
// would survive forgetSlots().
SlotContent& SlotRecord::at(UploadKind kind, int row)
{
    m_written |= bitOf(kind, row);
    return (kind == UploadKind::IR ? m_ir : m_amp)[static_cast<std::size_t>(row)];
}

namespace {

// A slot back to "not loaded here", field by field: assigning a fresh
// SlotContent would make and copy 2 KiB of words each time. Only a known
// slot holds words; every other state keeps them zero.
void forgetContent(SlotContent& content)
{
    // Must come before the state is reset below, as the old state tells whether there are words to
    // wipe. Code that gives words to a slot in another state would break this rule.
    if (content.state == SlotContent::State::Known)
        content.words.fill(0);
    content.state = SlotContent::State::NotLoadedHere;
    content.label.clear();
    content.name.clear();
    content.source = {};
    content.recorded = {};
    content.brindleVersion.clear();
    content.changedOutside = false;
    content.changingTo.clear();
    content.byUndo = false;
}

// The content turned unknown: what it held is gone, its label stays, and
// `file` (if any) is named as what was being loaded.
void markUnknown(SlotContent& content, const QString& file)
{
    // Copied first because forgetContent() clears the label. For the same reason `file` must not
    // refer to the changingTo of this same content, which is cleared before it is read.
    const QString label = content.label;
    forgetContent(content);
    content.state = SlotContent::State::Unknown;
    content.label = label;
    content.changingTo = file;
    content.recorded = QDateTime::currentDateTimeUtc();
    content.brindleVersion = QStringLiteral(BRINDLE_VERSION);
}

} // namespace

void SlotRecord::forgetSlots()
{
    // One written slot after another, lowest bit first.
    for (; m_written != 0; m_written &= m_written - 1) {
        // The bit number gives both bank and row: below kRows it is an IR slot, from there on an
        // AMP slot. With ten rows, bit 13 is AMP row 3. The loop's m_written & (m_written - 1)
        // drops the lowest set bit, so 1010 becomes 1000 and then 0.
        const int bit = std::countr_zero(m_written);
        const auto row = static_cast<std::size_t>(bit % SlotNames::kRows);
        forgetContent((bit < SlotNames::kRows ? m_ir : m_amp)[row]);
        (bit < SlotNames::kRows ? m_irHistory : m_ampHistory)[row].clear();
    }
    // load() sets this again if it finds a newer file; without the reset, save() would go on
    // writing nothing after a switch to another unit.
    m_newer = false;
}

const QList<SlotContent>& SlotRecord::history(UploadKind kind, int row) const
{
    static const QList<SlotContent> none;
    if (row < 0 || row >= SlotNames::kRows)
        return none;
    return (kind == UploadKind::IR ? m_irHistory : m_ampHistory)[static_cast<std::size_t>(row)];
}

// Marks the slot as at() does, since forgetSlots() clears a history only when the slot's bit is
// set. The row must be in range here as well.
QList<SlotContent>& SlotRecord::historyAt(UploadKind kind, int row)
{
    m_written |= bitOf(kind, row);
    return (kind == UploadKind::IR ? m_irHistory : m_ampHistory)[static_cast<std::size_t>(row)];
}

// Copies the slot as it stands now, so it has to be called after every field is filled in. Beyond
// kHistory entries the oldest, at the end of the list, is dropped.
void SlotRecord::remember(UploadKind kind, int row)
{
    QList<SlotContent>& entries = historyAt(kind, row);
    entries.prepend(slot(kind, row));
    while (entries.size() > kHistory)
        entries.removeLast();
}

std::optional<SlotContent> SlotRecord::undoTarget(UploadKind kind, int row) const
{
    const SlotContent& now = slot(kind, row);
    const QList<SlotContent>& entries = history(kind, row);
    // A slot that holds what the newest entry says: the one before it. A
    // slot whose content is not known: the last content it is known to have held.
    const bool holdsNewest = (now.state == SlotContent::State::Known || now.state == SlotContent::State::Empty) && !now.changedOutside;
    // After A and then B were loaded the history is B, A: index 1 gives A. If a load of C is cut
    // off, the slot is unknown and index 0 gives B. Once A was put back the history is A, B, A, so
    // a second undo gives B again.
    const qsizetype index = holdsNewest ? 1 : 0;
    if (index >= entries.size())
        return std::nullopt;
    return entries.at(index);
}

QString SlotRecord::notWrittenText(int slot, const QString& reason)
{
    return RecordWords::tr("the record of what slot %1 holds could not be written: %2").arg(slot).arg(reason);
}

bool SlotRecord::beginChange(UploadKind kind, int row, const QString& file, QString* reason)
{
    if (row < 0 || row >= SlotNames::kRows)
        return false;
    // A full copy, because markUnknown() overwrites the slot in place and the old content is
    // needed if the save fails. The history is not touched here, so there is nothing in it to
    // restore.
    const SlotContent before = slot(kind, row);
    const bool wasWritten = (m_written & bitOf(kind, row)) != 0;
    markUnknown(at(kind, row), file);
    // save() also succeeds without writing when records live in memory only or the file belongs to
    // a newer Brindle, so in those cases the change goes ahead.
    if (save(reason))
        return true;
    // The disk still says what it said: so does the record in memory.
    at(kind, row) = before;
    // Has to follow the restore, because at() has just set the bit again.
    if (!wasWritten)
        m_written &= ~bitOf(kind, row);
    return false;
}

// The slots are forgotten without being saved, and the new unit's file is not read until load() is
// called.
void SlotRecord::reset(QString unitId, QString folder)
{
    m_unitId = std::move(unitId);
    m_folder = std::move(folder);
    forgetSlots();
}

// Changes memory only; the caller has to save() afterwards, and recordEndNotWritten() takes the
// entry back if that fails.
void SlotRecord::recordUpload(UploadKind kind, int row, const SlotSource& source, const UploadSequencer::Words& words,
                              const QByteArray& name, bool byUndo)
{
    if (row < 0 || row >= SlotNames::kRows)
        return;
    // Every field is written: the words straight from the upload's.
    SlotContent& content = at(kind, row);
    content.state = SlotContent::State::Known;
    content.name = name.left(SlotNames::kNameRecord);
    // The label is made from the name already cut to kNameRecord bytes, so that it matches what
    // compareLabels() gets from the unit for those same bytes.
    content.label = SlotNames::slotLabel(SlotNames::firstSlot(kind) + row, SlotNames::nameOfField(content.name));
    content.source = source;
    content.words = words;
    content.recorded = QDateTime::currentDateTimeUtc();
    content.brindleVersion = QStringLiteral(BRINDLE_VERSION);
    content.changedOutside = false;
    content.changingTo.clear();
    content.byUndo = byUndo;
    // Last on purpose: the newest history entry has to equal the finished slot, which undoTarget()
    // relies on when it skips that entry.
    remember(kind, row);
}

// Takes no kind because clearing is recorded for IR rows only. The clearing gets a history entry
// like an upload, so undoing it gives the content before it.
void SlotRecord::recordCleared(int row, bool byUndo)
{
    if (row < 0 || row >= SlotNames::kRows)
        return;
    SlotContent& content = at(UploadKind::IR, row);
    forgetContent(content);
    content.state = SlotContent::State::Empty;
    content.label = SlotNames::emptyLabel(SlotNames::kFirstIrSlot + row);
    content.recorded = QDateTime::currentDateTimeUtc();
    content.brindleVersion = QStringLiteral(BRINDLE_VERSION);
    content.byUndo = byUndo;
    remember(UploadKind::IR, row);
}

void SlotRecord::recordUnknown(UploadKind kind, int row)
{
    if (row < 0 || row >= SlotNames::kRows)
        return;
    SlotContent& content = at(kind, row);
    // The conditional yields a copy of changingTo, not a reference to it, so the file name
    // outlives the clearing inside markUnknown(). A slot that was already being changed keeps that
    // name; any other gets none.
    markUnknown(content, content.state == SlotContent::State::Unknown ? content.changingTo : QString());
}

void SlotRecord::recordEndNotWritten(UploadKind kind, int row, const QString& file)
{
    if (row < 0 || row >= SlotNames::kRows)
        return;
    // Removes the newest entry without looking at it, so this may only follow a recordUpload() or
    // recordCleared() for the same row; otherwise a real past content would be lost.
    if (QList<SlotContent>& entries = historyAt(kind, row); !entries.isEmpty())
        entries.removeFirst();
    recordUnknown(kind, row);
    // Set after recordUnknown(), which found the slot Known or Empty and therefore left the file
    // name blank.
    at(kind, row).changingTo = file;
}

bool SlotRecord::compareLabels(UploadKind kind, const std::array<QString, SlotNames::kRows>& reported)
{
    bool changed = false;
    for (int row = 0; row < SlotNames::kRows; ++row) {
        const SlotContent& content = slot(kind, row);
        if (reported[static_cast<std::size_t>(row)].isEmpty())
            continue; // this row's name did not come
        // Unknown and not loaded slots have no content that a differing label could disprove.
        if (content.state != SlotContent::State::Known && content.state != SlotContent::State::Empty)
            continue;
        const bool differs = !SlotNames::sameLabel(content.label, reported[static_cast<std::size_t>(row)]);
        // The mark works both ways: a slot whose reported label matches again loses it. Only a
        // difference from the present mark counts, so the same labels reported twice return false
        // the second time. Nothing is saved here.
        if (differs != content.changedOutside) {
            at(kind, row).changedOutside = differs;
            changed = true;
        }
    }
    return changed;
}

bool SlotRecord::holdsLabels(UploadKind kind) const
{
    for (int row = 0; row < SlotNames::kRows; ++row) {
        if ((m_written & bitOf(kind, row)) == 0)
            continue; // never written since made or forgotten: not loaded here
        // The bit alone is not enough: fromJson() marks every slot, including those it left as not
        // loaded.
        const SlotContent::State state = slot(kind, row).state;
        if (state == SlotContent::State::Known || state == SlotContent::State::Empty)
            return true;
    }
    return false;
}

namespace {

// One content (the slot's current one or a history entry) as JSON.
QJsonObject contentJson(const SlotContent& content)
{
    QJsonObject entry{
        {QStringLiteral("state"), stateName(content.state)},
        {QStringLiteral("label"), content.label},
        {QStringLiteral("recorded"), isoTime(content.recorded)},
        {QStringLiteral("brindle"), content.brindleVersion},
        {QStringLiteral("changedOutside"), content.changedOutside},
    };
    // Fields that apply only sometimes are written only then; contentFromJson() reads a missing
    // "undo" as false.
    if (content.byUndo)
        entry.insert(QStringLiteral("undo"), true);
    if (content.state == SlotContent::State::Unknown)
        entry.insert(QStringLiteral("changing"), content.changingTo);
    if (content.state == SlotContent::State::Known) {
        // Latin-1 maps each byte to one character and back, so the name's bytes survive the trip
        // through JSON text unchanged.
        entry.insert(QStringLiteral("name"), QString::fromLatin1(content.name));
        entry.insert(QStringLiteral("words"), QString::fromLatin1(wordBytes(content.words).toBase64()));
        entry.insert(QStringLiteral("source"), content.source.toJson());
        entry.insert(QStringLiteral("shaping"), content.source.shaping.toJson());
    }
    return entry;
}

// The content `entry` describes; false when it is not one.
// One content of `kind` as written by contentJson; false when it is not one,
// or holds a name or words that could not be sent again as they stand
// (Rename, Load again and undo send them).
bool contentFromJson(const QJsonObject& entry, UploadKind kind, SlotContent& content)
{
    // Also refuses "not-loaded-here", so a history entry in that state makes the whole record
    // unusable. On any refusal `content` may be partly filled; fromJson() throws it away.
    const auto state = stateOf(entry.value(QStringLiteral("state")).toString());
    if (!state)
        return false;
    content.state = *state;
    content.label = entry.value(QStringLiteral("label")).toString();
    content.recorded = QDateTime::fromString(entry.value(QStringLiteral("recorded")).toString(), Qt::ISODate);
    content.brindleVersion = entry.value(QStringLiteral("brindle")).toString();
    content.changedOutside = entry.value(QStringLiteral("changedOutside")).toBool();
    content.byUndo = entry.value(QStringLiteral("undo")).toBool();
    if (content.state == SlotContent::State::Unknown)
        content.changingTo = entry.value(QStringLiteral("changing")).toString();
    if (content.state == SlotContent::State::Known) {
        const QString name = entry.value(QStringLiteral("name")).toString();
        // Checked while still text, since toLatin1() cannot represent every character and would
        // hide what the file really said.
        if (!SlotNames::acceptableName(kind, name))
            return false;
        content.name = name.toLatin1();
        // fromBase64() skips characters that do not belong, so damaged text merely comes out
        // shorter; the exact length test in wordsFromBytes() is what refuses it.
        if (!wordsFromBytes(QByteArray::fromBase64(entry.value(QStringLiteral("words")).toString().toLatin1()), content.words))
            return false;
        if (kind == UploadKind::IR && !UploadSequencer::irWordsFit(content.words))
            return false;
        content.source = SlotSource::fromJson(entry.value(QStringLiteral("source")).toObject());
        content.source.shaping = SlotShaping::fromJson(entry.value(QStringLiteral("shaping")).toObject());
    }
    return true;
}

} // namespace

QJsonObject SlotRecord::toJson() const
{
    QJsonArray entries;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (int row = 0; row < SlotNames::kRows; ++row) {
            const SlotContent& content = slot(kind, row);
            const QList<SlotContent>& past = history(kind, row);
            // Slots with neither content nor history are left out, and a missing entry reads back
            // as exactly that, so a fresh record has an empty list.
            if (content.state == SlotContent::State::NotLoadedHere && past.isEmpty())
                continue;
            QJsonObject entry = contentJson(content);
            entry.insert(QStringLiteral("kind"), SlotNames::kindName(kind));
            // The file holds the slot number, not the row; fromJson() subtracts the same
            // firstSlot() to get the row back.
            entry.insert(QStringLiteral("slot"), SlotNames::firstSlot(kind) + row);
            if (content.state == SlotContent::State::NotLoadedHere)
                entry.insert(QStringLiteral("state"), stateName(content.state));
            if (!past.isEmpty()) {
                QJsonArray held;
                for (const SlotContent& each : past)
                    held.append(contentJson(each));
                entry.insert(QStringLiteral("history"), held);
            }
            entries.append(entry);
        }
    }
    return {{QStringLiteral("format"), kFormat}, {QStringLiteral("unit"), m_unitId}, {QStringLiteral("slots"), entries}};
}

bool SlotRecord::fromJson(const QJsonObject& object)
{
    // Only the exact format is accepted. A missing or non-numeric one reads as 0 and is refused as
    // well.
    if (object.value(QStringLiteral("format")).toInt() != kFormat || !object.value(QStringLiteral("slots")).isArray())
        return false;
    // Everything is gathered in locals first, so one bad entry refuses the whole record and leaves
    // the members as they were.
    std::array<SlotContent, SlotNames::kRows> ir, amp;
    std::array<QList<SlotContent>, SlotNames::kRows> irHistory, ampHistory;
    for (const QJsonValue& value : object.value(QStringLiteral("slots")).toArray()) {
        const QJsonObject entry = value.toObject();
        const std::optional<UploadKind> kind = SlotNames::kindNamed(entry.value(QStringLiteral("kind")).toString());
        if (!kind)
            return false;
        const UploadKind k = *kind;
        const int row = entry.value(QStringLiteral("slot")).toInt() - SlotNames::firstSlot(k);
        if (row < 0 || row >= SlotNames::kRows)
            return false;
        SlotContent content;
        // A slot that is not loaded skips contentFromJson(), which would refuse its state, and
        // keeps the default content; its history is still read below.
        if (entry.value(QStringLiteral("state")).toString() != stateName(SlotContent::State::NotLoadedHere)
            && !contentFromJson(entry, k, content))
            return false;
        QList<SlotContent> past;
        for (const QJsonValue& held : entry.value(QStringLiteral("history")).toArray()) {
            SlotContent each;
            // Entries are newest first, so stopping at kHistory keeps the newest. Those beyond it
            // are not even checked.
            if (past.size() >= kHistory)
                break;
            if (!contentFromJson(held.toObject(), k, each))
                return false;
            past.append(each);
        }
        (k == UploadKind::IR ? ir : amp)[static_cast<std::size_t>(row)] = content;
        (k == UploadKind::IR ? irHistory : ampHistory)[static_cast<std::size_t>(row)] = past;
    }
    m_ir = ir;
    m_amp = amp;
    m_irHistory = irHistory;
    m_ampHistory = ampHistory;
    // With ten rows this is (1 << 20) - 1, twenty set bits. Marking slots that hold nothing only
    // costs some work later, while a missing bit would let old content outlive forgetSlots(). Two
    // banks must stay below 32 bits.
    m_written = (1u << (2 * SlotNames::kRows)) - 1; // every slot
    return true;
}

// Does not tell a newer format from damage: both give false. load() therefore looks at the format
// before it calls this.
bool SlotRecord::takeBytes(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject() && fromJson(document.object());
}

bool SlotRecord::load(QString* notice)
{
    // Done before any return, so the slots are empty rather than left over from before when there
    // is no file or it cannot be used.
    forgetSlots();
    if (!persistentRecords)
        return true;
    QFile file(filePath());
    if (!file.exists())
        return true;
    bool usable = false;
    // A file that does not open or is over the limit is not parsed at all; `usable` stays false
    // and it is set aside like a damaged one.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxRecordBytes) {
        const QByteArray bytes = file.read(kMaxRecordBytes);
        // A newer Brindle's record is its own: it stays untouched, and
        // this one records nothing rather than lose it.
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        // Has to come before takeBytes(), which would refuse the higher format and send a good
        // file down the path that moves it aside.
        if (document.isObject() && document.object().value(QStringLiteral("format")).toInt() > kFormat) {
            m_newer = true;
            if (notice)
                *notice = RecordWords::tr("This unit's record was written by a newer Brindle; it is left as it is and nothing is recorded.");
            return false;
        }
        usable = takeBytes(bytes);
    }
    // Closed before the rename below, as Windows does not normally rename a file that is still
    // open.
    file.close();
    if (usable)
        return true;
    // Keep the damaged file for whoever wants to look at it, and start afresh.
    forgetSlots();
    const QString stamp = filePath() + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stamp;
    // Two damaged files within one second would get the same stamp, and QFile::rename() does not
    // overwrite. The second becomes "-2", the next "-3", and so on.
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stamp + QStringLiteral("-%1").arg(n);
    const bool moved = QFile::rename(filePath(), aside);
    if (notice)
        *notice = moved ? RecordWords::tr("The record of what this unit's slots hold could not be read; it was kept as %1 and a new one started.").arg(aside)
                        : RecordWords::tr("The record of what this unit's slots hold could not be read; a new one was started.");
    return false;
}

bool SlotRecord::save(QString* reason) const
{
    // Reported as success so that beginChange() does not block uploads when there is deliberately
    // nothing to write.
    if (!persistentRecords || m_newer)
        return true;
    const QString path = filePath();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() reports only true or false. Clearing errno first keeps an older error from being
    // shown as the reason; if it is still 0 afterwards, "permission denied" stands in.
    errno = 0;
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EACCES));
        return false;
    }
    return writeWholeFile(path, QJsonDocument(toJson()).toJson(QJsonDocument::Compact), reason);
}
