// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "NameMapReader.h"

#include <QString>
#include <Qt>

#include <array>
#include <cstddef>
#include <vector>

namespace tarn::gallery {

// The entries of a name map with what a view sorts and filters them by: the host names
// folded, and each column's order. Folding and sorting 400,000 entries takes a second, so a
// table is made where the map is read, off the GUI thread, and a sort then costs a copy.
class NameMapTable {
public:
    enum Column { HostNameColumn, ResourceNameColumn, SuggestionColumn, ColumnCount };

    NameMapTable() = default;
    explicit NameMapTable(std::vector<NameMapReader::Entry> entries);

    const std::vector<NameMapReader::Entry>& entries() const { return m_entries; }
    // Those of the entries, in their order, for a filter in any letter case.
    const std::vector<QString>& foldedHostNames() const { return m_foldedHostNames; }
    // Indices into entries() by the column's texts in any letter case; equal texts stay in the
    // map's order either way. A column out of range gives the host names' order.
    std::vector<std::size_t> sorted(int column, Qt::SortOrder order) const;

private:
    struct Order {
        std::vector<std::size_t> ascending;
        // Per position of `ascending`: its text differs from the one before.
        std::vector<bool> startsGroup;
    };

    static Order orderOf(const std::vector<QString>& keys);

    std::vector<NameMapReader::Entry> m_entries;
    std::vector<QString> m_foldedHostNames;
    std::array<Order, ColumnCount> m_orders;
};

} // namespace tarn::gallery
