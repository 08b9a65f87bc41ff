// The two lists of ten slot labels (IR slots 27-36, AMP slots 56-65) and the
// rules that turn the unit's name records into labels.
//
// Thread rule: every member may be called from any thread; one lock covers
// both lists and is held only while an entry is copied in or out.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

enum class UploadKind { IR, AMP };

class SlotNames {
public:
    static constexpr int kRows = 10;
    static constexpr int kFirstIrSlot = 27;
    static constexpr int kFirstAmpSlot = 56;
    static constexpr std::size_t kNameRecord = 10;

    static int firstSlot(UploadKind kind) { return kind == UploadKind::IR ? kFirstIrSlot : kFirstAmpSlot; }
    // "28.MYCAB": the slot number, a full stop and the upper-cased name.
    static QString slotLabel(int slot, const QString& name);
    // "28EMPTY": what a cleared IR slot shows.
    static QString emptyLabel(int slot);

    QString label(UploadKind kind, int row) const;
    void setLabel(UploadKind kind, int row, const QString& label);
    std::array<QString, kRows> labels(UploadKind kind) const;
    void clear();

    // An IR name list: `bytes` holds `count` name bytes (10 per record);
    // only complete records are taken. Each byte loses bit 7 and a record
    // ends at its first zero byte. Returns the number of records taken.
    std::size_t applyIrRecords(const std::uint8_t* bytes, std::size_t count);
    // An AMP name list: all ten bytes of each complete record, unmasked, a
    // zero byte adding nothing; every byte writes the record's text so far
    // to the unit log. Returns the number of records taken.
    std::size_t applyAmpRecords(const std::uint8_t* bytes, std::size_t count);

private:
    std::array<QString, kRows>& list(UploadKind kind) { return kind == UploadKind::IR ? IRNameArr : AMPNameArr; }

    mutable std::mutex m_lock;
    std::array<QString, kRows> IRNameArr;
    std::array<QString, kRows> AMPNameArr;
};
