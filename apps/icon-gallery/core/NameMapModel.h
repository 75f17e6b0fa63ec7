// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "NameMapReader.h"

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace tarn::gallery {

// The entries of a name map that pass a filter, one row each: the host name with the icon it
// stands for, the resource name, and for an entry that does not resolve the icon it most
// likely means. Such an entry is marked: the icon service's critical icon, italic text and a
// tool tip that says why.
class NameMapModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { HostNameColumn, ResourceNameColumn, SuggestionColumn, ColumnCount };
    // The icon's name in the collection without the leading ':' that a map may give it;
    // empty for an entry that does not resolve.
    static constexpr int IconNameRole = Qt::UserRole;
    static constexpr int ResolvesRole = Qt::UserRole + 1;

    explicit NameMapModel(QObject* parent = nullptr);

    void setEntries(std::vector<NameMapReader::Entry> entries);
    // Rows whose host name contains `text`, in any letter case.
    void setHostNameFilter(const QString& text);
    void setMissingOnly(bool missingOnly);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void updateShown();

    std::vector<NameMapReader::Entry> m_entries;
    std::vector<std::size_t> m_shown; // indices into m_entries
    QString m_hostNameFilter;
    bool m_missingOnly = false;
};

} // namespace tarn::gallery
