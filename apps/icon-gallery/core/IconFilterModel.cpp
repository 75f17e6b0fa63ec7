// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconFilterModel.h"

#include "IconListModel.h"

namespace tarn::gallery {

IconFilterModel::IconFilterModel(IconSearch search, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_search(std::move(search))
    , m_found(m_search.find({}))
{
    sort(0);
}

void IconFilterModel::setQuery(const QString& query)
{
    m_found = m_search.find(query);
    invalidate();
}

IconSearch::Rank IconFilterModel::sourceRank(const QModelIndex& sourceIndex) const
{
    return m_found.value(sourceIndex.data(IconListModel::IconNameRole).toString(),
                         {IconSearch::Fit::None, 0});
}

bool IconFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return m_found.contains(sourceModel()
                                ->index(sourceRow, 0, sourceParent)
                                .data(IconListModel::IconNameRole)
                                .toString());
}

bool IconFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const IconSearch::Rank leftRank = sourceRank(left);
    const IconSearch::Rank rightRank = sourceRank(right);
    if (leftRank < rightRank || rightRank < leftRank) {
        return leftRank < rightRank;
    }
    return left.row() < right.row();
}

} // namespace tarn::gallery
