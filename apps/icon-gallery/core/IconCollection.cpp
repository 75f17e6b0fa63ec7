// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>

namespace tarn::gallery {

const QStringList& IconCollection::directoryNames()
{
    // Qt and the host register resources of their own under ":/", so the collection is
    // told apart by its directories.
    static const QStringList names{QStringLiteral("IFC"),          QStringLiteral("misc"),
                                   QStringLiteral("Disciplines"),  QStringLiteral("TrackerDialog"),
                                   QStringLiteral("Search"),       QStringLiteral("file-types"),
                                   QStringLiteral("mappedFromDrc")};
    return names;
}

IconCollection IconCollection::fromResources()
{
    IconCollection collection;
    for (const QString& directoryName : directoryNames()) {
        Directory directory{directoryName, {}};
        QDirIterator files(QStringLiteral(":/") + directoryName, QDir::Files);
        while (files.hasNext()) {
            files.next();
            directory.iconNames.append(QLatin1Char('/') + directoryName + QLatin1Char('/')
                                       + files.fileName());
        }
        std::sort(directory.iconNames.begin(), directory.iconNames.end());
        for (const QString& name : directory.iconNames) {
            collection.m_names.insert(name);
        }
        collection.m_directories.push_back(std::move(directory));
    }
    return collection;
}

QStringList IconCollection::iconNames() const
{
    QStringList names;
    for (const Directory& directory : m_directories) {
        names.append(directory.iconNames);
    }
    return names;
}

QStringView IconCollection::withoutResourcePrefix(QStringView name)
{
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

bool IconCollection::contains(QStringView name) const
{
    return m_names.contains(withoutResourcePrefix(name).toString());
}

} // namespace tarn::gallery
