// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconListModel.h"

#include "Platform/Qt/IconResources/IconResources.h"

namespace tarn::gallery {

// Keeps the names in m_names and answers a view's role queries from them, one row for each name.
// New names arrive under a model reset, while a new item size leaves the rows alone and only
// announces a changed size hint.
IconListModel::IconListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void IconListModel::setIconNames(const QStringList& names)
{
    beginResetModel();
    m_names = names;
    endResetModel();
}

void IconListModel::setItemSize(QSize size)
{
    m_itemSize = size;
    // With no rows the last index would be index(-1), which is invalid, so nothing is announced;
    // the stored size still serves names set later.
    if (!m_names.isEmpty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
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
        // "/misc/Lock_16x16.svg" shows as "Lock_16x16.svg"; without a slash lastIndexOf gives -1,
        // and mid(0) keeps the whole name.
        return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    case Qt::DecorationRole:
        return platform::qt::IconResources::instance().getQIcon(name.toStdString());
    case Qt::SizeHintRole:
        return m_itemSize.isValid() ? QVariant(m_itemSize) : QVariant();
    case Qt::ToolTipRole:
    case IconNameRole:
        return name;
    default:
        return {};
    }
}

} // namespace tarn::gallery
