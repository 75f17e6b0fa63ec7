// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconListModel.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tarn::gallery {
namespace {

// Drawings at least this much wider than high; none of the collection is near it but the
// status-bar strips.
constexpr double wideRatio = 2.0;
// Room that a view leaves around a decoration in its item.
constexpr int itemMargin = 8;

QStringView fileNameOf(const QString& name)
{
    return QStringView(name).mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

IconListModel::IconListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void IconListModel::setIconNames(const QStringList& names)
{
    beginResetModel();
    m_names = names;
    QHash<QStringView, int> fileNameCounts;
    for (const QString& name : m_names) {
        ++fileNameCounts[fileNameOf(name)];
    }
    m_shownNames.clear();
    for (const QString& name : m_names) {
        // "/misc/Lock_16x16.svg" and "/mappedFromDrc/Lock_16x16.svg" look the same otherwise.
        m_shownNames.append(
            fileNameCounts.value(fileNameOf(name)) > 1 ? name.mid(1) : fileNameOf(name).toString());
    }
    endResetModel();
}

void IconListModel::setItemSize(QSize size, int iconEdge)
{
    m_itemSize = size;
    m_iconEdge = iconEdge;
    if (!m_names.isEmpty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole, Qt::DecorationRole});
    }
}

int IconListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant IconListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const QString& name = m_names.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_shownNames.at(index.row());
    case Qt::DecorationRole:
        return decoration(name);
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    case Qt::ToolTipRole:
    case IconNameRole:
        return name;
    default:
        return {};
    }
}

QVariant IconListModel::decoration(const QString& name) const
{
    auto& icons = platform::qt::IconResources::instance();
    const std::string key = name.toStdString();
    const QIcon icon = icons.getQIcon(key);
    const double ratio = icons.getAspectRatio(key);
    if (ratio < wideRatio || m_iconEdge <= 0) {
        return icon;
    }
    // A view fits an icon into the square of its icon size, which leaves a wide strip a
    // sliver; a pixmap is drawn at its own size.
    // Whole pixels of height first, so that rounding leaves the proportions alone.
    const int height = std::min(
        m_iconEdge, static_cast<int>(std::floor((m_itemSize.width() - itemMargin) / ratio)));
    const QSize size(static_cast<int>(std::lround(height * ratio)), height);
    return icon.pixmap(size, qApp->devicePixelRatio());
}

} // namespace tarn::gallery
