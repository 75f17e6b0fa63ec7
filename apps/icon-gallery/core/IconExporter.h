// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"
#include "ImageFileWriter.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace tarn::gallery {

// An icon as the icon service exports it to the host's Image, read back from that Image.
class IconExporter {
public:
    struct Result {
        QImage image; // ARGB32, not premultiplied; null when `error` says why
        QString error;
    };

    struct FileResult {
        bool written = false;
        bool occupied = false; // nothing written, since the file exists and was to be kept
        QString message;       // what was written where, or why nothing was
    };

    explicit IconExporter(const IconCollection& collection);

    Result exportIcon(const QString& name, QSize size) const;
    // Exports the icon into `file`, in the format that its suffix names; a failure leaves
    // whatever was at `file` as it was.
    FileResult exportToFile(const QString& name, QSize size, const QString& file,
                            ImageFileWriter::Existing existing) const;

private:
    const IconCollection& m_collection;
};

} // namespace tarn::gallery
