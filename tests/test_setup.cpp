// Setups in core: the data members give back the exact words through the
// file readers, a setup saved from a record reads back as it was written,
// and the restore plan loads exactly the slots that do not already hold the
// setup's data.
#include "AMPFile.h"
#include "QZIRFile.h"
#include "RestorePlan.h"
#include "Setup.h"
#include "SetupArchive.h"
#include "SetupReport.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Words = UploadSequencer::Words;

// 24-bit points over the whole range, negatives included.
Words irPoints(std::uint32_t seed)
{
    // Unsigned products wrap modulo 2^32 and the mask keeps the low 24 bits, so the same seed
    // gives the same set on any machine. The tests rebuild the expected words from the seed alone.
    Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = (seed * static_cast<std::uint32_t>(k + 1) * 2654435761u) & 0xFFFFFF;
    // These two fixed points replace the computed ones, so both ends of the signed range are
    // tested whatever the seed. Sets of different seeds therefore differ only from index 2 on.
    words[0] = 0x800000; // the most negative point
    words[1] = 0x7FFFFF;
    return words;
}

// Unlike the IR points, AMP words are not masked: they use the full 32 bits, so a member format
// that dropped the top byte would fail the comparison.
Words ampWords(std::uint32_t seed)
{
    Words words{};
    for (std::size_t k = 0; k < words.size(); ++k)
        words[k] = seed * static_cast<std::uint32_t>(k + 7) * 2246822519u;
    return words;
}

// Returns the full path under dir, ready to pass to SlotSource::ofFile. The local QFile closes on
// return, so the bytes are flushed before the caller uses the path. Opening with WriteOnly
// truncates, so a file of the same name is replaced.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

// Stands in for a unit that agrees with the record: its labels are the record's own. A slot that
// was not recorded gives an empty label. Tests that need a disagreement change single rows of the
// result afterwards.
UnitLabels labelsOf(const SlotRecord& record)
{
    UnitLabels labels;
    for (int row = 0; row < SlotNames::kRows; ++row) {
        labels.ir[row] = record.slot(UploadKind::IR, row).label;
        labels.amp[row] = record.slot(UploadKind::AMP, row).label;
    }
    return labels;
}

} // namespace

TEST(SetupMembers, IrAndAmpMembersGiveBackTheSameWords)
{
    for (std::uint32_t seed : {1u, 77u, 40503u}) {
        const Words ir = irPoints(seed);
        const QByteArray wav = irMemberBytes(ir);
        // A 44-byte WAV header and 512 points of three bytes each: 1580 bytes.
        EXPECT_EQ(wav.size(), 44 + 3 * 512);
        QZIRFile reader;
        ASSERT_TRUE(reader.OpenFileData(wav, QStringLiteral("ir/27.wav"))) << qPrintable(reader.errorString());
        EXPECT_EQ(reader.facts().sampleRate, 44100u);
        EXPECT_EQ(reader.facts().bitsPerSample, 24);
        EXPECT_EQ(reader.facts().channels, 1);
        Words back{};
        ASSERT_TRUE(reader.GetIRDataBuffer(back.data()));
        EXPECT_EQ(back, ir);

        const Words amp = ampWords(seed);
        AMPFile model;
        ASSERT_TRUE(model.OpenFileData(ampMemberBytes(amp), QStringLiteral("amp/56.amp"))) << qPrintable(model.errorString());
        // back still holds the IR points here, so the next check passes only if GetBuffer has
        // overwritten them.
        model.GetBuffer(back.data());
        EXPECT_EQ(back, amp);
    }
}

