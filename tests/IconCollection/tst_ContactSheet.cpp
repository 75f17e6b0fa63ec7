// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using tarn::test::cataloguePaths;
using tarn::test::hasPaint;
using tarn::test::listed;

namespace {

// Draws the catalogued icons into one grid image, checks that each leaves paint in its own square,
// and saves the sheet on white. Each 40-pixel drawing sits in a 48-pixel cell, which leaves a
// margin of 4 on every side.
constexpr int cell = 48;
constexpr int drawing = 40;
constexpr int columns = 33;

// The icon at about twice its canvas, centred in its cell; bitmaps scaled to fit.
void drawIcon(QPainter& painter, const QString& path, const QRect& area)
{
    if (path.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(':' + path);
        // Floating point keeps the proportions exact when the canvas is scaled.
        QSizeF size = renderer.defaultSize();
        size.scale(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(QRectF(area).center());
        renderer.render(&painter, target);
    } else {
        QImageReader reader(':' + path);
        const QImage image =
            reader.read().scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(area.center() - image.rect().center(), image);
    }
}

} // namespace

// Leaves a picture of the whole collection in the build folder for people to look at.
TEST(ContactSheet, ShowsEveryIconInACellOfItsOwn)
{
    const QStringList& paths = cataloguePaths();
    // Rounds up so that a part-filled last row still gets its cells: 1065 icons give 1097 / 33 =
    // 33 rows.
    const int rows = (static_cast<int>(paths.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QStringList blank;
    {
        QPainter painter(&sheet);
        for (int i = 0; i < paths.size(); ++i) {
            // Icon 34 falls in column 1 of row 1, so its area starts at 52, 52.
            const QRect area(i % columns * cell + (cell - drawing) / 2,
                             i / columns * cell + (cell - drawing) / 2, drawing, drawing);
            drawIcon(painter, paths[i], area);
            // Painting is finished before the pixels are read, and the painter starts again for
            // the next icon.
            painter.end();
            if (!hasPaint(sheet, area)) {
                blank.append(paths[i]);
            }
            painter.begin(&sheet);
        }
    }
    EXPECT_TRUE(blank.isEmpty()) << listed(blank);
    // The check needs transparency, the viewer a ground, so white goes in only afterwards.
    QImage opaque(sheet.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, sheet);
    EXPECT_TRUE(opaque.save(QStringLiteral(TARN_CONTACT_SHEET)));
}
