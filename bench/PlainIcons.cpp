// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PlainIcons.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tarn::bench {
namespace {

constexpr int rasterEdge = 160;

QPixmap renderDrawing(const QString& path)
{
    QSvgRenderer renderer(path);
    QSize size = renderer.defaultSize();
    const int width = size.width();
    const int side =
        width >= 1 && width < rasterEdge ? width * ((rasterEdge + width - 1) / width) : rasterEdge;
    size.scale(side, side, Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(pixmap.rect()));
    painter.end();
    return pixmap;
}

QPixmap scaleBitmap(const QString& path)
{
    const QPixmap source(path);
    QSize size = source.size();
    size.scale(rasterEdge, rasterEdge, Qt::KeepAspectRatio);
    return source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The icon's pixmap at width x height, padded where the icon gives a smaller one, as an image
// that shares the pixmap's pixels.
QImage paddedImage(const QIcon& icon, int width, int height)
{
    QPixmap pixmap = icon.pixmap(QSize(width, height), 1.0, QIcon::Normal, QIcon::Off);
    if (pixmap.width() != width || pixmap.height() != height) {
        QPixmap canvas(width, height);
        canvas.fill(QColor(255, 255, 255, 0));
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, pixmap);
        painter.end();
        pixmap = canvas;
    }
    return pixmap.toImage();
}

std::size_t byteCount(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

QIcon renderPlain(const QString& path)
{
    return QIcon(path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? renderDrawing(path)
                                                                           : scaleBitmap(path));
}

AlignedBytes exportPlain(const QIcon& icon, int width, int height)
{
    const QImage image = paddedImage(icon, width, height);
    // The destination is allocated before the converted image, so that the copy cannot land
    // a few bytes past its source modulo 4 KiB, wherever the heap puts the two.
    AlignedBytes pixels(byteCount(width, height));
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    std::memcpy(pixels.data(), converted.constBits(), pixels.size());
    return pixels;
}

std::unique_ptr<Image> exportPlainImage(const QIcon& icon, int width, int height)
{
    const QImage image = paddedImage(icon, width, height);
    const std::size_t bytes = byteCount(width, height);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(bytes);
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32);
    pixels.assign(converted.constBits(), converted.constBits() + bytes);
    auto result = std::make_unique<Image>();
    result->boCreateBitmap(width, height);
    result->boPixelRawDataSet(pixels);
    return result;
}

} // namespace tarn::bench