// A record with a slot in each state, made anew for every test in a folder of its own. IR rows 0
// and 4 and AMP row 9 (slots 27, 31 and 65) are known, row 5 (slot 32) is unknown and row 6 (slot
// 33) is cleared; the other fifteen slots are untouched. The counts and indexes in the tests below
// depend on this layout.
class SetupFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file is on disk before its path goes to ofFile. Slots 27 and 31 both name it as
        // their source, which is why the tests expect one original for the two slots.
        cab = writeFile(dir, QStringLiteral("greenback.wav"), QByteArrayLiteral("the source file's bytes"));
        record.recordUpload(UploadKind::IR, 0, SlotSource::ofFile(cab, {true, QStringLiteral("peak")}), irPoints(3), "GREENBACK");
        record.recordUpload(UploadKind::IR, 4, SlotSource::ofFile(cab), irPoints(9), "OPEN");
        record.recordUnknown(UploadKind::IR, 5);
        record.recordCleared(6);
        record.recordUpload(UploadKind::AMP, 9, SlotSource::ofFile(writeFile(dir, QStringLiteral("lead.amp"), "x")), ampWords(5), "My Lead");
    }

    // Must stay declared above record: members are initialized in the order of declaration, and
    // record's initializer calls dir.path().
    QTemporaryDir dir;
    QString cab;
    SlotRecord record{QStringLiteral("VU0000000001"), dir.path()};
};

