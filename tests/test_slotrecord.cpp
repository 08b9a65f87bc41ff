// The slot record: what each transition leaves, what survives a restart, and
// what becomes of a record that cannot be read.
#include "SlotRecord.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

UploadSequencer::Words ramp(std::uint32_t seed)
{
    UploadSequencer::Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = (seed * static_cast<std::uint32_t>(k + 1)) & 0xFFFFFF;
    return words;
}

std::array<QString, SlotNames::kRows> labelsWith(UploadKind kind, int row, const QString& name)
{
    std::array<QString, SlotNames::kRows> labels;
    for (int r = 0; r < SlotNames::kRows; ++r)
        labels[r] = SlotNames::slotLabel(SlotNames::firstSlot(kind) + r, QStringLiteral("OTHER%1").arg(r));
    labels[row] = name;
    return labels;
}

SlotSource source(const char* file)
{
    SlotSource s;
    s.fileName = QString::fromLatin1(file);
    s.path = QStringLiteral("/music/") + s.fileName;
    s.size = 1234;
    s.sha256 = QByteArray(64, 'a');
    s.shaping = {true, QStringLiteral("peak"), false, QStringLiteral("mix")};
    return s;
}

} // namespace

TEST(SlotRecord, Transitions)
{
    QTemporaryDir dir;
    SlotRecord record(QStringLiteral("SER1"), dir.path());
    using State = SlotContent::State;

    // Nothing known at first.
    EXPECT_EQ(record.slot(UploadKind::IR, 1).state, State::NotLoadedHere);
    EXPECT_EQ(record.slot(UploadKind::IR, 1).describe(), QString("not loaded by Brindle on this computer"));

    // An upload ended: the words, name and source are kept.
    record.recordUpload(UploadKind::IR, 1, source("greenback.wav"), ramp(3), "GREENBACK");
    const SlotContent& loaded = record.slot(UploadKind::IR, 1);
    EXPECT_EQ(loaded.state, State::Known);
    EXPECT_EQ(loaded.label, QString("28.GREENBACK"));
    EXPECT_EQ(loaded.words, ramp(3));
    EXPECT_TRUE(loaded.isKnown());
    EXPECT_TRUE(loaded.describe().startsWith("greenback.wav, ")) << loaded.describe().toStdString();
    EXPECT_TRUE(loaded.describe().endsWith(", channels mixed, fade, level peak")) << loaded.describe().toStdString();

    // Names read back: the same name keeps it known, another marks it changed outside.
    EXPECT_FALSE(record.compareLabels(UploadKind::IR, labelsWith(UploadKind::IR, 1, "28.GREENBACK")));
    EXPECT_TRUE(record.compareLabels(UploadKind::IR, labelsWith(UploadKind::IR, 1, "28.SOMEONE")));
    EXPECT_FALSE(record.slot(UploadKind::IR, 1).isKnown());
    EXPECT_EQ(record.slot(UploadKind::IR, 1).describe(), QString("changed outside Brindle"));
    // ... and back: the unit reports the recorded name again.
    EXPECT_TRUE(record.compareLabels(UploadKind::IR, labelsWith(UploadKind::IR, 1, "28.GREENBACK")));
    EXPECT_TRUE(record.slot(UploadKind::IR, 1).isKnown());

    // AMP names are compared without case: the unit keeps "Plexi Lead" as typed.
    record.recordUpload(UploadKind::AMP, 0, source("plexi.amp"), ramp(5), "Plexi Lead");
    EXPECT_FALSE(record.compareLabels(UploadKind::AMP, labelsWith(UploadKind::AMP, 0, "56.PLEXI LEAD")));
    EXPECT_TRUE(record.slot(UploadKind::AMP, 0).isKnown());

    // A stalled or cut-off upload: the content is unknown from then on.
    record.recordUnknown(UploadKind::IR, 1);
    EXPECT_EQ(record.slot(UploadKind::IR, 1).state, State::Unknown);
    EXPECT_FALSE(record.slot(UploadKind::IR, 1).isKnown());
    // Nothing of the upload before is kept but its label.
    EXPECT_EQ(record.slot(UploadKind::IR, 1).words, UploadSequencer::Words{});
    EXPECT_TRUE(record.slot(UploadKind::IR, 1).source.fileName.isEmpty() && record.slot(UploadKind::IR, 1).name.isEmpty());
    EXPECT_EQ(record.slot(UploadKind::IR, 1).label, QString("28.GREENBACK"));

    // A clearing: the slot is recorded as empty.
    record.recordCleared(1);
    EXPECT_EQ(record.slot(UploadKind::IR, 1).state, State::Empty);
    EXPECT_EQ(record.slot(UploadKind::IR, 1).label, QString("28EMPTY"));
    EXPECT_FALSE(record.compareLabels(UploadKind::IR, labelsWith(UploadKind::IR, 1, "28EMPTY")));
}

