// The labels of the slot tables: what a row shows after each change of what
// is known of it (a label is made once and kept until its row changes, so a
// change that is not seen at once is a stale label), and what the unit's
// name records turn into.
#include "SlotNames.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two IR records: the first ends at its first zero; the second loses bit 7
// of each byte.
const std::uint8_t kIrList[] = {'C', 'l', 'e', 'a', 'n', 0, 'X', 0, 0, 0, 0xC7, 'r', 'e', 'e', 'n', 0, 0, 0, 0, 0};
// The same first record with another second.
const std::uint8_t kIrListChanged[] = {'C', 'l', 'e', 'a', 'n', 0, 'X', 0, 0, 0, 'V', '3', '0', 0, 0, 0, 0, 0, 0, 0};
const std::uint8_t kIrEmpty[10] = {};
// AMP records: a zero byte adds nothing and the rest are Latin-1 (é, ß);
// the second is all zeros; the third is cut short, so it is not taken.
const std::uint8_t kAmpList[] = {'P', 'l', 0, 'e', 'x', 'i', 0xE9, 0xDF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'C', 'u', 't'};

struct Step {
    const char* what;
    std::function<void(SlotNames&)> change;
    UploadKind kind;
    int row;
    const char16_t* label;
};

} // namespace

TEST(SlotNames, EveryChangeShowsAtOnce)
{
    using K = UploadKind;
    const Step steps[] = {
        {"blank before any list", [](SlotNames&) {}, K::IR, 0, u""},
        {"a list", [](SlotNames& n) { n.applyIrRecords(kIrList, sizeof kIrList); }, K::IR, 0, u"27.CLEAN"},
        {"bit 7 dropped", [](SlotNames&) {}, K::IR, 1, u"28.GREEN"},
        {"loading", [](SlotNames& n) { n.setLoading(K::IR, 0, QStringLiteral("mine")); }, K::IR, 0, u"27.MINE (loading…)"},
        {"a list keeps the loading text", [](SlotNames& n) { n.applyIrRecords(kIrListChanged, sizeof kIrListChanged); },
         K::IR, 0, u"27.MINE (loading…)"},
        {"and changes the row beside it", [](SlotNames&) {}, K::IR, 1, u"28.V30"},
        {"loading ends", [](SlotNames& n) { n.endLoading(K::IR, 0); }, K::IR, 0, u"27.CLEAN"},
        {"incomplete", [](SlotNames& n) { n.setIncomplete(K::IR, 0, true); }, K::IR, 0, u"27.CLEAN (incomplete: load it again)"},
        {"clearing", [](SlotNames& n) { n.setClearing(0, true); }, K::IR, 0, u"27.CLEAN (clearing…)"},
        {"clearing checked", [](SlotNames& n) { n.setClearing(0, false); }, K::IR, 0, u"27.CLEAN (incomplete: load it again)"},
        {"an empty record", [](SlotNames& n) { n.applyIrRecords(kIrEmpty, sizeof kIrEmpty); }, K::IR, 0,
         u"27EMPTY (incomplete: load it again)"},
        {"loaded", [](SlotNames& n) { n.setReported(K::IR, 0, QStringLiteral("27.NEW")); }, K::IR, 0, u"27.NEW"},
        {"a mark on a blank row", [](SlotNames& n) { n.setIncomplete(K::IR, 2, true); }, K::IR, 2, u"29 (incomplete: load it again)"},
        {"forgotten: only the mark stays", [](SlotNames& n) { n.forgetReported(); }, K::IR, 0, u""},
        {"the mark stays", [](SlotNames&) {}, K::IR, 2, u"29 (incomplete: load it again)"},
        {"cleared", [](SlotNames& n) { n.clear(); }, K::IR, 2, u""},
        {"an AMP list", [](SlotNames& n) { EXPECT_EQ(n.applyAmpRecords(kAmpList, sizeof kAmpList), 2u); }, K::AMP, 0,
         u"56.PLEXIÉß"},
        {"an all-zero AMP record", [](SlotNames&) {}, K::AMP, 1, u"57EMPTY"},
        {"a record cut short", [](SlotNames&) {}, K::AMP, 2, u""},
        {"loading an AMP row", [](SlotNames& n) { n.setLoading(K::AMP, 0, QStringLiteral("Plexi")); }, K::AMP, 0, u"56.PLEXI (loading…)"},
        {"another name while loading", [](SlotNames& n) { n.setLoading(K::AMP, 0, QStringLiteral("Lead")); }, K::AMP, 0,
         u"56.LEAD (loading…)"},
        {"cleared again", [](SlotNames& n) { n.clear(); }, K::AMP, 0, u""},
    };
    SlotNames names;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(names);
        const QString want = QString::fromUtf16(step.label);
        EXPECT_EQ(names.label(step.kind, step.row), want);
        EXPECT_EQ(names.labels(step.kind)[static_cast<std::size_t>(step.row)], want);
    }
}
