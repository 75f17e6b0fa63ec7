// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconRasteriser.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSvgRenderer>

#include <cmath>

namespace tarn::platform::qt {
namespace {

// The side of the square a drawing is fitted into: a whole multiple of a narrow drawing's width,
// so that its pixel grid stays aligned with the raster's.
int drawingSide(int defaultWidth)
{
    if (defaultWidth < 1) {
        return IconResources::iconSize;
    }
    const float factor =
        static_cast<float>(IconResources::iconSize) / static_cast<float>(defaultWidth);
    if (factor > 1.0f) {
        return defaultWidth * static_cast<int>(ceilf(factor));
    }
    return IconResources::iconSize;
}

} // namespace

QPixmap IconRasteriser::drawing(QSvgRenderer& renderer)
{
    if (!renderer.isValid()) {
        return {};
    }
    const int side = drawingSide(renderer.defaultSize().width());
    QSize size = renderer.defaultSize();
    size.scale(QSize(side, side), Qt::KeepAspectRatio);
    if (size.isEmpty()) {
        // A sliver of a drawing, thinner than a pixel at this size: nothing to paint.
        return {};
    }
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(pixmap.rect()));
    painter.end();
    // A painted pixmap keeps its paint engine and buffers for as long as it lives, about as much
    // memory again as its pixels; a copy holds the pixels alone.
    return pixmap.copy();
}

QPixmap IconRasteriser::bitmap(const QString& path)
{
    // What QPixmap(path, nullptr, Qt::AutoColor) reads, without its entry in Qt's pixmap cache:
    // the service keeps the scaled raster, and the cache would hold every full-size source too.
    const QPixmap source = QPixmap::fromImage(QImageReader(path).read(), Qt::AutoColor);
    if (source.isNull()) {
        return {};
    }
    QSize size = source.size();
    size.scale(QSize(IconResources::iconSize, IconResources::iconSize), Qt::KeepAspectRatio);
    return source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace tarn::platform::qt
