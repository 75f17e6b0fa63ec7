// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QStringList>

namespace tarn::gallery {

// A list of icon names for a view. Icons come from the icon service only when a view asks
// for an item's decoration, which it does for the items it paints, so a long list costs
// nothing until it is scrolled through; the service caches what it has loaded. Every item
// has the same size hint, so that laying the view out needs no icon.
class IconListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The icon's name in the collection, "/misc/Lock_16x16.svg".
    static constexpr int IconNameRole = Qt::UserRole;

    explicit IconListModel(QObject* parent = nullptr);

    void setIconNames(const QStringList& names);
    void setItemSize(QSize size);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the file name; decoration: the icon; tool tip and IconNameRole: the full name;
    // size hint: the item size.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList m_names;
    QSize m_itemSize;
};

} // namespace tarn::gallery