// Only a slot loaded or cleared here has a label to compare with the
// unit's; an upload into a slot changed outside makes it known again.
TEST(SlotRecord, LabelsToCompare)
{
    QTemporaryDir dir;
    SlotRecord record(QStringLiteral("SER4"), dir.path());
    EXPECT_FALSE(record.holdsLabels(UploadKind::IR) || record.holdsLabels(UploadKind::AMP));
    record.recordUnknown(UploadKind::IR, 2);
    record.recordUpload(UploadKind::AMP, 3, source("b.amp"), ramp(4), "B");
    EXPECT_FALSE(record.holdsLabels(UploadKind::IR));
    EXPECT_TRUE(record.holdsLabels(UploadKind::AMP));
    record.recordCleared(4);
    EXPECT_TRUE(record.holdsLabels(UploadKind::IR));

    EXPECT_TRUE(record.compareLabels(UploadKind::AMP, labelsWith(UploadKind::AMP, 3, "59.SOMEONE")));
    EXPECT_FALSE(record.slot(UploadKind::AMP, 3).isKnown());
    record.recordUpload(UploadKind::AMP, 3, source("c.amp"), ramp(6), "C");
    EXPECT_TRUE(record.slot(UploadKind::AMP, 3).isKnown());
    EXPECT_EQ(record.slot(UploadKind::AMP, 3).words, ramp(6));

    record.reset(QStringLiteral("SER4"), dir.path());
    EXPECT_FALSE(record.holdsLabels(UploadKind::IR) || record.holdsLabels(UploadKind::AMP));
}

TEST(SlotRecord, KeptAcrossRunsPerUnit)
{
    QTemporaryDir dir;
    {
        SlotRecord record(QStringLiteral("A/../B"), dir.path()); // no serial can name another folder
        ASSERT_TRUE(record.load());
        record.recordUpload(UploadKind::IR, 9, source("room.wav"), ramp(11), "ROOM");
        record.recordCleared(0);
        ASSERT_TRUE(record.save());
        EXPECT_TRUE(record.filePath().startsWith(dir.path() + "/records/unit-")) << record.filePath().toStdString();
    }
    SlotRecord again(QStringLiteral("A/../B"), dir.path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.slot(UploadKind::IR, 9).words, ramp(11));
    EXPECT_EQ(again.slot(UploadKind::IR, 9).name, QByteArray("ROOM"));
    EXPECT_EQ(again.slot(UploadKind::IR, 9).source.sha256, QByteArray(64, 'a'));
    EXPECT_EQ(again.slot(UploadKind::IR, 9).source.shaping, (SlotShaping{true, "peak", false, "mix"}));
    EXPECT_EQ(again.slot(UploadKind::IR, 0).state, SlotContent::State::Empty);
    // Another unit has a record of its own.
    SlotRecord other(QStringLiteral("C"), dir.path());
    ASSERT_TRUE(other.load());
    EXPECT_EQ(other.slot(UploadKind::IR, 9).state, SlotContent::State::NotLoadedHere);
}

// A reset forgets every slot written, of either kind, whether it was
// written by a transition or read from the file.
TEST(SlotRecord, ResetForgetsEverySlotWritten)
{
    QTemporaryDir dir;
    const auto expectBlank = [](const SlotRecord& record) {
        for (UploadKind kind : {UploadKind::IR, UploadKind::AMP})
            for (int row = 0; row < SlotNames::kRows; ++row) {
                const SlotContent& content = record.slot(kind, row);
                EXPECT_EQ(content.state, SlotContent::State::NotLoadedHere) << SlotNames::firstSlot(kind) + row;
                EXPECT_TRUE(content.label.isEmpty() && content.name.isEmpty() && content.words == UploadSequencer::Words{});
            }
    };
    SlotRecord record(QStringLiteral("SER2"), dir.path());
    record.recordUpload(UploadKind::IR, 0, source("a.wav"), ramp(2), "A");
    record.recordUpload(UploadKind::AMP, 9, source("b.amp"), ramp(4), "B");
    record.recordUnknown(UploadKind::AMP, 0);
    record.recordCleared(9);
    ASSERT_TRUE(record.save());
    record.reset(QStringLiteral("SER2"), dir.path());
    expectBlank(record);
    ASSERT_TRUE(record.load());
    EXPECT_EQ(record.slot(UploadKind::AMP, 9).words, ramp(4));
    record.reset(QStringLiteral("SER3"), dir.path());
    expectBlank(record);
}

