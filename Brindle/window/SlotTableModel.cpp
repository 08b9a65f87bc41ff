#include "SlotTableModel.h"

#include "ShownText.h"

namespace {
constexpr int kIrTableTag = 1;
constexpr int kAmpTableTag = 2;
} // namespace

SlotTableModel::SlotTableModel(int tag, LabelSource labels, LabelSource details, QObject* parent)
    : QAbstractTableModel(parent), m_tag(tag), m_labels(std::move(labels)), m_details(std::move(details))
{
}

int SlotTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int SlotTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant SlotTableModel::data(const QModelIndex& index, int role) const
{
    // The tooltip repeats the label, for a row too narrow to show all of it.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !index.isValid() || index.row() >= kRows)
        return {};
    // Only the two slot tables show labels; any other table stays empty.
    if (m_tag != kIrTableTag && m_tag != kAmpTableTag)
        return {};
    // A label is what the unit reported: shown on one line, as outside text.
    const QString label = brindle::core::shownText(m_labels(index.row()));
    if (role == Qt::ToolTipRole && m_details)
        return label + QLatin1Char('\n') + m_details(index.row());
    return label;
}

Qt::ItemFlags SlotTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SlotTableModel::reloadData()
{
    // Every row changed; unlike a model reset this keeps the user's selection.
    emit dataChanged(index(0, 0), index(kRows - 1, 0), {Qt::DisplayRole, Qt::ToolTipRole});
}
