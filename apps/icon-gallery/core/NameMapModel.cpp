// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapModel.h"

#include "IconCollection.h"
#include "IconSnippets.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QFont>
#include <QStringMatcher>

namespace tarn::gallery {

// Presents a name map table to Qt views through two index lists. The table supplies the order for
// the current column, kept in m_sorted, and the filters pick from it the rows in m_shown. A view's
// row number is a position in m_shown, whose value leads to the entry. Every change of table,
// sorting or filter ends in updateShown, which rebuilds m_shown inside a model reset.
NameMapModel::NameMapModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void NameMapModel::setTable(NameMapTable table)
{
    m_table = std::move(table);
    // The sort column and order outlive the old table and are applied to the new one.
    m_sorted = m_table.sorted(m_sortColumn, m_sortOrder);
    // m_shown still holds indices into the former table, so it must not serve as the candidates.
    updateShown(false);
}

void NameMapModel::setEntries(std::vector<NameMapReader::Entry> entries)
{
    setTable(NameMapTable(std::move(entries)));
}

void NameMapModel::setHostNameFilter(const QString& text)
{
    const QString folded = text.toCaseFolded();
    // A row that contains the new text also contains any part of it: going from "lo" to "loc" can
    // only drop rows, while going back to "lo" needs the full list again. This must be tested
    // before the old filter is overwritten.
    const bool narrowing = folded.contains(m_hostNameFilter);
    m_hostNameFilter = folded;
    updateShown(narrowing);
}

void NameMapModel::setMissingOnly(bool missingOnly)
{
    // Only switching the option from on to off can bring rows back.
    const bool narrowing = missingOnly || !m_missingOnly;
    m_missingOnly = missingOnly;
    updateShown(narrowing);
}

void NameMapModel::sort(int column, Qt::SortOrder order)
{
    // -1 asks for the model's own order: the map's, which is the host names'.
    m_sortColumn = column >= 0 && column < ColumnCount ? column : HostNameColumn;
    m_sortOrder = column >= 0 ? order : Qt::AscendingOrder;
    m_sorted = m_table.sorted(m_sortColumn, m_sortOrder);
    // The rows in m_shown are in the old order, so they are picked afresh from m_sorted.
    updateShown(false);
}

void NameMapModel::updateShown(bool narrowing)
{
    beginResetModel();
    // Each key typed into the filter narrows what it showed, so only those rows are looked at.
    std::vector<std::size_t> candidates = narrowing ? std::move(m_shown) : m_sorted;
    m_shown.clear();
    // Filter and host names are both case-folded beforehand, so an exact comparison ignores letter
    // case without folding each name again.
    const QStringMatcher matcher(m_hostNameFilter, Qt::CaseSensitive);
    for (const std::size_t i : candidates) {
        if ((!m_missingOnly || !m_table.entries()[i].resolves)
            && (m_hostNameFilter.isEmpty() || matcher.indexIn(m_table.foldedHostNames()[i]) >= 0)) {
            m_shown.push_back(i);
        }
    }
    endResetModel();
}

const NameMapReader::Entry& NameMapModel::shownEntry(const QModelIndex& index) const
{
    return m_table.entries()[m_shown[static_cast<std::size_t>(index.row())]];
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
    // This also checks the row against rowCount(), which keeps the unchecked subscripts in
    // shownEntry within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const NameMapReader::Entry& entry = shownEntry(index);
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
        // The icon belongs to the host name column alone, whereas the italic font below applies to
        // all columns of an unresolved entry.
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
    case Qt::ToolTipRole: {
        // The whole text, which the view may have cut, and why an entry is marked.
        const QString reason =
            entry.resolves ? QString()
            : entry.suggestion.isEmpty()
                ? tr("\"%1\" is not an icon of the collection").arg(entry.resourceName)
                : tr("\"%1\" is not an icon of the collection; did you mean \"%2\"?")
                      .arg(entry.resourceName, entry.suggestion);
        // This column explains nothing: its tool tip is the suggestion, empty if there is none.
        if (index.column() == SuggestionColumn) {
            return entry.suggestion;
        }
        return entry.resolves ? entry.resourceName : reason;
    }
    // ":/misc/Lock.svg" becomes "/misc/Lock.svg". An unresolved entry without a suggestion gives
    // an empty name.
    case IconNameRole:
        // The grid names icons without the one ':' that a map may give them.
        return IconCollection::withoutResourcePrefix(entry.resolves ? entry.resourceName
                                                                    : entry.suggestion)
            .toString();
    // Without a suggestion the unresolved resource name is kept, so the line still names the entry
    // as the map has it.
    case CorrectedEntryRole:
        return IconSnippets::nameMapEntry(
            entry.hostName, entry.suggestion.isEmpty() ? entry.resourceName : entry.suggestion);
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
