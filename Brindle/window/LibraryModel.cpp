/*
 * Keeps the library's entries in a vector and presents them as a table, with a proxy that filters
 * and sorts them. Three lookups are derived from the vector: path to row, samples hash to paths,
 * and search text by row; reindex rebuilds them, and it has to run before views are told of new,
 * removed or replaced rows. Edits to tags and stars change the entry first, then announce the
 * cell, then emit a signal for whoever stores them. Sorting uses a role of its own, so that
 * numbers are not compared as displayed text.
 */
#include "LibraryModel.h"

#include "NumberText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <cmath>

namespace {

// The mid figure comes before the low one, the order the column's tooltip explains. No figures
// give an empty cell.
QString figuresText(const std::optional<brindle::core::MatchFigures>& f)
{
    if (!f)
        return {};
    return LibraryModel::tr("%1 / %2 dB").arg(decimalText(f->mid, 1), decimalText(f->low, 1));
}

QString slotsText(const QList<int>& numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// Whitespace inside a tag shrinks to single spaces, and the first spelling wins: "Warm, low  end,
// warm,," gives "Warm" and "low end".
QStringList tagsTyped(const QString& text)
{
    QStringList tags;
    for (const QString& part : text.split(u',')) {
        const QString tag = part.simplified();
        if (!tag.isEmpty() && !tags.contains(tag, Qt::CaseInsensitive))
            tags << tag;
    }
    return tags;
}

LibraryModel::LibraryModel(QObject* parent) : QAbstractTableModel(parent) {}

// Row numbers and search texts are tied to positions in m_entries, so this must follow any change
// to the vector's size or order.
void LibraryModel::reindex()
{
    m_rowOf.clear();
    m_pathsBySamples.clear();
    m_searchText.resize(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const LibraryEntry& e = m_entries[i];
        m_rowOf.insert(e.path, static_cast<int>(i));
        m_searchText[i] = searchText(e);
        // Entries without a hash stay out; otherwise all of them would count as copies of one
        // another.
        if (!e.sha256.isEmpty())
            m_pathsBySamples[e.sha256] << e.path;
    }
}

void LibraryModel::setEntries(std::vector<LibraryEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    // Runs inside the reset, because the proxy may ask for search texts as soon as endResetModel
    // is reached.
    reindex();
    endResetModel();
}

// A known path is overwritten in its row, which keeps the view's selection; unknown paths are
// collected and appended in one insertion.
void LibraryModel::updateEntries(const QList<LibraryEntry>& entries)
{
    QList<LibraryEntry> added;
    for (const LibraryEntry& e : entries) {
        const int row = rowOf(e.path);
        if (row < 0) {
            added << e;
            continue;
        }
        m_entries[static_cast<std::size_t>(row)] = e;
        m_searchText[static_cast<std::size_t>(row)] = searchText(e);
    }
    if (!added.isEmpty()) {
        const int first = rowCount();
        // The last row is inclusive: with 10 entries and 3 new ones, rows 10 to 12 are announced.
        beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
        m_entries.insert(m_entries.end(), added.begin(), added.end());
        // Before endInsertRows, since the proxy filters the new rows during that call and needs
        // their search texts.
        reindex();
        endInsertRows();
    } else {
        // No row moved, but a changed samples hash can alter which paths count as duplicates.
        reindex();
    }
    // Duplicates and in-slot marks of other rows may change with these.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// The paths may be scattered over the table, so it is reset once instead of removing row by row. A
// reset also drops the view's current row and selection.
void LibraryModel::removeEntries(const QStringList& paths)
{
    const QSet<QString> gone(paths.begin(), paths.end());
    beginResetModel();
    std::erase_if(m_entries, [&](const LibraryEntry& e) { return gone.contains(e.path); });
    reindex();
    endResetModel();
}

void LibraryModel::setHolders(QHash<QByteArray, QList<int>> holders)
{
    m_holders = std::move(holders);
    // Just the In slot column depends on the holders, so the other cells are not announced.
    if (rowCount() > 0)
        emit dataChanged(index(0, InSlot), index(rowCount() - 1, InSlot));
}

int LibraryModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below its cells, so a valid parent has 0 children; the same goes for
    // columns.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Looks up the paths sharing this entry's samples and takes out its own. With A, B and C alike, B
// gets "A, C".
QString LibraryModel::duplicatesOf(const LibraryEntry& e) const
{
    if (e.sha256.isEmpty())
        return {};
    QStringList others = m_pathsBySamples.value(e.sha256);
    others.removeAll(e.path);
    return others.join(QStringLiteral(", "));
}

QString LibraryModel::displayOf(const LibraryEntry& e, int column) const
{
    switch (column) {
    case Favourite: return QString();  // the check box is the star
    case Name: return e.name;
    case Folder: return QDir::toNativeSeparators(e.folder());
    case Format:
        if (e.refused())
            return tr("refused");
        // %n is filled with the channel count by tr itself; the two arg calls then fill rate and
        // bits.
        return tr("%1 Hz, %2-bit, %n ch", nullptr, e.channels).arg(e.rate).arg(e.bits);
    case Length: return e.lengthMs ? tr("%1 ms").arg(decimalText(*e.lengthMs, 1)) : QString();
    case Onset: return e.onsetMs ? tr("%1 ms").arg(decimalText(*e.onsetMs, 2)) : QString();
    case MatchCut: return figuresText(e.matchCut);
    // The ellipsis stands for a fit still to come; figures already there are shown even while a
    // new fit is pending.
    case MatchFit:
        if (e.fitPending && !e.matchFit)
            return tr("…");
        return figuresText(e.matchFit);
    case Loudness: return e.loudnessLufs ? tr("%1 LUFS").arg(decimalText(*e.loudnessLufs, 1)) : QString();
    case Tags: return e.tags().join(QStringLiteral(", "));
    case InSlot: return slotsText(slotsOf(e, m_holders));
    case Notes: {
        QStringList notes;
        if (e.refused())
            notes << e.refusedReason;
        if (e.missing)
            notes << tr("missing: its folder is not there");
        if (const QString others = duplicatesOf(e); !others.isEmpty())
            notes << tr("also at %1").arg(others);
        return notes.join(QStringLiteral("; "));
    }
    }
    return {};
}

// Values within a column must be of one comparable type. Columns without a case here sort by their
// displayed text in lower case.
QVariant LibraryModel::sortValueOf(const LibraryEntry& e, int column) const
{
    // A missing figure becomes a number below any real one, so those rows come first in ascending
    // order.
    const auto number = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(-1e300); };
    switch (column) {
    case Favourite: return e.favourite ? 1 : 0;
    // Rate weighs most, then bits, then channels: 48000 Hz, 24-bit, 2 channels gives 48000000 +
    // 240 + 2 = 48000242. Refused files get -1 and come before them.
    case Format: return e.refused() ? -1 : e.rate * 1000 + e.bits * 10 + e.channels;
    case Length: return number(e.lengthMs);
    case Onset: return number(e.onsetMs);
    case MatchCut: return number(e.matchCut ? std::optional(e.matchCut->mid) : std::nullopt);
    case MatchFit: return number(e.matchFit ? std::optional(e.matchFit->mid) : std::nullopt);
    case Loudness: return number(e.loudnessLufs);
    // An entry held by several slots sorts by the first number listed; one in no slot gets 0.
    case InSlot: {
        const QList<int> numbers = slotsOf(e, m_holders);
        return numbers.isEmpty() ? 0 : numbers.first();
    }
    default: return displayOf(e, column).toLower();
    }
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const LibraryEntry& e = entry(index.row());
    switch (role) {
    case Qt::DisplayRole: return displayOf(e, index.column());
    // The tag editor starts with the user's own tags, not the joined list on display. Otherwise
    // the file's tags would be saved as the user's on the first edit.
    case Qt::EditRole: return index.column() == Tags ? e.userTags.join(QStringLiteral(", ")) : displayOf(e, index.column());
    case kSortRole: return sortValueOf(e, index.column());
    case kPathRole: return e.path;
    case Qt::CheckStateRole:
        if (index.column() == Favourite)
            return e.favourite ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Name || index.column() == Notes)
            return displayOf(e, Notes).isEmpty() ? e.path : e.path + u'\n' + displayOf(e, Notes);
        if (index.column() == MatchCut || index.column() == MatchFit)
            return tr("RMS over 80 Hz–10 kHz / over 40–200 Hz, against the whole file");
        if (index.column() == Tags)
            return tr("Your own tags, separated by commas (the file's come with it)");
        if (index.column() == Favourite)
            return tr("Favourite (Ctrl+D)");
        return {};
    case Qt::TextAlignmentRole:
        // Relies on the enum keeping Length to Loudness next to each other; a column added between
        // them is right-aligned too.
        if (index.column() >= Length && index.column() <= Loudness)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Favourite: return tr("★");
    case Name: return tr("Name");
    case Folder: return tr("Folder");
    case Format: return tr("Format");
    case Length: return tr("Length");
    case Onset: return tr("Onset");
    case MatchCut: return tr("Match cut");
    case MatchFit: return tr("Match fit");
    case Loudness: return tr("Loudness");
    case Tags: return tr("Tags");
    case InSlot: return tr("In slot");
    case Notes: return tr("Notes");
    }
    return {};
}

// A refused file cannot be dragged, as it could not be loaded where it is dropped. Its tags and
// star can still be edited.
Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    if (!entry(index.row()).refused())
        flags |= Qt::ItemIsDragEnabled;
    if (index.column() == Tags)
        flags |= Qt::ItemIsEditable;
    if (index.column() == Favourite)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

// Returns true for the two editable cells and false for any other column or role, which tells the
// view that nothing changed.
bool LibraryModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    LibraryEntry& e = m_entries[static_cast<std::size_t>(index.row())];
    if (index.column() == Tags && role == Qt::EditRole) {
        e.userTags = tagsTyped(value.toString());
        // Must precede dataChanged, on which the proxy filters the row again by this text.
        m_searchText[static_cast<std::size_t>(index.row())] = searchText(e);
        emit dataChanged(index, index);
        emit userTagsEdited(e.path, e.userTags);
        return true;
    }
    if (index.column() == Favourite && role == Qt::CheckStateRole) {
        e.favourite = value.value<Qt::CheckState>() == Qt::Checked;
        emit dataChanged(index, index);
        emit favouriteEdited(e.path, e.favourite);
        return true;
    }
    return false;
}

QStringList LibraryModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

// A row selection brings one index per column, so `rows` lets each file in once. The caller owns
// the returned object.
QMimeData* LibraryModel::mimeData(const QModelIndexList& indexes) const
{
    QList<QUrl> urls;
    QSet<int> rows;
    for (const QModelIndex& index : indexes)
        if (index.isValid() && !rows.contains(index.row()) && !entry(index.row()).refused()) {
            rows.insert(index.row());
            urls << QUrl::fromLocalFile(entry(index.row()).path);
        }
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

LibraryProxy::LibraryProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(LibraryModel::kSortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

// An equal filter returns early, which spares a pass over all rows.
void LibraryProxy::setFilter(const LibraryFilter& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateRowsFilter();
}

bool LibraryProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    // The cast is unchecked: the proxy must be given a LibraryModel as its source.
    const auto* model = static_cast<const LibraryModel*>(sourceModel());
    return m_filter.accepts(model->entry(sourceRow), model->searchTextOf(sourceRow));
}
