/*
 * Builds a lookup from sample digest to the IR slot numbers holding those samples. One overload
 * loads and merges the unit records found under a data folder, the other takes a record already in
 * memory. Both gather through addHolders, so the same rows are skipped either way.
 */
#include "LibrarySlots.h"

#include "SlotRecord.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace {

// The unit a record file is named after: "unit.json" is the unit without a
// serial, "unit-<hex>.json" one with it.
std::optional<QString> unitOfRecordFile(const QString& fileName)
{
    if (fileName == QLatin1String("unit.json"))
        return QString();
    if (!fileName.startsWith(QLatin1String("unit-")) || !fileName.endsWith(QLatin1String(".json")))
        return std::nullopt;
    // The prefix and the suffix are five characters each: "unit-4142.json" has 14, so the 4 from
    // index 5 are kept, and "4142" decodes to "AB".
    const QByteArray hex = fileName.mid(5, fileName.size() - 10).toLatin1();
    return QString::fromUtf8(QByteArray::fromHex(hex));
}

void addHolders(QHash<QByteArray, QList<int>>& holders, const SlotRecord& record)
{
    for (int row = 0; row < SlotNames::kRows; ++row) {
        const SlotContent& slot = record.slot(UploadKind::IR, row);
        if (!slot.isKnown() || slot.source.samplesSha256.isEmpty())
            continue;
        QList<int>& numbers = holders[slot.source.samplesSha256];
        const int number = SlotNames::firstSlot(UploadKind::IR) + row;
        // Records of several units can name the same slot for the same samples; the number is
        // listed once.
        if (!numbers.contains(number))
            numbers << number;
    }
}

} // namespace

QHash<QByteArray, QList<int>> slotsHoldingSamples(const QString& dataFolder)
{
    const QString folder = dataFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataFolder;
    QHash<QByteArray, QList<int>> holders;
    const QStringList files = QDir(QDir(folder).filePath(QStringLiteral("records"))).entryList({QStringLiteral("unit*.json")}, QDir::Files);
    for (const QString& name : files) {
        const std::optional<QString> unit = unitOfRecordFile(name);
        if (!unit)
            continue;
        SlotRecord record(*unit, dataFolder);
        if (record.load())
            addHolders(holders, record);
    }
    // Rows ascend within one record, but a later record can add a lower number: 30, then 28,
    // becomes 28, 30.
    for (QList<int>& numbers : holders)
        std::sort(numbers.begin(), numbers.end());
    return holders;
}

QHash<QByteArray, QList<int>> slotsHoldingSamples(const SlotRecord& record)
{
    QHash<QByteArray, QList<int>> holders;
    addHolders(holders, record);
    return holders;
}
