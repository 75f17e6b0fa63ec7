// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"
#include "ImageFileWriter.h"

#include <QIcon>
#include <QString>

namespace tarn::gallery {

// Every icon of the collection as QIcon::pixmap gives it for the application palette and the
// icon service's palette mode in force, one PNG file with a transparent background each.
class CollectionExporter {
public:
    struct Result {
        qsizetype written = 0;
        QString error;         // empty when every icon was written
        bool occupied = false; // nothing written, since a file exists and was to be kept
    };

    explicit CollectionExporter(const IconCollection& collection);

    // Where an icon goes: its collection path below `directory`, with the suffix .png.
    static QString fileFor(const QString& directory, const QString& iconName);

    // Writes every icon at `size` pixels, an icon of other proportions at those within that
    // square. With Existing::Keep nothing at all is written when one of the files exists.
    Result write(const QString& directory, int size, QIcon::Mode mode,
                 ImageFileWriter::Existing existing) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
