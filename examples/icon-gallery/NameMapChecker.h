#pragma once

#include "IconCollection.h"

#include <QString>
#include <QTextStream>

namespace tarn::gallery {

// Reads a host's name map as the host would, through IconNameMapper::init, and reports the
// entries whose resource name is not an icon of the collection.
class NameMapChecker {
public:
    enum Outcome { AllResolve = 0, SomeMissing = 1, NotReadable = 2 };

    explicit NameMapChecker(const IconCollection& collection);

    // Writes one line per unresolved entry and a summary to `out`, errors to `err`.
    Outcome check(const QString& mapFile, QTextStream& out, QTextStream& err) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