TEST_F(SetupFile, WhatTheRecordKnowsIsSavedAndReadBack)
{
    UnitLabels labels = labelsOf(record);
    // Row 1 is slot 28, which the record knows nothing of, so the label expected in its gap can
    // only come from the labels passed in.
    labels.ir[1] = QStringLiteral("28.GREENBACK");
    QList<SetupGap> gaps;
    const ::Setup setup = setupFromRecord(record, labels, &gaps);
    EXPECT_EQ(setup.entries.size(), 20);
    EXPECT_EQ(setup.heldCount(), 3);
    // Every slot not held says why: never loaded here, a stalled upload, a clearing.
    ASSERT_EQ(gaps.size(), 17);
    // Gaps run in slot order without the held slots: 27 is held, so the first is 28. The next are
    // 29, 30 and, as 31 is held, 32, which makes gaps[3] the stalled upload.
    EXPECT_EQ(gaps[0].slot, 28);
    EXPECT_EQ(gaps[0].label, QStringLiteral("28.GREENBACK"));
    EXPECT_EQ(gaps[0].reason, QStringLiteral("not loaded by Brindle on this computer"));
    EXPECT_TRUE(gaps[3].reason.startsWith(QStringLiteral("incomplete: load it again"))) << qPrintable(gaps[3].reason);

    const QString path = dir.filePath(QStringLiteral("my.brindle"));
    QStringList skipped;
    QString error;
    ASSERT_TRUE(writeSetup(setup, path, originalsOf(record), &skipped, &error)) << qPrintable(error);
    EXPECT_TRUE(skipped.isEmpty()) << qPrintable(skipped.join('\n'));

    const auto back = readSetup(path, &error);
    ASSERT_TRUE(back) << qPrintable(error);
    EXPECT_EQ(back->unitId, QStringLiteral("VU0000000001"));
    EXPECT_EQ(back->entries.size(), 20);
    // find takes the slot number, not the row: IR rows start at 27 and AMP rows at 56, so AMP row
    // 9 is looked up as 65 further down.
    const SetupSlot* first = back->find(UploadKind::IR, 27);
    ASSERT_TRUE(first && first->held);
    EXPECT_EQ(first->words, irPoints(3));
    EXPECT_EQ(first->name, QByteArray("GREENBACK"));
    EXPECT_EQ(first->sourceFile, QStringLiteral("greenback.wav"));
    EXPECT_EQ(first->sourceSha256, record.slot(UploadKind::IR, 0).source.sha256);
    EXPECT_EQ(first->shaping, (SlotShaping{true, QStringLiteral("peak")}));
    EXPECT_EQ(first->wordsSha256(), record.slot(UploadKind::IR, 0).wordsSha256());
    const SetupSlot* lead = back->find(UploadKind::AMP, 65);
    ASSERT_TRUE(lead && lead->held);
    EXPECT_EQ(lead->words, ampWords(5));
    // The name was recorded as "My Lead"; the label to expect from the unit is in upper case.
    EXPECT_EQ(lead->restoredLabel(), QStringLiteral("65.MY LEAD"));
    EXPECT_FALSE(back->find(UploadKind::IR, 32)->held);
    // Three slots are held but two originals are stored, as slots 27 and 31 share greenback.wav.
    EXPECT_EQ(back->originals, (QStringList{QStringLiteral("greenback.wav"), QStringLiteral("lead.amp")}));

    // The manifest as written: format 1, the slots not held with four keys
    // only; every entry has its loaded date, and a model no shaping.
    const auto members = archive::read(path);
    const QJsonObject manifest = QJsonDocument::fromJson(archive::member(members, QStringLiteral("manifest.json"))).object();
    EXPECT_EQ(manifest.value(QStringLiteral("format")).toInt(), 1);
    const QJsonArray entries = manifest.value(QStringLiteral("slots")).toArray();
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order they were
    // written in. "loaded" is present even for a slot not held, with a null value.
    EXPECT_EQ(entries[1].toObject().keys(), (QStringList{"kind", "label", "loaded", "slot"}));
    EXPECT_TRUE(entries[1].toObject().value("loaded").isNull());
    const QJsonObject held = entries[0].toObject();
    EXPECT_EQ(held.value("loaded").toString(), record.slot(UploadKind::IR, 0).recorded.toUTC().toString(Qt::ISODate));
    EXPECT_TRUE(held.contains("shaping"));
    // The array holds IR slots 27 to 36 and then AMP slots 56 to 65, so index 19 is slot 65.
    const QJsonObject model = entries[19].toObject();
    EXPECT_FALSE(model.contains("shaping"));
    EXPECT_TRUE(QDateTime::fromString(model.value("loaded").toString(), Qt::ISODate).isValid());
    EXPECT_EQ(held.value(QStringLiteral("data")).toString(), QStringLiteral("ir/27.wav"));
    // This hash covers the member's file bytes, WAV header included; the one compared above
    // through wordsSha256() is that of the words.
    EXPECT_EQ(held.value(QStringLiteral("data_sha256")).toString().toLatin1(),
              QCryptographicHash::hash(archive::member(members, QStringLiteral("ir/27.wav")), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(archive::member(members, QStringLiteral("originals/greenback.wav")), QByteArray("the source file's bytes"));
}

TEST_F(SetupFile, AnOriginalThatChangedIsLeftOut)
{
    // The same name gets other bytes after the record took its source, so the path still exists
    // but no longer holds what was loaded.
    QFile::remove(cab);
    writeFile(dir, QStringLiteral("greenback.wav"), QByteArrayLiteral("edited since"));
    const QString path = dir.filePath(QStringLiteral("my.brindle"));
    QStringList skipped;
    QString error;
    ASSERT_TRUE(writeSetup(setupFromRecord(record, labelsOf(record)), path, originalsOf(record), &skipped, &error));
    // A skipped original does not fail the save: writeSetup returned true, and the file is
    // reported once although two slots name it.
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_TRUE(skipped[0].contains(QStringLiteral("changed since it was loaded"))) << qPrintable(skipped[0]);
    const auto back = readSetup(path, &error);
    ASSERT_TRUE(back) << qPrintable(error);
    EXPECT_EQ(back->originals, QStringList{QStringLiteral("lead.amp")});

    // Saving again replaces the file whole.
    ASSERT_TRUE(writeSetup(setupFromRecord(record, labelsOf(record)), path, {}, nullptr, &error));
    ASSERT_TRUE(readSetup(path, &error));
    EXPECT_TRUE(readSetup(path, &error)->originals.isEmpty());
}

TEST_F(SetupFile, AMemberLargerThanItsFormatNeedsIsNotUnpacked)
{
    const QString path = dir.filePath(QStringLiteral("my.brindle"));
    QString error;
    ASSERT_TRUE(writeSetup(setupFromRecord(record, labelsOf(record)), path, {}, nullptr, &error));
    // Starting from a valid setup and swapping one member leaves the size as the first thing
    // wrong, so the refusal can be pinned to its exact message.
    auto members = archive::read(path);
    // 64 MiB of zeros compress to almost nothing; the reader stops at its bound.
    for (auto& [name, bytes] : members)
        if (name == QStringLiteral("ir/27.wav"))
            bytes = QByteArray(64 * 1024 * 1024, '\0');
    ASSERT_TRUE(archive::write(path, members));
    EXPECT_FALSE(readSetup(path, &error));
    EXPECT_EQ(error, QStringLiteral("This setup's ir/27.wav is larger than a slot's data can be (4096 bytes at most)."));
}

// The plan: a table of record, unit label and setup cases and the action each gives.
TEST(RestorePlanTable, EverySlotIsLoadedAndChangedOnlySkipsTheOnesThatMatch)
{
    QTemporaryDir dir;
    SlotRecord saved(QStringLiteral("U"), dir.path());
    // Fills the ten IR slots with CAB0 to CAB9 and leaves the AMP slots unrecorded. The setup made
    // from this record thus has ten entries with data and ten without.
    for (int row = 0; row < SlotNames::kRows; ++row)
        saved.recordUpload(UploadKind::IR, row, {}, irPoints(row + 1), QByteArray("CAB") + QByteArray::number(row));
    const ::Setup setup = setupFromRecord(saved, {});
    using A = RestoreStep::Action;

    // The text in what is more than a failure message: the loop below looks for "record of" in it
    // to tell which case replaces the whole record. Keep that phrase out of other cases, and in
    // that one.
    struct Case {
        const char* what;
        std::function<void(SlotRecord&, UnitLabels&)> change; // applied to slot 27 (row 0)
        bool changedOnly;
        A action;
    };
    const Case cases[] = {
        {"the same words and name, the unit agrees, changed only", [](SlotRecord&, UnitLabels&) {}, true, A::Skip},
        {"the same, by default (another computer may have changed it unseen)", [](SlotRecord&, UnitLabels&) {}, false, A::Load},
        {"a unit this computer has no record of", [](SlotRecord& r, UnitLabels&) { r = SlotRecord(QStringLiteral("other")); }, true, A::Load},
        {"other words under the same name",
         [](SlotRecord& r, UnitLabels&) { r.recordUpload(UploadKind::IR, 0, {}, irPoints(99), "CAB0"); }, true, A::Load},
        {"the same words under another name",
         [](SlotRecord& r, UnitLabels& l) { r.recordUpload(UploadKind::IR, 0, {}, irPoints(1), "OTHER"); l.ir[0] = "27.OTHER"; }, true, A::Load},
        {"the unit reports another name (drift)", [](SlotRecord&, UnitLabels& l) { l.ir[0] = "27.SOMEONE"; }, true, A::Load},
        {"marked changed outside Brindle",
         [](SlotRecord& r, UnitLabels& l) {
             // The copy matters: l keeps the labels that agree with the record, so the load
             // expected here comes from the mark compareLabels leaves in the record, not from a
             // differing label.
             auto reported = l.ir;
             reported[0] = "27.SOMEONE";
             r.compareLabels(UploadKind::IR, reported);
         }, true, A::Load},
        {"an upload into it stalled", [](SlotRecord& r, UnitLabels&) { r.recordUnknown(UploadKind::IR, 0); }, true, A::Load},
        {"the names were not read", [](SlotRecord&, UnitLabels& l) { l.ir[0].clear(); }, true, A::Load},
        {"the case of the unit's name differs", [](SlotRecord&, UnitLabels& l) { l.ir[0] = "27.cab0"; }, true, A::Skip},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh copies, so what one changes does not reach the next.
        SlotRecord record = saved;
        UnitLabels labels = labelsOf(saved);
        c.change(record, labels);
        const RestorePlan plan = planRestore(setup, record, labels, c.changedOnly);
        ASSERT_EQ(plan.steps.size(), 20) << c.what;
        EXPECT_EQ(plan.steps[0].action, c.action) << c.what;
        // The name the slot would get is filled in whether the step loads or skips.
        EXPECT_EQ(plan.steps[0].will, QStringLiteral("27.CAB0")) << c.what;
        // Slot 28 is a control: a change to row 0 must not affect it. It is loaded only when
        // changedOnly is off or the record was replaced by another unit's, and skipped otherwise.
        EXPECT_EQ(plan.steps[1].action, !c.changedOnly || QString(c.what).contains("record of") ? A::Load : A::Skip) << c.what;
    }

    // Slots the setup lists without their data stay as they are.
    const RestorePlan plan = planRestore(setup, SlotRecord(QStringLiteral("other")), {}, false);
    // Index 10 is the first AMP slot. It is not held even with changedOnly off and an empty
    // record, which leaves ten loads out of twenty steps.
    EXPECT_EQ(plan.steps[10].action, A::NotHeld);
    EXPECT_EQ(plan.steps[10].slot, 56);
    EXPECT_EQ(plan.loadCount(), 10);
    EXPECT_EQ(plan.steps[0].line(), QStringLiteral("27 load (not read) -> 27.CAB0"));
    EXPECT_TRUE(plan.steps[10].line().startsWith(QStringLiteral("56 skip "))) << qPrintable(plan.steps[10].line());
}

// What a save says of each kind: only that kind's slots, grouped by reason in
// the order met, consecutive slots as ranges; the first sentence alone when
// the setup holds every slot of the kind.
TEST(SavedSentence, EachKindNamesOnlyItsOwnSlots)
{
    // English's plural forms come with the translations.
    int argc = 0;
    // Qt needs the application object before translators are installed on it. It keeps a reference
    // to argc, which therefore has to outlive it.
    QCoreApplication app(argc, nullptr);
    installTranslations();
    SetupReport::Saving saving;
    SetupSlot held;
    held.held = true;
    // Three held entries give the "Saved 3" of the sentences; the 20 is the unit's total and not
    // the size of this list.
    saving.setup.entries = {held, held, held};
    // 36 comes first on purpose: the expected sentence still lists it last, after 29–31 and 33–34,
    // so slots are sorted within a reason. 57 is the one AMP slot.
    for (int slot : {36, 29, 30, 31, 33, 57})
        saving.gaps.append({SlotNames::kindOfSlot(slot), slot, {}, "not loaded by Brindle on this computer"});
    // Slot 35 has another reason and is added before 34, so 34 must join the earlier group across
    // it and form 33–34, without running on through 35 to 36.
    saving.gaps.append({UploadKind::IR, 35, {}, "changed outside Brindle"});
    saving.gaps.append({UploadKind::IR, 34, {}, "not loaded by Brindle on this computer"});
    const struct {
        UploadKind kind;
        std::vector<SetupGap> gaps;  // empty: those above
        const char* sentence;
    } cases[] = {
        {UploadKind::IR, {}, "Saved 3 of 20 slots to gig.brindle. Slots 29–31, 33–34, 36 are not in it: not loaded by Brindle on this "
                             "computer; slot 35: changed outside Brindle."},
        {UploadKind::AMP, {}, "Saved 3 of 20 slots to gig.brindle. Slot 57 is not in it: not loaded by Brindle on this computer."},
        {UploadKind::AMP, {{UploadKind::IR, 27, {}, "cleared"}}, "Saved 3 of 20 slots to gig.brindle."},
    };
    for (const auto& each : cases) {
        SetupReport::Saving one = saving;
        // An empty list means the shared gaps, so a kind without gaps is tested with a gap of the
        // other kind, as in the last case.
        if (!each.gaps.empty())
            one.gaps = QList<SetupGap>(each.gaps.begin(), each.gaps.end());
        EXPECT_EQ(one.sentence(each.kind, "gig.brindle").toStdString(), each.sentence);
    }
    // Out of order and with 57 twice: the numbers are sorted, the duplicate counts once, and two
    // neighbours such as 62 and 63 already make a range.
    EXPECT_EQ(CommandReport::slotRanges({58, 56, 57, 57, 60, 62, 63}).toStdString(), "56–58, 60, 62–63");
}
