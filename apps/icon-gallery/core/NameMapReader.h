// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "DuplicateKeyScanner.h"
#include "IconCollection.h"

#include <QString>
#include <QStringList>

#include <stop_token>
#include <vector>

namespace tarn::gallery {

// Reads a host's name map as the host's IconNameMapper::init would, and adds what that reader
// does not tell: which resource names are icons of the collection, and which keys the file
// gives more than once.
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
        bool cancelled = false;     // the reading was stopped; error says so
        std::vector<Entry> entries; // in the table's order of host names
        // Keys given more than once: warnings, since the last value counts.
        std::vector<DuplicateKeyScanner::Duplicate> duplicateKeys;

        qsizetype missingCount() const;
        // "5 entries, 4 resolve, 1 missing, 1 warning"
        QString summary() const;
        // One line a duplicated key, for at most maxWarnedKeys keys and then one line with how
        // many more: "\"Lock\" is given 2 times; the reader keeps the last: line 2 ->
        // \"/misc/star.png\", line 4 -> \"/misc/Lock_16x16.svg\"". A key given more than
        // maxListedLines times lists its first lines, how many more, and its last line; keys
        // and values are escaped as in JSON and cut in the middle beyond maxTextLength.
        QStringList warnings() const;
    };

    static constexpr int maxWarnedKeys = 20;
    static constexpr int maxListedLines = 4;
    static constexpr int maxTextLength = 200;

    // `text` in quotes, with quotes, backslashes and control characters escaped as in JSON,
    // so that a terminal shows it as it is and a map could take it back.
    static QString quoted(QStringView text);
    static void appendQuoted(QString& to, QStringView text);

    explicit NameMapReader(const IconCollection& collection);

    // Leaves IconNameMapper's own table alone; any thread may call it. Once `stop` is
    // requested, returns a cancelled map at the next step.
    NameMap read(const QString& mapFile, std::stop_token stop = {}) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
