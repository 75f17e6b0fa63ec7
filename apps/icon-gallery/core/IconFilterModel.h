// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconSearch.h"

#include <QHash>
#include <QSortFilterProxyModel>

namespace tarn::gallery {

// The icons of an IconListModel that a search finds, the best matches first and otherwise in
// the list's order.
class IconFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit IconFilterModel(IconSearch search, QObject* parent = nullptr);

    void setQuery(const QString& query);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    IconSearch::Rank sourceRank(const QModelIndex& sourceIndex) const;

    IconSearch m_search;
    QHash<QString, IconSearch::Rank> m_found;
};

} // namespace tarn::gallery