TEST(SlotRecord, ADamagedRecordIsMovedAsideOnce)
{
    QTemporaryDir dir;
    for (const QByteArray& damage : {QByteArray("{not json"), QByteArray("{\"format\": 0, \"slots\": []}"),
                                     QByteArray("{\"format\": 1, \"slots\": [{\"kind\": \"IR\", \"slot\": 99, \"state\": \"known\"}]}")}) {
        SlotRecord record(QString(), dir.path());
        QDir().mkpath(dir.filePath("records"));
        QFile file(record.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage);
        file.close();
        QString notice;
        EXPECT_FALSE(record.load(&notice));
        EXPECT_TRUE(notice.startsWith("The record of what this unit's slots hold could not be read; it was kept as ")) << notice.toStdString();
        EXPECT_FALSE(QFile::exists(record.filePath()));
        // The fresh record loads quietly next time.
        ASSERT_TRUE(record.save());
        notice.clear();
        EXPECT_TRUE(record.load(&notice));
        EXPECT_TRUE(notice.isEmpty());
        QFile::remove(record.filePath());
    }
    // Each damaged file was kept under a name of its own.
    EXPECT_EQ(QDir(dir.filePath("records")).entryList({"*.damaged-*"}).size(), 3);
}

TEST(SlotRecord, ANewerRecordIsKeptAsItIsAndNothingIsRecorded)
{
    QTemporaryDir dir;
    SlotRecord record(QString(), dir.path());
    QDir().mkpath(dir.filePath("records"));
    const QByteArray newer = "{\"format\": 2, \"slots\": [{\"kind\": \"IR\", \"slot\": 27, \"what\": \"a field of tomorrow\"}]}";
    QFile file(record.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(newer);
    file.close();
    QString notice;
    EXPECT_FALSE(record.load(&notice));
    EXPECT_EQ(notice, QString("This unit's record was written by a newer Brindle; it is left as it is and nothing is recorded."));
    EXPECT_TRUE(record.isNewer());
    EXPECT_EQ(record.slot(UploadKind::IR, 0).state, SlotContent::State::NotLoadedHere);
    // Changes go on, unrecorded: the newer file stays byte for byte.
    QString reason;
    EXPECT_TRUE(record.beginChange(UploadKind::IR, 0, "a.wav", &reason));
    record.recordUpload(UploadKind::IR, 0, source("a.wav"), ramp(1), "A");
    EXPECT_TRUE(record.save());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), newer);
    EXPECT_TRUE(QDir(dir.filePath("records")).entryList({"*.damaged-*"}).isEmpty());
}

