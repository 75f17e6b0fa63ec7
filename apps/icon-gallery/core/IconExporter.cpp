// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconExporter.h"

#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tarn::gallery {

// Fetches an icon from the icon service as the host's Image, copies its pixels into a QImage and,
// through exportToFile, hands that to ImageFileWriter. Failures travel as text in the results: a
// null image from exportIcon stops exportToFile, which passes the error on as its message. The
// collection is held by reference, so it must outlive the exporter.
IconExporter::IconExporter(const IconCollection& collection)
    : m_collection(collection)
{
}

IconExporter::Result IconExporter::exportIcon(const QString& name, QSize size) const
{
    // The service would export its critical icon for a name it cannot load.
    if (!m_collection.contains(name)) {
        return {{}, QStringLiteral("\"%1\" is not an icon of the collection").arg(name)};
    }
    const std::unique_ptr<Image> image = platform::qt::IconResources::instance().getTarnImage(
        name.toStdString(), size.width(), size.height(), false);
    const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (!image) {
        return {
            {},
            QStringLiteral("the icon service gave no image of \"%1\" at %2").arg(name, sizeText)};
    }

    // The size is the image's own, not the requested one. The buffer must hold exactly 4 bytes per
    // pixel, 16 * 4 * 16 = 1024 for a 16x16 image; the row copy below relies on that check to stay
    // inside it.
    const int width = image->iWidth();
    const int height = image->iHeight();
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels;
    const ImageInterface* pixelSource = image->implementation();
    if (!pixelSource || !pixelSource->boPixelRawDataGet(pixels)
        || pixels.size() != rowBytes * static_cast<std::size_t>(height)) {
        return {{},
                QStringLiteral("the image of \"%1\" at %2 holds no pixels to read")
                    .arg(name, sizeText)};
    }

    QImage result(width, height, QImage::Format_ARGB32);
    if (result.isNull()) {
        return {{}, QStringLiteral("no memory for an image of %1").arg(sizeText)};
    }
    // The bytes are copied unchanged, so they must already be in the memory order of ARGB32: B, G,
    // R, A on a little-endian machine.
    for (int y = 0; y < height; ++y) {
        std::memcpy(result.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    }
    return {result, {}};
}

IconExporter::FileResult IconExporter::exportToFile(const QString& name, QSize size,
                                                    const QString& file,
                                                    ImageFileWriter::Existing existing) const
{
    // The suffix is checked first, so an unknown format costs no rendering.
    const QByteArray format = ImageFileWriter::formatOf(file);
    if (format.isEmpty()) {
        return {false, false, ImageFileWriter::unknownFormatError(file)};
    }
    const Result exported = exportIcon(name, size);
    if (exported.image.isNull()) {
        return {false, false, exported.error};
    }
    // Comes after the export, so occupied is reported only for an icon that could be exported.
    if (existing == ImageFileWriter::Existing::Keep && ImageFileWriter::occupied(file)) {
        return {false, true, ImageFileWriter::occupiedError(file)};
    }
    if (const QString error = ImageFileWriter::write(exported.image, file, format, existing);
        !error.isEmpty()) {
        return {false, false, error};
    }
    return {true, false,
            QStringLiteral("Exported %1 at %2x%3 into %4")
                .arg(name, QString::number(size.width()), QString::number(size.height()),
                     QFileInfo(file).absoluteFilePath())};
}

} // namespace tarn::gallery
