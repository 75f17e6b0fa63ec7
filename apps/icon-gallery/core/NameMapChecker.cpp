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
    // The file's name as the terminal should show it, whatever characters it holds.
    const QString shownFile = NameMapReader::quoted(mapFile).mid(1).chopped(1);
    if (!map.error.isEmpty()) {
        err << shownFile << ": " << map.error << '\n';
        out << shownFile << ": no entries checked\n";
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
        line.append(QLatin1String("missing: "));
        NameMapReader::appendQuoted(line, entry.hostName);
        line.append(QLatin1String(" -> "));
        NameMapReader::appendQuoted(line, entry.resourceName);
        if (!entry.suggestion.isEmpty()) {
            line.append(QLatin1String(" (did you mean "));
            NameMapReader::appendQuoted(line, entry.suggestion);
            line.append(QLatin1String("?)"));
        }
        line.append(QLatin1Char('\n'));
        out << line;
    }
    for (const QString& warning : map.warnings()) {
        out << "warning: " << warning << '\n';
    }
    out << shownFile << ": " << map.summary() << '\n';
    return map.missingCount() == 0 ? AllResolve : SomeMissing;
}

} // namespace tarn::gallery
