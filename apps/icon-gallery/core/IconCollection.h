// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tarn::gallery {

// The icons of the library's collection, directory by directory.
class IconCollection {
public:
    struct Directory {
        QString name;          // "misc"
        QStringList iconNames; // "/misc/Lock_16x16.svg", sorted
    };

    // The library's catalogue of its collection; directories in the order they first appear
    // there. Qt's and the host's own resources under ":/" are not part of it.
    static IconCollection fromResources();
    // The icons of those names, sorted byte by byte as the catalogue is.
    static IconCollection of(QStringList names);

    const std::vector<Directory>& directories() const { return m_directories; }
    // Every icon name, directory by directory.
    QStringList iconNames() const;
    qsizetype iconCount() const { return m_names.size(); }
    // `name` without one leading ':', which the icon service drops as well.
    static QStringView withoutResourcePrefix(QStringView name);
    // Whether `name` is an icon of the collection. One leading ':' is allowed, as the icon
    // service drops one; a directory or any other resource is not an icon of the collection.
    bool contains(QStringView name) const;

private:
    std::vector<Directory> m_directories;
    QSet<QString> m_names;
};

} // namespace tarn::gallery
