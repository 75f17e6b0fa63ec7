// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionExporter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QDir>
#include <QFileInfo>

namespace tarn::gallery {

// Writes the icons of a collection as PNG files into folders that mirror its directories. write()
// gets each target from fileFor(), makes the folder, lets the icon service draw and hands the
// image to ImageFileWriter. The collection is held by reference and must outlive the exporter.
CollectionExporter::CollectionExporter(const IconCollection& collection)
    : m_collection(collection)
{
}

QString CollectionExporter::fileFor(const QString& directory, const QString& iconName)
{
    // "/misc/Lock_16x16.svg" splits into "/misc" and "Lock_16x16" and becomes misc/Lock_16x16.png
    // below the directory. mid(1) drops the leading slash, with which the path would be absolute
    // and `directory` ignored.
    const QFileInfo path(iconName);
    return QDir(directory).filePath(path.path().mid(1) + QLatin1Char('/') + path.completeBaseName()
                                    + QStringLiteral(".png"));
}

CollectionExporter::Result CollectionExporter::write(const QString& directory, int size,
                                                     QIcon::Mode mode,
                                                     ImageFileWriter::Existing existing) const
{
    const QStringList names = m_collection.iconNames();
    if (existing == ImageFileWriter::Existing::Keep) {
        // Checked first, so that a run that stops leaves no half-written set behind.
        for (const QString& name : names) {
            if (const QString file = fileFor(directory, name); ImageFileWriter::occupied(file)) {
                return {0, ImageFileWriter::occupiedError(file), true};
            }
        }
    }
    auto& icons = platform::qt::IconResources::instance();
    Result result;
    for (const QString& name : names) {
        const QString file = fileFor(directory, name);
        if (!QDir().mkpath(QFileInfo(file).path())) {
            result.error = QStringLiteral("cannot make the folder %1").arg(QFileInfo(file).path());
            return result;
        }
        // The ratio 1.0 makes `size` count image pixels, whatever the screen's scaling.
        const QImage image = icons.getQIcon(name.toStdString())
                                 .pixmap(QSize(size, size), 1.0, mode)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        result.error = ImageFileWriter::write(image, file, "png", existing);
        // Stops at the first failure; if the third file fails, `written` is 2 and those two files
        // stay.
        if (!result.error.isEmpty()) {
            return result;
        }
        ++result.written;
    }
    return result;
}

} // namespace tarn::gallery
