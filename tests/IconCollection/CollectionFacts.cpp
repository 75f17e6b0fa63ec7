// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

namespace tarn::test {

namespace {

// Canvases that differ from the size in the name, or names without a size. The generator has
// these tables too; this copy is kept apart on purpose, as an independent check of it.
const QHash<QString, QSize>& listedCanvases()
{
    // Looked up by whole path with case kept, so a file of the same name in another directory is
    // untouched. An entry here wins over the size in the name: IfcSensor_16x16.svg counts as 14 by
    // 14.
    static const QHash<QString, QSize> canvases{
        {"/IFC/IfcSensor_16x16.svg", {14, 14}},
        {"/mappedFromDrc/RoomText_20x20.svg", {16, 16}},
        {"/mappedFromDrc/ShowContour_20x20.svg", {21, 20}},
        {"/mappedFromDrc/HelpPointsAlongLine_20x20.svg", {20, 21}},
        {"/mappedFromDrc/HvacConnectionPoint_20x20.svg", {20, 21}},
        {"/TrackerDialog/Angle.svg", {14, 11}},
        {"/TrackerDialog/Diagonal arrow.svg", {14, 11}},
        {"/TrackerDialog/Horizontal arrow.svg", {14, 11}},
        {"/TrackerDialog/ReferenceDistance.svg", {14, 11}},
        {"/TrackerDialog/ReferencePlacement.svg", {14, 11}},
        {"/TrackerDialog/Vertical arrow.svg", {14, 11}},
        {"/TrackerDialog/Hexagon.svg", {15, 15}},
        {"/TrackerDialog/Radius.svg", {1000, 1000}},
        {"/file-types/folder.svg", {18, 18}},
        {"/file-types/ifc.svg", {16, 16}},
        {"/file-types/pdf.svg", {16, 16}},
        {"/misc/AI_Assistant-Default.svg", {40, 40}},
        {"/misc/AI_Assistant-Hover.svg", {32, 32}},
        {"/misc/drop-down-arrow.svg", {9, 9}},
        {"/mappedFromDrc/AI_Assistant.svg", {18, 18}},
        {"/mappedFromDrc/DrawHelpLineFromThisPoint.svg", {20, 20}},
        {"/mappedFromDrc/DrawHelpLineFromThisPoint-1.svg", {20, 20}},
        {"/mappedFromDrc/InsertPageBreak.svg", {20, 20}},
        {"/mappedFromDrc/Frame 54.svg", {20, 20}},
        {"/mappedFromDrc/Frame 55.svg", {20, 20}},
        {"/mappedFromDrc/Frame 56.svg", {20, 20}},
        {"/mappedFromDrc/Frame 57.svg", {20, 20}},
    };
    return canvases;
}

// Files whose root element has a viewBox but no width and height; declaredCanvasOf turns
// membership into withSize being false. The set shares no path with pixelUnit, since a unit needs
// those attributes to stand on.
const QSet<QString>& viewBoxOnly()
{
    static const QSet<QString> paths{
        "/misc/Drag_18x18.svg",
        "/misc/Resize_18x18.svg",
        "/misc/Rotate_18x18.svg",
        "/misc/MovePolyNode_22x22.svg",
        "/misc/WispSignedInStatusBar_Win_120x16.svg",
        "/misc/WispSignedOutStatusBar_Mac_120x16.svg",
        "/TrackerDialog/Angle.svg",
        "/TrackerDialog/Diagonal arrow.svg",
        "/TrackerDialog/Vertical arrow.svg",
        "/TrackerDialog/Radius.svg",
        "/file-types/folder.svg",
        "/file-types/ifc.svg",
        "/file-types/pdf.svg",
    };
    return paths;
}

// Files whose width and height are written with a px suffix; for other paths declaredCanvasOf
// gives an empty unit.
const QSet<QString>& pixelUnit()
{
    static const QSet<QString> paths{
        "/misc/ImportIcon_18x18.svg",
        "/TrackerDialog/Hexagon.svg",
        "/TrackerDialog/Horizontal arrow.svg",
        "/TrackerDialog/ReferenceDistance.svg",
        "/TrackerDialog/ReferencePlacement.svg",
    };
    return paths;
}

// Takes the last number pair after the final slash, so digits in a directory name do not count. A
// name without a pair, such as folder.svg, gives a default QSize, which is invalid at -1 by -1.
QSize sizeInName(const QString& path)
{
    // Both cases of the x are needed: the collection has a CHECK_16X16 among its lower-case names.
    static const QRegularExpression size(QStringLiteral("([0-9]+)[xX]([0-9]+)"));
    QSize last;
    auto matches = size.globalMatch(path.mid(path.lastIndexOf('/')));
    while (matches.hasNext()) {
        const auto match = matches.next();
        last = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    }
    return last;
}

} // namespace

// Derived from the catalogue, in order of first appearance. An unreadable catalogue gives an empty
// list, and loops over it then have nothing to check.
const QStringList& collectionDirectories()
{
    static const QStringList directories = [] {
        QStringList found;
        for (const QString& path : cataloguePaths()) {
            // The leading slash makes field 0 empty, so "/misc/Lock_16x16.svg" has its directory
            // in field 1.
            const QString directory = path.section('/', 1, 1);
            if (!found.contains(directory)) {
                found.append(directory);
            }
        }
        return found;
    }();
    return directories;
}

// Reads the file once, on the first call, and keeps the result for the whole run, even the empty
// list of a failed open; the count in tst_CollectionLayout.cpp is what notices that.
const QStringList& cataloguePaths()
{
    static const QStringList paths = [] {
        QFile file(QStringLiteral(TARN_ICON_CATALOGUE));
        if (!file.open(QIODevice::ReadOnly)) {
            return QStringList();
        }
        // Skipping empty parts drops the piece that a final newline would leave behind.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }();
    return paths;
}

QString sourceFileOf(const QString& path)
{
    return QStringLiteral(TARN_ICON_SOURCES) + path;
}

DeclaredCanvas declaredCanvasOf(const QString& path)
{
    const QSize size = listedCanvases().value(path, sizeInName(path));
    // Only this one drawing has a viewBox that does not start at zero.
    const QPoint origin =
        path == QLatin1String("/misc/MovePolyNode_22x22.svg") ? QPoint(0, 22) : QPoint(0, 0);
    return {size, origin, !viewBoxOnly().contains(path), pixelUnit().contains(path) ? "px" : ""};
}

QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The area must lie inside the image. QRect's bottom and right are inclusive, hence the <= in both
// loops; an empty area runs neither and gives false.
bool hasPaint(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return true;
            }
        }
    }
    return false;
}

