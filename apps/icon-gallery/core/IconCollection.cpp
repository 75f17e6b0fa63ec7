// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"

#include "Platform/Qt/IconResources/IconCatalogue.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tarn::gallery {

// Builds the collection from a flat list of names and answers lookups in it. of() sorts the names,
// then fills the directory lists, which keep the order, and a set, which serves contains() and the
// count.
IconCollection IconCollection::fromResources()
{
    QStringList names;
    for (const std::string& path : platform::qt::IconCatalogue::names()) {
        names.append(QString::fromStdString(path));
    }
    return of(std::move(names));
}

IconCollection IconCollection::of(QStringList names)
{
    // Byte order of UTF-8 is code point order, which UTF-16 keeps below the surrogates.
    std::sort(names.begin(), names.end());
    IconCollection collection;
    for (const QString& name : names) {
        const QString directoryName = name.section(QLatin1Char('/'), 1, 1);
        // Sorting puts all names under "/misc/" side by side, so a look at the last directory is
        // enough; unsorted names could open one directory twice.
        if (collection.m_directories.empty()
            || collection.m_directories.back().name != directoryName) {
            collection.m_directories.push_back(Directory{directoryName, {}});
        }
        collection.m_directories.back().iconNames.append(name);
        collection.m_names.insert(name);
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
    // The result is a view into the caller's text and must not outlive it. One ':' goes, so
    // "::/misc/a.svg" keeps its second.
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

bool IconCollection::contains(QStringView name) const
{
    return m_names.contains(withoutResourcePrefix(name).toString());
}

} // namespace tarn::gallery
