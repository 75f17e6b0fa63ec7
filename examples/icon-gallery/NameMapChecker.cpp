// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapChecker.h"

#include "NameMapReader.h"

namespace tarn::gallery {

// Has NameMapReader read a map against the collection and turns the result into lines on two
// streams and an Outcome. The collection is held by reference, so it must outlive the checker.
NameMapChecker::NameMapChecker(const IconCollection& collection)
    : m_collection(collection)
{
}

NameMapChecker::Outcome NameMapChecker::check(const QString& mapFile, QTextStream& out,
                                              QTextStream& err) const
{
    const NameMapReader::NameMap map = NameMapReader(m_collection).read(mapFile);
    // The reason goes to `err`, but `out` still gets a closing line, so a report on `out` alone is
    // not empty.
    if (!map.error.isEmpty()) {
        err << mapFile << ": " << map.error << '\n';
        out << mapFile << ": no entries checked\n";
        return NotReadable;
    }
    for (const NameMapReader::Entry& entry : map.entries) {
        if (!entry.resolves) {
            out << "missing: \"" << entry.hostName << "\" -> \"" << entry.resourceName << '"';
            if (!entry.suggestion.isEmpty()) {
                out << " (did you mean \"" << entry.suggestion << "\"?)";
            }
            out << '\n';
        }
    }
    for (const QString& warning : map.warnings()) {
        out << "warning: " << warning << '\n';
    }
    out << mapFile << ": " << map.summary() << '\n';
    // Only missing entries decide the outcome: a map with warnings and no missing entry is still
    // AllResolve.
    return map.missingCount() == 0 ? AllResolve : SomeMissing;
}

} // namespace tarn::gallery
