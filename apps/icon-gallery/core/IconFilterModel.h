// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconSearch.h"

#include <QHash>
#include <QSortFilterProxyModel>

namespace tarn::gallery {

// The icons of an IconListModel that a search finds, the best matches first and otherwise in
// the list's order; icons that match only some of the query's words come last, the first of
// them marked so that a view can draw the divider.
class IconFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // True for the first icon that matches only some of the query's words.
    static constexpr int StartsPartialMatchesRole = Qt::UserRole + 10;

    explicit IconFilterModel(IconSearch search, QObject* parent = nullptr);

    void setQuery(const QString& query);
    // The query with its slipped words put right; empty when none was.
    const QString& didYouMean() const { return m_matches.didYouMean; }
    // Of the icons shown, those that match every word of the query.
    int fullMatchCount() const;

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    IconSearch::Rank rankOf(const QModelIndex& index) const;

    IconSearch m_search;
    IconSearch::Matches m_matches;
};

} // namespace tarn::gallery