TEST(SlotRecord, HistoryKeepsTheLastTenContentsAndUndoGoesToTheOneBefore)
{
    QTemporaryDir dir;
    SlotRecord record(QStringLiteral("SER2"), dir.path());
    EXPECT_FALSE(record.undoTarget(UploadKind::IR, 0)); // nothing known: nothing to undo

    // A clearing and twelve uploads: the ten newest stay, newest first.
    record.recordCleared(0);
    for (std::uint32_t n = 1; n <= 12; ++n)
        record.recordUpload(UploadKind::IR, 0, source("cab.wav"), ramp(n), "CAB");
    const QList<SlotContent>& held = record.history(UploadKind::IR, 0);
    ASSERT_EQ(held.size(), SlotRecord::kHistory);
    EXPECT_EQ(held.first().words, ramp(12));
    EXPECT_EQ(held.last().words, ramp(3));

    // The slot holds the newest: undo puts back the one before it.
    ASSERT_TRUE(record.undoTarget(UploadKind::IR, 0));
    EXPECT_EQ(record.undoTarget(UploadKind::IR, 0)->words, ramp(11));
    // An upload cut off: the slot is unknown, and undo puts back the last content known.
    QString reason;
    ASSERT_TRUE(record.beginChange(UploadKind::IR, 0, "next.wav", &reason)) << reason.toStdString();
    EXPECT_EQ(record.slot(UploadKind::IR, 0).state, SlotContent::State::Unknown);
    EXPECT_EQ(record.undoTarget(UploadKind::IR, 0)->words, ramp(12));

    // Undo entries, clearings and the mark of a change survive a restart.
    record.recordCleared(1, true);
    ASSERT_TRUE(record.save());
    SlotRecord again(QStringLiteral("SER2"), dir.path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.slot(UploadKind::IR, 0).changingTo, QString("next.wav"));
    ASSERT_EQ(again.history(UploadKind::IR, 0).size(), SlotRecord::kHistory);
    EXPECT_EQ(again.history(UploadKind::IR, 0).first().words, ramp(12));
    EXPECT_EQ(again.history(UploadKind::IR, 0).first().source.shaping, source("cab.wav").shaping);
    EXPECT_TRUE(again.history(UploadKind::IR, 1).first().byUndo);
    EXPECT_EQ(again.history(UploadKind::IR, 1).first().state, SlotContent::State::Empty);
}

// Rename and Load again send a known slot's name and words as the record
// holds them: a record whose slot holds what Brindle would never have sent
// is not taken.
TEST(SlotRecord, ASlotThatCouldNotBeSentAgainIsNotTaken)
{
    QTemporaryDir dir;
    SlotRecord written(QStringLiteral("SER4"), dir.path());
    written.recordUpload(UploadKind::IR, 0, source("room.wav"), ramp(3), "ROOM");
    written.recordUpload(UploadKind::AMP, 0, source("lead.amp"), ramp(5), "Lead");
    ASSERT_TRUE(written.save());
    QFile file(written.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    SlotRecord record(QStringLiteral("SER4"), dir.path());
    ASSERT_TRUE(record.takeBytes(good));
    EXPECT_EQ(record.slot(UploadKind::AMP, 0).name, QByteArray("Lead"));

    UploadSequencer::Words wide = ramp(3);
    wide[7] = 0x01000000;
    const QByteArray goodWords = wordBytes(ramp(3)).toBase64();
    ASSERT_TRUE(good.contains(goodWords));
    const std::pair<QByteArray, QByteArray> damages[] = {
        {"\"ROOM\"", "\"room\""},
        {"\"ROOM\"", "\"\\u001b]0;X\\u0007\""},
        {"\"ROOM\"", "\"\""},
        {"\"ROOM\"", "\" ROOM\""},
        {"\"Lead\"", "\"L\\u00e9ad\""},
        {goodWords, wordBytes(wide).toBase64()},
    };
    for (const auto& [from, to] : damages) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        EXPECT_FALSE(record.takeBytes(bytes)) << to.toStdString();
        EXPECT_EQ(record.slot(UploadKind::IR, 0).name, QByteArray("ROOM")) << "the slots stay as they were";
    }
}

// What a record's file says of a slot is outside text: a line that tells it
// never carries the file's control characters.
TEST(SlotRecord, ASlotIsDescribedWithoutTheFilesControlCharacters)
{
    SlotRecord record(QStringLiteral("SER5"));
    ASSERT_TRUE(record.takeBytes(R"({"format": 1, "slots": [
        {"kind": "IR", "slot": 27, "state": "unknown", "label": "27.A", "recorded": "2027-01-03T05:05:24Z",
         "changing": "evil\u001b[31m\nred.wav"}]})"));
    const QString said = record.slot(UploadKind::IR, 0).describe();
    EXPECT_TRUE(said.startsWith("incomplete: load it again (evil?[31m?red.wav was being loaded, ")) << said.toStdString();
}

TEST(SlotShaping, EveryLevelSurvivesItsJson)
{
    for (const char* level : {"", "peak", "energy", "loudness"}) {
        const SlotShaping shaping{false, QString::fromLatin1(level), true};
        EXPECT_EQ(SlotShaping::fromJson(shaping.toJson()), shaping) << level;
    }
    EXPECT_EQ(SlotShaping::fromJson(QJsonObject{{"level", "louder"}}).level, QString());
}
