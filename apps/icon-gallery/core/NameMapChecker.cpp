// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapChecker.h"

#include "NameMapReader.h"

namespace tarn::gallery {

NameMapChecker::NameMapChecker(const IconCollection& collection)
    : m_collection(collection)
{
}

NameMapChecker::Outcome NameMapChecker::check(const QString& mapFile, QTextStream& out,
                                              QTextStream& err) const
{
    const NameMapReader::NameMap map = NameMapReader(m_collection).read(mapFile);
    if (!map.error.isEmpty()) {
        err << mapFile << ": " << map.error << '\n';
        out << mapFile << ": no entries checked\n";
        return NotReadable;
    }
    // A line in one piece, built in place: a map may have hundreds of thousands of them, and
    // every piece handed to the stream, like every temporary text, costs a conversion or an
    // allocation of its own.
    QString line;
    for (const NameMapReader::Entry& entry : map.entries) {
        if (entry.resolves) {
            continue;
        }
        line.resize(0); // keeps the capacity
        line.append(QLatin1String("missing: \""))
            .append(entry.hostName)
            .append(QLatin1String("\" -> \""))
            .append(entry.resourceName)
            .append(QLatin1Char('"'));
        if (!entry.suggestion.isEmpty()) {
            line.append(QLatin1String(" (did you mean \""))
                .append(entry.suggestion)
                .append(QLatin1String("\"?)"));
        }
        line.append(QLatin1Char('\n'));
        out << line;
    }
    for (const QString& warning : map.warnings()) {
        out << "warning: " << warning << '\n';
    }
    out << mapFile << ": " << map.summary() << '\n';
    return map.missingCount() == 0 ? AllResolve : SomeMissing;
}

} // namespace tarn::gallery
