// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "NameMapReader.h"
#include "NameMapTable.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace tarn::gallery {

// The entries of a name map that pass a filter, one row each: the host name with the icon it
// stands for, the resource name, and for an entry that does not resolve the icon it most
// likely means. Such an entry is marked: the icon service's critical icon, italic text and a
// tool tip that says why. The model filters and sorts by what its table made beforehand, so
// that a key typed into the filter or a sort of a map of 400,000 entries costs a scan of them.
class NameMapModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using enum NameMapTable::Column;
    // The icon's name in the collection without the leading ':' that a map may give it, or
    // for an entry that does not resolve the icon it most likely means; empty if none.
    static constexpr int IconNameRole = Qt::UserRole;
    static constexpr int ResolvesRole = Qt::UserRole + 1;
    // The entry as a line of a name map, with the suggestion in place of a resource name that
    // does not resolve.
    static constexpr int CorrectedEntryRole = Qt::UserRole + 2;

    explicit NameMapModel(QObject* parent = nullptr);

    void setTable(NameMapTable table);
    // Makes their table here, which takes a second for a large map.
    void setEntries(std::vector<NameMapReader::Entry> entries);
    // Rows whose host name contains `text`, in any letter case.
    void setHostNameFilter(const QString& text);
    void setMissingOnly(bool missingOnly);
    qsizetype entryCount() const { return static_cast<qsizetype>(m_table.entries().size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // In any letter case; equal texts stay in the map's order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // `narrowing`: the rows shown now hold every row the new filter shows.
    void updateShown(bool narrowing);
    const NameMapReader::Entry& shownEntry(const QModelIndex& index) const;

    NameMapTable m_table;
    std::vector<std::size_t> m_sorted; // indices into the table's entries
    std::vector<std::size_t> m_shown;  // of m_sorted, those that pass the filter
    QString m_hostNameFilter;          // folded
    bool m_missingOnly = false;
    int m_sortColumn = HostNameColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace tarn::gallery
