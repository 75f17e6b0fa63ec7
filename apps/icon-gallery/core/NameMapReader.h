// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "DuplicateKeyScanner.h"
#include "IconCollection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tarn::gallery {

// Reads a host's name map as the host would, through IconNameMapper::init, and adds what that
// reader does not tell: which resource names are icons of the collection, and which keys the
// file gives more than once.
class NameMapReader {
public:
    struct Entry {
        QString hostName;
        QString resourceName;
        bool resolves; // the resource name is an icon of the collection
        // For an entry that does not resolve, the icon it most likely means; may be empty.
        QString suggestion;
    };

    struct NameMap {
        // Why the file gave no table, such as "cannot read the name map: no such file";
        // empty when it was read.
        QString error;
        std::vector<Entry> entries; // in the table's order of host names
        // Keys given more than once: warnings, since the last value counts.
        std::vector<DuplicateKeyScanner::Duplicate> duplicateKeys;

        qsizetype missingCount() const;
        // "5 entries, 4 resolve, 1 missing, 1 warning"
        QString summary() const;
        // One line a duplicated key: "\"Lock\" is given 2 times; the reader keeps the last:
        // line 2 -> \"/misc/star.png\", line 4 -> \"/misc/Lock_16x16.svg\""
        QStringList warnings() const;
    };

    explicit NameMapReader(const IconCollection& collection);

    // Replaces the table that IconNameMapper::get() gives.
    NameMap read(const QString& mapFile) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
