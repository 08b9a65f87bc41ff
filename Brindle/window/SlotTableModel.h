// The rows of one slot table: always ten, not editable, each showing the
// label of its slot. Labels are fetched from the application on every paint,
// so telling the view that every row changed (reload) is all a change needs.
#pragma once

#include <QAbstractTableModel>

#include <functional>

class SlotTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    using LabelSource = std::function<QString(int row)>;

    // `details` gives the tooltip's second line: where the slot's content came from.
    SlotTableModel(int tag, LabelSource labels, LabelSource details = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Makes the table fetch every row again.
    void reloadData();

private:
    int m_tag;
    LabelSource m_labels;
    LabelSource m_details;
};
