// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResourcesQuick/IconRenderer.h"

#include "Platform/Qt/IconResourcesQuick/IconImageProvider.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace tarn::platform::qt {

// Turns an icon name and a requested size into either an image or an error text, reading the file
// from Qt's resource system. render checks the name, loads the bytes and passes them to
// renderDrawing for SVG or renderBitmap for the rest; both get a transparent canvas from
// blankCanvas, sized by sizeFor, and paint into the rectangle that fittedInto gives. A failure at
// any step comes back in the result's error with a null image, and painting starts only while that
// error is empty.
RenderedIcon IconRenderer::render(const QString& name, QSize requestedSize,
                                  std::optional<IconInkRecolourer::Variant> inks)
{
    const QString refusal = refusalOf(name);
    if (!refusal.isEmpty()) {
        return {{}, refusal};
    }
    // "misc/a.svg" and "/misc/a.svg" both become ":/misc/a.svg"; the prefix keeps the look-up
    // inside the resource system.
    const QString path = name.startsWith(u'/') ? u':' + name : u":/"_qs + name;
    QFile file(path);
    // Directories exist in the resource system too, so existence alone would not do.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {{}, u"no icon \"%1\" in the collection"_qs.arg(name)};
    }
    const QByteArray content = file.readAll();
    // The service takes the suffix in any letter case too.
    if (QFileInfo(path).suffix().toLower() == u"svg") {
        // Inks are changed in the SVG source before it is parsed; bitmaps never receive them.
        return renderDrawing(name, inks ? IconInkRecolourer::recoloured(content, *inks) : content,
                             requestedSize);
    }
    return renderBitmap(name, content, requestedSize);
}

// Names are exact paths: "." and ".." would reach another file, or none, under a second name.
QString IconRenderer::refusalOf(const QString& name)
{
    if (name.isEmpty() || name == u"/") {
        return u"no icon name given"_qs;
    }
    // Only one leading '/' is dropped, so "//misc" and "misc/" each leave an empty segment and are
    // refused.
    const QStringList segments = (name.startsWith(u'/') ? name.mid(1) : name).split(u'/');
    for (const QString& segment : segments) {
        if (segment.isEmpty() || segment == u"." || segment == u"..") {
            return u"\"%1\" is no path of the collection: an empty, \".\" or \"..\" part"_qs.arg(
                name);
        }
    }
    return {};
}

QSize IconRenderer::sizeFor(QSize ownSize, QSize requestedSize)
{
    const int width = requestedSize.width();
    const int height = requestedSize.height();
    if (width > 0 && height > 0) {
        return requestedSize;
    }
    // One side given: the other keeps the icon's proportions, never below a pixel (and, held
    // just above the limit, never beyond an int).
    const auto follow = [](int given, int ownGiven, int ownOther) {
        // A 32x16 icon asked for at width 100 gets height 100 * 16 / 32 = 50. The product is taken
        // in double because it could overflow an int.
        const double other = std::round(double(given) * ownOther / ownGiven);
        return int(std::clamp(other, 1.0, double(IconImageProvider::maximumSide) + 1));
    };
    // Guards the divisions in `follow`; blankCanvas turns the empty size into an error.
    if (ownSize.isEmpty()) {
        return {};
    }
    if (width > 0) {
        return {width, follow(width, ownSize.width(), ownSize.height())};
    }
    if (height > 0) {
        return {follow(height, ownSize.height(), ownSize.width()), height};
    }
    return ownSize;
}

RenderedIcon IconRenderer::blankCanvas(const QString& name, QSize ownSize, QSize requestedSize)
{
    const QSize size = sizeFor(ownSize, requestedSize);
    if (size.isEmpty()) {
        return {{}, u"\"%1\" has no size of its own"_qs.arg(name)};
    }
    // Checked before allocation, and for the icon's own size as well, so a canvas takes at most
    // 4096 * 4096 * 4 bytes, 64 MiB.
    if (size.width() > IconImageProvider::maximumSide
        || size.height() > IconImageProvider::maximumSide) {
        return {{},
                u"\"%1\" at %2x%3: a side above %4 pixels is refused"_qs.arg(name)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(IconImageProvider::maximumSide)};
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return {{},
                u"no memory for \"%1\" at %2x%3"_qs.arg(name).arg(size.width()).arg(size.height())};
    }
    // A new QImage holds uninitialised pixels, which would show around the icon.
    image.fill(Qt::transparent);
    return {image, {}};
}

QRectF IconRenderer::fittedInto(QSizeF ownSize, QSize canvas)
{
    // A 32x16 icon on a 100x100 canvas scales to 100x50 and starts at (0, 25).
    ownSize.scale(QSizeF(canvas), Qt::KeepAspectRatio);
    return {(canvas.width() - ownSize.width()) / 2, (canvas.height() - ownSize.height()) / 2,
            ownSize.width(), ownSize.height()};
}

RenderedIcon IconRenderer::renderDrawing(const QString& name, const QByteArray& drawing,
                                         QSize requestedSize)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid()) {
        return {{}, u"the drawing of \"%1\" cannot be read"_qs.arg(name)};
    }
    RenderedIcon icon = blankCanvas(name, renderer.defaultSize(), requestedSize);
    if (icon.error.isEmpty()) {
        // The painter ends with this block, before the image it paints on is returned.
        QPainter painter(&icon.image);
        renderer.render(&painter, fittedInto(renderer.defaultSize(), icon.image.size()));
    }
    return icon;
}

RenderedIcon IconRenderer::renderBitmap(const QString& name, const QByteArray& bitmap,
                                        QSize requestedSize)
{
    QBuffer buffer;
    buffer.setData(bitmap);
    // Without a file name or format given, the reader recognises the format from the bytes.
    QImageReader reader(&buffer);
    const QImage source = reader.read();
    if (source.isNull()) {
        return {{}, u"the bitmap of \"%1\" cannot be read: %2"_qs.arg(name, reader.errorString())};
    }
    RenderedIcon icon = blankCanvas(name, source.size(), requestedSize);
    if (icon.error.isEmpty()) {
        QPainter painter(&icon.image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fittedInto(source.size(), icon.image.size()), source);
    }
    return icon;
}

} // namespace tarn::platform::qt
