#include "SlotNames.h"

#include "ShortName.h"
#include "UnitLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>

// The rows' marks, translated under a context of their own.
struct MarkWords {
    Q_DECLARE_TR_FUNCTIONS(MarkWords)
};

namespace {

// The slot number as text with room for `more` characters after it, so a
// label costs one allocation however it is made up.
QString slotNumber(int slot, qsizetype more)
{
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), slot).ptr;
    QString text;
    text.reserve((end - digits) + more);
    text.append(QLatin1StringView(digits, end - digits));
    return text;
}

// A character upper-cased as QChar does it; ASCII, nearly every name's
// alphabet, without the call into the character tables.
char16_t upperOf(char16_t c)
{
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
    return QChar(c).toUpper().unicode();
}

// "28.MYCAB", or "28EMPTY" for an empty name, then `tail`. Upper-cased
// character by character: upper-casing the whole string would turn a "ß"
// from the unit's bytes into "SS", and a label would then hold more
// characters than its record has bytes.
template <typename Name>
QString labelOf(int slot, Name name, QStringView tail = {})
{
    const QLatin1StringView empty("EMPTY");
    QString label = slotNumber(slot, (name.isEmpty() ? empty.size() : 1 + name.size()) + tail.size());
    if (name.isEmpty()) {
        label.append(empty);
    } else {
        label.append(QLatin1Char('.'));
        for (const auto c : name)
            label.append(QChar(upperOf(QChar(c).unicode())));
    }
    label.append(tail);
    return label;
}

// The label of a name record, made on the stack: the slot number, then
// "EMPTY", or a full stop and each name character upper-cased as labelOf
// does. Room for any slot number and a ten-byte record.
class RecordLabel {
public:
    RecordLabel(int slot, const std::uint8_t* record, bool maskHighBit)
    {
        char digits[12];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), slot).ptr;
        for (const char* d = digits; d != end; ++d)
            m_chars[m_size++] = static_cast<char16_t>(*d);
        const qsizetype numberEnd = m_size;
        m_chars[m_size++] = u'.';
        for (std::size_t b = 0; b < SlotNames::kNameRecord; ++b) {
            const std::uint8_t byte = maskHighBit ? record[b] & 0x7F : record[b];
            if (byte == 0) {
                if (maskHighBit)
                    break; // an IR name ends at its first zero
                continue;  // an AMP zero byte adds nothing
            }
            m_chars[m_size++] = upperOf(byte);
        }
        if (m_size == numberEnd + 1) { // no name
            m_size = numberEnd;
            for (char c : {'E', 'M', 'P', 'T', 'Y'})
                m_chars[m_size++] = static_cast<char16_t>(c);
        }
    }
    QStringView view() const { return QStringView(m_chars, m_size); }

private:
    char16_t m_chars[12 + 1 + SlotNames::kNameRecord];
    qsizetype m_size = 0;
};

} // namespace

bool SlotNames::acceptableName(UploadKind kind, QStringView name)
{
    return brindle::files::isShortName(name, kind == UploadKind::IR);
}

QString SlotNames::slotLabel(int slot, const QString& name)
{
    return labelOf(slot, QStringView(name));
}

QString SlotNames::nameOfField(const QByteArray& bytes)
{
    const qsizetype field = std::min<qsizetype>(bytes.size(), kNameRecord);
    return QString::fromLatin1(bytes.constData(), static_cast<qsizetype>(qstrnlen(bytes.constData(), field)));
}

QString SlotNames::emptyLabel(int slot)
{
    return labelOf(slot, QStringView());
}

