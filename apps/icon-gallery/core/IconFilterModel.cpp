// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconFilterModel.h"

#include "IconListModel.h"

namespace tarn::gallery {

// Filters and sorts the icons by one table of ranks, keyed by icon name, which setQuery replaces
// as a whole. The empty query ranks every icon, so the model starts with the full list; m_search
// must stay declared before m_matches, which is built from it. Without sort(0) the proxy would
// keep the source order and not use lessThan.
IconFilterModel::IconFilterModel(IconSearch search, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_search(std::move(search))
    , m_matches(m_search.find({}))
{
    sort(0);
}

void IconFilterModel::setQuery(const QString& query)
{
    m_matches = m_search.find(query);
    // Both the filter and the order depend on the ranks, so both are redone.
    invalidate();
}

int IconFilterModel::fullMatchCount() const
{
    int count = 0;
    // Partial matches sort last, so the count can stop at the first one.
    while (count < rowCount() && !rankOf(index(count, 0)).isPartial()) {
        ++count;
    }
    return count;
}

QVariant IconFilterModel::data(const QModelIndex& index, int role) const
{
    if (role != StartsPartialMatchesRole) {
        return QSortFilterProxyModel::data(index, role);
    }
    return rankOf(index).isPartial()
           && (index.row() == 0 || !rankOf(index.siblingAtRow(index.row() - 1)).isPartial());
}

IconSearch::Rank IconFilterModel::rankOf(const QModelIndex& index) const
{
    return m_matches.ranks.value(index.data(IconListModel::IconNameRole).toString(),
                                 {0, IconSearch::Fit::None, 0, 0});
}

bool IconFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return m_matches.ranks.contains(sourceModel()
                                        ->index(sourceRow, 0, sourceParent)
                                        .data(IconListModel::IconNameRole)
                                        .toString());
}

bool IconFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const IconSearch::Rank leftRank = rankOf(left);
    const IconSearch::Rank rightRank = rankOf(right);
    if (leftRank < rightRank || rightRank < leftRank) {
        return leftRank < rightRank;
    }
    // Equal ranks fall back to the source row, which keeps the list's order.
    return left.row() < right.row();
}

} // namespace tarn::gallery
