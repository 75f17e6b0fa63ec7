// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapModel.h"

#include "IconCollection.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QFont>

namespace tarn::gallery {

NameMapModel::NameMapModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void NameMapModel::setEntries(std::vector<NameMapReader::Entry> entries)
{
    m_entries = std::move(entries);
    updateShown();
}

void NameMapModel::setHostNameFilter(const QString& text)
{
    m_hostNameFilter = text;
    updateShown();
}

void NameMapModel::setMissingOnly(bool missingOnly)
{
    m_missingOnly = missingOnly;
    updateShown();
}

void NameMapModel::updateShown()
{
    beginResetModel();
    m_shown.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const NameMapReader::Entry& entry = m_entries[i];
        if ((!m_missingOnly || !entry.resolves)
            && entry.hostName.contains(m_hostNameFilter, Qt::CaseInsensitive)) {
            m_shown.push_back(i);
        }
    }
    endResetModel();
}

int NameMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int NameMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameMapModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const NameMapReader::Entry& entry = m_entries[m_shown[static_cast<std::size_t>(index.row())]];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case HostNameColumn:
            return entry.hostName;
        case ResourceNameColumn:
            return entry.resourceName;
        default:
            return entry.suggestion;
        }
    case Qt::DecorationRole:
        if (index.column() != HostNameColumn) {
            return {};
        }
        // A name outside the collection may still load, as Qt's own resources do: the
        // mark must not depend on that.
        return entry.resolves ? platform::qt::IconResources::instance().getQIcon(
                   entry.resourceName.toStdString())
                              : platform::qt::IconResources::instance().getCriticalQIcon();
    case Qt::FontRole: {
        if (entry.resolves) {
            return {};
        }
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    case Qt::ToolTipRole:
        if (entry.resolves) {
            return entry.resourceName;
        }
        return entry.suggestion.isEmpty()
                   ? tr("\"%1\" is not an icon of the collection").arg(entry.resourceName)
                   : tr("\"%1\" is not an icon of the collection; did you mean \"%2\"?")
                         .arg(entry.resourceName, entry.suggestion);
    case IconNameRole:
        if (!entry.resolves) {
            return QString();
        }
        // The grid names icons without the one ':' that a map may give them.
        return IconCollection::withoutResourcePrefix(entry.resourceName).toString();
    case ResolvesRole:
        return entry.resolves;
    default:
        return {};
    }
}

QVariant NameMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case HostNameColumn:
        return tr("Host name");
    case ResourceNameColumn:
        return tr("Resource name");
    default:
        return tr("Did you mean");
    }
}

} // namespace tarn::gallery
