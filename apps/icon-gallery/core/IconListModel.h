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
//
// A file name that two directories of the list share is shown with its directory, and a
// wide drawing, such as a 120x16 status-bar strip, as wide as its item allows rather than
// fitted into the square of the icon size.
class IconListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The icon's name in the collection, "/misc/Lock_16x16.svg".
    static constexpr int IconNameRole = Qt::UserRole;

    explicit IconListModel(QObject* parent = nullptr);

    void setIconNames(const QStringList& names);
    // `iconEdge`: the square that a view draws an icon in.
    void setItemSize(QSize size, int iconEdge);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the file name, or the directory and file name; decoration: the icon, or a
    // pixmap for a wide drawing; tool tip and IconNameRole: the full name; size hint: the
    // item size.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QVariant decoration(const QString& name) const;

    QStringList m_names;
    QStringList m_shownNames;
    QSize m_itemSize;
    int m_iconEdge = 0;
};

} // namespace tarn::gallery