QImage toolbarImage(const QString& path)
{
    // A name without a size falls to 20, and so does a 120x16 strip, because "120x16" does not
    // contain "16x16".
    const int side = path.contains(QLatin1String("16x16"), Qt::CaseInsensitive) ? 16 : 20;
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(':' + path);
        QSize size = renderer.defaultSize();
        // A status-bar strip is shown at its own size, not squeezed into a toolbar button.
        if (size.width() < 3 * size.height()) {
            size.scale(side, side, Qt::KeepAspectRatio);
        }
        // The canvas is at least side by side but may be wider: a 120x16 strip gets 120x20 and is
        // drawn two pixels down. A 14x11 canvas was scaled to 20x15 and is centred in 20x20.
        QImage image(size.expandedTo(QSize(side, side)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QRectF target(QPointF(), size);
        target.moveCenter(QRectF(image.rect()).center());
        QPainter painter(&image);
        renderer.render(&painter, target);
        painter.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QImageReader reader(':' + path);
    const QImage bitmap =
        reader.read().scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The temporary painter ends with this statement, so the drawing is complete before the
    // conversion below. A bitmap that cannot be read draws nothing and leaves the image
    // transparent.
    QPainter(&image).drawImage((side - bitmap.width()) / 2, (side - bitmap.height()) / 2, bitmap);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage imageAt(const QString& path, int side)
{
    QSvgRenderer renderer(':' + path);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Without a target rectangle the drawing is stretched over the whole image, which is why the
    // icon has to be square.
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

std::string listed(const QStringList& names)
{
    return names.join('\n').toStdString();
}

} // namespace tarn::test
