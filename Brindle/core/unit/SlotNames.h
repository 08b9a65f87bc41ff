// The two lists of ten slot labels (IR slots 27-36, AMP slots 56-65) and the
// rules that turn the unit's name records into labels.
//
// A row keeps what the unit last reported for it (its name list, or the name
// of an upload the unit acknowledged) apart from what Brindle is doing to it
// now (loading, clearing, a stalled upload that may have left part of the
// new data), and its label is made from both. So when names are read back,
// a row whose upload runs keeps its loading text, and a stalled upload shows
// what the unit last reported.
//
// Thread rule: every member may be called from any thread; one lock covers
// both lists and is held only while an entry is copied in or out.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

enum class UploadKind { IR, AMP };

class SlotNames {
public:
    static constexpr int kRows = 10;
    static constexpr int kFirstIrSlot = 27;
    static constexpr int kFirstAmpSlot = 56;
    static constexpr std::size_t kNameRecord = 10;

    static int firstSlot(UploadKind kind) { return kind == UploadKind::IR ? kFirstIrSlot : kFirstAmpSlot; }
    // 0 for IR, 1 for AMP: the index of a kind in anything kept per kind.
    static constexpr int kindIndex(UploadKind kind) { return kind == UploadKind::IR ? 0 : 1; }
    // Whether `name` may be sent to a slot of `kind` as it stands: a name the
    // slot-name rules make unchanged (printable ASCII, at most ten
    // characters, no leading or trailing space, upper case for IR), not
    // empty. Names from setups and the command socket must be one.
    static bool acceptableName(UploadKind kind, QStringView name);
    // "IR" or "AMP": how messages, the record and setups name a kind.
    // The kind whose table holds `slot` (27-36 IR, 56-65 AMP; any other reads as IR).
    static UploadKind kindOfSlot(int slot) { return slot >= kFirstAmpSlot ? UploadKind::AMP : UploadKind::IR; }
    static QString kindName(UploadKind kind) { return kind == UploadKind::IR ? QStringLiteral("IR") : QStringLiteral("AMP"); }
    // The kind `name` names ("IR", "AMP"), if any.
    static std::optional<UploadKind> kindNamed(QStringView name)
    {
        if (name == u"IR")
            return UploadKind::IR;
        if (name == u"AMP")
            return UploadKind::AMP;
        return std::nullopt;
    }
    // "28.MYCAB": the slot number, a full stop and the upper-cased name;
    // an empty name gives emptyLabel.
    static QString slotLabel(int slot, const QString& name);
    // What a row adds to its label while loading, while its clearing awaits
    // its check, and after an upload that did not finish: " (loading…)".
    static const QString& loadingMark();
    static const QString& clearingMark();
    static const QString& incompleteMark();
    // The name a slot takes from the bytes of a name frame: at most ten,
    // ending at a zero byte as on the unit.
    static QString nameOfField(const QByteArray& bytes);
    // "28EMPTY": what a slot without a name shows.
    static QString emptyLabel(int slot);
    // Whether two labels name the same thing: case is ignored, since the
    // unit keeps a model's name as typed and the tables show capitals.
    static bool sameLabel(const QString& a, const QString& b);

    // The label the row shows.
    QString label(UploadKind kind, int row) const;
    std::array<QString, kRows> labels(UploadKind kind) const;
    // What the unit last reported for the row ("" before any list).
    QString reportedLabel(UploadKind kind, int row) const;
    // The same for every row of a kind, taken at one moment.
    std::array<QString, kRows> reportedLabels(UploadKind kind) const;
    // The row holds what it was last told: an upload's name frame was
    // acknowledged. Ends its loading and its incomplete mark.
    void setReported(UploadKind kind, int row, const QString& label);
    void clear();
    // Forgets what the unit reported and what was being done to each row,
    // keeping only the incomplete marks (the unit is asked again).
    void forgetReported();

    // What Brindle is doing to a row.
    void setLoading(UploadKind kind, int row, const QString& name);  // "28.NEW (loading…)"
    void endLoading(UploadKind kind, int row);
    // A stalled upload may have left part of its data under the old name:
    // "28.GREENBACK (incomplete: load it again)" until loaded or cleared.
    void setIncomplete(UploadKind kind, int row, bool incomplete);
    bool isIncomplete(UploadKind kind, int row) const;
    void setClearing(int row, bool clearing);  // IR only: "28.GREENBACK (clearing…)"

    // An IR name list: `bytes` holds `count` name bytes (10 per record);
    // only complete records are taken. Each byte loses bit 7 and a record
    // ends at its first zero byte. Returns the number of records taken.
    std::size_t applyIrRecords(const std::uint8_t* bytes, std::size_t count);
    // An AMP name list: all ten bytes of each complete record, unmasked, a
    // zero byte adding nothing; every byte writes the record's text so far
    // to the unit log. Returns the number of records taken.
    std::size_t applyAmpRecords(const std::uint8_t* bytes, std::size_t count);

private:
    struct Row {
        QString reported;     // the unit's last word on the slot
        QString loadingName;  // the name of the upload that runs, if any
        bool loading = false;
        bool clearing = false;
        bool incomplete = false;
        // The label made from the fields above, kept until one of them
        // changes: the tables read every label of a kind on each change.
        mutable QString shownLabel;
        mutable bool shownMade = false;
    };
    using Rows = std::array<Row, kRows>;
    Rows& rows(UploadKind kind) { return kind == UploadKind::IR ? IRNameArr : AMPNameArr; }
    const Rows& rows(UploadKind kind) const { return kind == UploadKind::IR ? IRNameArr : AMPNameArr; }
    static QString shown(UploadKind kind, int row, const Row& state);
    // Lock held: the row's label, made once after each change of the row.
    const QString& shownLocked(UploadKind kind, int row) const;
    // Lock held: sets one field of a row; its label is made again only
    // when the field really changes.
    template <typename Field, typename Value>
    void setLocked(UploadKind kind, int row, Field Row::*field, const Value& value);
    void setReportedRecords(UploadKind kind, const std::array<QString, kRows>& labels, std::size_t records);
    // The labels of the first `records` complete name records of a list.
    std::size_t applyRecords(UploadKind kind, const std::uint8_t* bytes, std::size_t records);

    mutable std::mutex m_lock;
    Rows IRNameArr;
    Rows AMPNameArr;
    bool m_blank = true;  // every row as clear() leaves it
};
