// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapTable.h"

#include <algorithm>
#include <future>
#include <numeric>

namespace tarn::gallery {
namespace {

// Prepares all sort orders of a name map once, so that sorting later only copies indices. Each
// column's texts are case-folded and their indices sorted, with a flag at each position where a
// new text begins. Ascending order is the stored list as it is, and descending order is put
// together from it by means of the flags. The entries never move: every order consists of indices
// into them.
std::vector<QString> folded(const std::vector<NameMapReader::Entry>& entries,
                            QString NameMapReader::Entry::*text)
{
    std::vector<QString> keys;
    keys.reserve(entries.size());
    for (const NameMapReader::Entry& entry : entries) {
        keys.push_back((entry.*text).toCaseFolded());
    }
    return keys;
}

} // namespace

NameMapTable::NameMapTable(std::vector<NameMapReader::Entry> entries)
    : m_entries(std::move(entries))
{
    // The columns are independent and each takes a good part of a second on a large map.
    const auto orderOfColumn = [this](QString NameMapReader::Entry::*text) {
        // The tasks read m_entries through this, so it must not change until both are done. A
        // future from std::async waits in its destructor, so even an exception here cannot leave a
        // task running on a destroyed table.
        return std::async(std::launch::async,
                          [this, text] { return orderOf(folded(m_entries, text)); });
    };
    std::future<Order> resourceNames = orderOfColumn(&NameMapReader::Entry::resourceName);
    std::future<Order> suggestions = orderOfColumn(&NameMapReader::Entry::suggestion);
    // The folded host names are kept for the model's filter, while those of the other columns are
    // dropped after sorting.
    m_foldedHostNames = folded(m_entries, &NameMapReader::Entry::hostName);
    m_orders[HostNameColumn] = orderOf(m_foldedHostNames);
    m_orders[ResourceNameColumn] = resourceNames.get();
    m_orders[SuggestionColumn] = suggestions.get();
}

NameMapTable::Order NameMapTable::orderOf(const std::vector<QString>& keys)
{
    Order order;
    order.ascending.resize(keys.size());
    std::iota(order.ascending.begin(), order.ascending.end(), std::size_t{0});
    // Stability keeps entries with equal keys in the map's order. The keys "b", "a", "b" give the
    // indices 1, 0, 2.
    std::stable_sort(order.ascending.begin(), order.ascending.end(),
                     [&](std::size_t left, std::size_t right) { return keys[left] < keys[right]; });
    order.startsGroup.resize(keys.size());
    for (std::size_t at = 0; at < keys.size(); ++at) {
        // For those keys the flags are true, true, false: index 2 continues the group that index 0
        // starts.
        order.startsGroup[at] =
            at == 0 || keys[order.ascending[at]] != keys[order.ascending[at - 1]];
    }
    return order;
}

std::vector<std::size_t> NameMapTable::sorted(int column, Qt::SortOrder order) const
{
    const Order& chosen = m_orders[static_cast<std::size_t>(
        column >= 0 && column < ColumnCount ? column : HostNameColumn)];
    if (order == Qt::AscendingOrder) {
        return chosen.ascending;
    }
    // The groups of equal texts from the last, each in the map's order.
    std::vector<std::size_t> descending;
    descending.reserve(chosen.ascending.size());
    std::size_t groupEnd = chosen.ascending.size();
    while (groupEnd > 0) {
        std::size_t groupStart = groupEnd - 1;
        // The first flag is always true, which ends this loop at position 0 at the latest.
        while (!chosen.startsGroup[groupStart]) {
            --groupStart;
        }
        // With the indices 1, 0, 2 the group 0, 2 is copied first, then 1. Plain reversal would
        // give 2, 0, 1 and swap the equal texts.
        descending.insert(descending.end(),
                          chosen.ascending.begin() + static_cast<std::ptrdiff_t>(groupStart),
                          chosen.ascending.begin() + static_cast<std::ptrdiff_t>(groupEnd));
        groupEnd = groupStart;
    }
    return descending;
}

} // namespace tarn::gallery