bool SlotNames::sameLabel(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The marks are made once, in the user's language: it does not change while
// Brindle runs, and labels are made often.
const QString& SlotNames::loadingMark()
{
    static const QString mark = MarkWords::tr(" (loading…)");
    return mark;
}

const QString& SlotNames::clearingMark()
{
    static const QString mark = MarkWords::tr(" (clearing…)");
    return mark;
}

const QString& SlotNames::incompleteMark()
{
    static const QString mark = MarkWords::tr(" (incomplete: load it again)");
    return mark;
}

QString SlotNames::shown(UploadKind kind, int row, const Row& state)
{
    const int slot = firstSlot(kind) + row;
    if (state.loading)
        return labelOf(slot, QStringView(state.loadingName), loadingMark());
    if (!state.clearing && !state.incomplete)
        return state.reported;
    const QStringView mark = state.clearing ? clearingMark() : incompleteMark();
    // Before any list the row is blank; a mark still needs its slot number.
    QString label;
    if (state.reported.isEmpty()) {
        label = slotNumber(slot, mark.size());
    } else {
        label.reserve(state.reported.size() + mark.size());
        label.append(state.reported);
    }
    label.append(mark);
    return label;
}

const QString& SlotNames::shownLocked(UploadKind kind, int row) const
{
    const Row& state = rows(kind)[row];
    if (!state.shownMade) {
        state.shownLabel = shown(kind, row, state);
        state.shownMade = true;
    }
    return state.shownLabel;
}

template <typename Field, typename Value>
void SlotNames::setLocked(UploadKind kind, int row, Field Row::*field, const Value& value)
{
    Row& state = rows(kind)[row];
    if (state.*field == value)
        return; // the label made stays right
    state.*field = value;
    state.shownMade = false;
    m_blank = false;
}

QString SlotNames::label(UploadKind kind, int row) const
{
    if (row < 0 || row >= kRows)
        return {};
    std::lock_guard lock(m_lock);
    return shownLocked(kind, row);
}

std::array<QString, SlotNames::kRows> SlotNames::labels(UploadKind kind) const
{
    // Each label copied straight into its place, not made empty first and assigned.
    std::lock_guard lock(m_lock);
    return [&]<std::size_t... Row>(std::index_sequence<Row...>) {
        return std::array<QString, kRows>{shownLocked(kind, static_cast<int>(Row))...};
    }(std::make_index_sequence<kRows>{});
}

QString SlotNames::reportedLabel(UploadKind kind, int row) const
{
    if (row < 0 || row >= kRows)
        return {};
    std::lock_guard lock(m_lock);
    return rows(kind)[row].reported;
}

std::array<QString, SlotNames::kRows> SlotNames::reportedLabels(UploadKind kind) const
{
    std::lock_guard lock(m_lock);
    const Rows& each = rows(kind);
    return [&]<std::size_t... Row>(std::index_sequence<Row...>) {
        return std::array<QString, kRows>{each[Row].reported...};
    }(std::make_index_sequence<kRows>{});
}

void SlotNames::setReported(UploadKind kind, int row, const QString& label)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    setLocked(kind, row, &Row::reported, label);
    setLocked(kind, row, &Row::loading, false);
    setLocked(kind, row, &Row::incomplete, false);
}

void SlotNames::clear()
{
    std::lock_guard lock(m_lock);
    if (m_blank)
        return; // nothing was set since the last clearing
    IRNameArr.fill(Row{});
    AMPNameArr.fill(Row{});
    m_blank = true;
}

void SlotNames::forgetReported()
{
    std::lock_guard lock(m_lock);
    for (Rows* each : {&IRNameArr, &AMPNameArr})
        for (Row& row : *each) {
            const bool incomplete = row.incomplete;
            row = Row{};
            row.incomplete = incomplete;
        }
}

void SlotNames::setLoading(UploadKind kind, int row, const QString& name)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    setLocked(kind, row, &Row::loading, true);
    setLocked(kind, row, &Row::loadingName, name);
}

void SlotNames::endLoading(UploadKind kind, int row)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    setLocked(kind, row, &Row::loading, false);
}

void SlotNames::setIncomplete(UploadKind kind, int row, bool incomplete)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    setLocked(kind, row, &Row::incomplete, incomplete);
}

bool SlotNames::isIncomplete(UploadKind kind, int row) const
{
    if (row < 0 || row >= kRows)
        return false;
    std::lock_guard lock(m_lock);
    return rows(kind)[row].incomplete;
}

void SlotNames::setClearing(int row, bool clearing)
{
    if (row < 0 || row >= kRows)
        return;
    std::lock_guard lock(m_lock);
    setLocked(UploadKind::IR, row, &Row::clearing, clearing);
}

void SlotNames::setReportedRecords(UploadKind kind, const std::array<QString, kRows>& labels, std::size_t records)
{
    std::lock_guard lock(m_lock);
    for (std::size_t i = 0; i < records; ++i)
        setLocked(kind, static_cast<int>(i), &Row::reported, labels[i]);
}

std::size_t SlotNames::applyRecords(UploadKind kind, const std::uint8_t* bytes, std::size_t records)
{
    // A list mostly repeats what the rows hold: a label already held is
    // kept as it is, and only a new one is made into a string.
    std::array<QString, kRows> labels = reportedLabels(kind);
    for (std::size_t i = 0; i < records; ++i) {
        const RecordLabel label(firstSlot(kind) + static_cast<int>(i), bytes + kNameRecord * i, kind == UploadKind::IR);
        if (labels[i] != label.view())
            labels[i] = label.view().toString();
    }
    setReportedRecords(kind, labels, records);
    if (unitLog().isInfoEnabled()) { // the line is made only for a log that is on
        const QStringList filled(labels.begin(), labels.begin() + static_cast<qsizetype>(records));
        qCInfo(unitLog).noquote() << QStringLiteral("names %1: %2").arg(kindName(kind), filled.join(QStringLiteral(", ")));
    }
    return records;
}

std::size_t SlotNames::applyIrRecords(const std::uint8_t* bytes, std::size_t count)
{
    return applyRecords(UploadKind::IR, bytes, std::min<std::size_t>(kRows, count / kNameRecord));
}

std::size_t SlotNames::applyAmpRecords(const std::uint8_t* bytes, std::size_t count)
{
    const std::size_t taken = std::min<std::size_t>(kRows * kNameRecord, count);
    return applyRecords(UploadKind::AMP, bytes, taken / kNameRecord);
}
