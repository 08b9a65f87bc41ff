/*
 * Keeps the slot labels of both kinds behind one lock and builds them from the unit's raw name
 * bytes. The two apply functions first make the new labels in a local array, then copy the
 * complete records in under the lock, so labels() cannot return a half-changed list, and string
 * building and logging do not hold other threads up. Rows beyond the last complete record keep
 * their earlier label.
 */
#include "SlotNames.h"

#include "UnitLog.h"

#include <algorithm>

QString SlotNames::slotLabel(int slot, const QString& name)
{
    // Character by character: upper-casing the whole string would turn a
    // "ß" from the unit's bytes into "SS", and a label would then hold more
    // characters than its record has bytes.
    QString label = QString::number(slot) + QLatin1Char('.') + name;
    for (QChar& c : label)
        c = c.toUpper();
    return label;
}

QString SlotNames::emptyLabel(int slot)
{
    return QString::number(slot) + QStringLiteral("EMPTY");
}

QString SlotNames::label(UploadKind kind, int row) const
{
    std::lock_guard lock(m_lock);
    // A row outside 0 to 9 reads as an empty string, just like a row after clear().
    if (row < 0 || row >= kRows)
        return {};
    return (kind == UploadKind::IR ? IRNameArr : AMPNameArr)[row];
}

void SlotNames::setLabel(UploadKind kind, int row, const QString& label)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    list(kind)[row] = label;
}

std::array<QString, SlotNames::kRows> SlotNames::labels(UploadKind kind) const
{
    std::lock_guard lock(m_lock);
    return kind == UploadKind::IR ? IRNameArr : AMPNameArr;
}

void SlotNames::clear()
{
    std::lock_guard lock(m_lock);
    IRNameArr.fill(QString());
    AMPNameArr.fill(QString());
}

std::size_t SlotNames::applyIrRecords(const std::uint8_t* bytes, std::size_t count)
{
    // The division drops a partial record: 25 bytes give 2 records, and more than 100 bytes still
    // give 10.
    const std::size_t records = std::min<std::size_t>(kRows, count / kNameRecord);
    std::array<QString, kRows> labels;
    for (std::size_t i = 0; i < records; ++i) {
        // The eleventh byte stays zero, so a name that fills all ten bytes is still terminated for
        // fromLatin1().
        char work[kNameRecord + 1] = {};
        for (std::size_t b = 0; b < kNameRecord; ++b)
            work[b] = static_cast<char>(bytes[kNameRecord * i + b] & 0x7F);
        labels[i] = slotLabel(kFirstIrSlot + static_cast<int>(i), QString::fromLatin1(work));
    }
    std::lock_guard lock(m_lock);
    for (std::size_t i = 0; i < records; ++i)
        IRNameArr[i] = labels[i];
    return records;
}

std::size_t SlotNames::applyAmpRecords(const std::uint8_t* bytes, std::size_t count)
{
    const std::size_t taken = std::min<std::size_t>(kRows * kNameRecord, count);
    std::array<QString, kRows> labels;
    QString accumulator;
    for (std::size_t i = 0; i < taken; ++i) {
        // A zero byte adds nothing; bytes from 0x80 are Latin-1 characters.
        if (const std::uint8_t byte = bytes[i])
            accumulator += QChar(byte);
        qCInfo(unitLog).noquote() << accumulator;
        // The tenth byte closes a record: at i = 19 the row is 19 / 10 = 1, so the text becomes
        // the label of slot 57.
        if (i % kNameRecord == kNameRecord - 1) {
            labels[i / kNameRecord] = slotLabel(kFirstAmpSlot + static_cast<int>(i / kNameRecord), accumulator);
            accumulator.clear();
        }
    }
    // Bytes after the last complete record have been logged but give no label.
    const std::size_t records = taken / kNameRecord;
    std::lock_guard lock(m_lock);
    for (std::size_t r = 0; r < records; ++r)
        AMPNameArr[r] = labels[r];
    return records;
}
