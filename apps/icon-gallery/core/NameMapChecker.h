// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"

#include <QString>
#include <QTextStream>

namespace tarn::gallery {

// Reports, for the command line, the entries of a host's name map whose resource name is not
// an icon of the collection and the keys that the file gives more than once.
class NameMapChecker {
public:
    enum Outcome { AllResolve = 0, SomeMissing = 1, NotReadable = 2 };

    explicit NameMapChecker(const IconCollection& collection);

    // Writes one line per unresolved entry, the warnings about keys given more than once and a
    // summary to `out`, errors to `err`; names and paths escaped as JSON strings, so that no
    // control character reaches the terminal. Warnings alone give AllResolve.
    Outcome check(const QString& mapFile, QTextStream& out, QTextStream& err) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
