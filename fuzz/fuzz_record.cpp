// Taking the slot record from the bytes of its file (SlotRecord::takeBytes,
// what load() reads from the data folder) and saving a setup from it. A
// record taken holds only what Rename, Load again and a setup may send: a
// known slot's name is one the slot-name rules make unchanged and an IR
// slot's words are 24-bit. Its descriptions (the rows' tooltips, `list
// --long`) show no control character, and a setup made from it holds a
// slot only as the record knows it.
#include "Setup.h"
#include "ShownText.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SlotRecord::setPersistent(false);
    static SlotRecord record(QStringLiteral("VU0000000001"));
    record.reset(QStringLiteral("VU0000000001"));
    if (!record.takeBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;
    UnitLabels labels;
    for (UploadKind kind : {UploadKind::IR, UploadKind::AMP}) {
        for (int row = 0; row < SlotNames::kRows; ++row) {
            const SlotContent& content = record.slot(kind, row);
            const QString described = content.describe();
            require(described == brindle::core::shownText(described));
            if (!content.isKnown())
                continue;
            require(SlotNames::acceptableName(kind, QString::fromLatin1(content.name)));
            require(kind == UploadKind::AMP || UploadSequencer::irWordsFit(content.words));
        }
    }
    QList<SetupGap> gaps;
    const Setup setup = setupFromRecord(record, labels, &gaps);
    require(setup.entries.size() == 2 * SlotNames::kRows);
    require(setup.heldCount() + gaps.size() == 2 * SlotNames::kRows);
    for (const SetupSlot& slot : setup.entries) {
        if (!slot.held)
            continue;
        const SlotContent& content = record.slot(slot.kind, slot.row());
        require(content.isKnown() && slot.words == content.words && slot.name == content.name);
    }
    return 0;
}
