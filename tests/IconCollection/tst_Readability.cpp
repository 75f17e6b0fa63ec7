// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using tarn::test::cataloguePaths;
using tarn::test::listed;
using tarn::test::toolbarImage;

namespace {

// Non-text contrast as WCAG 2.1 (1.4.11) counts it: 3:1 shows a shape, below 1.5:1 it is gone.
constexpr double visible = 3.0;
constexpr double vanished = 1.5;
constexpr int leastVisiblePixels = 20;
constexpr int mostVanishingIcons = 10;
constexpr int leastVisibleInTopHalf = 12;
constexpr int mostDimDrawings = 10;
// A pocket of window smaller than this is anti-aliasing between strokes, not a gap.
constexpr int leastPocketPixels = 3;

const QColor lightWindow(0xf0, 0xf0, 0xf0);
const QColor darkWindow(0x2b, 0x2b, 0x2b);

double channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double red, double green, double blue)
{
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
}

double contrast(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

struct Legibility {
    int drawn = 0;    // pixels with at least half coverage
    int visible = 0;  // of those, at 3:1 or more against the window
    int vanished = 0; // of those, below 1.5:1
};

// The contrast of a pixel, drawn over the window, against the window.
double ratioOn(QRgb pixel, const QColor& window)
{
    const double alpha = qAlpha(pixel) / 255.0;
    const auto over = [alpha](int ink, int back) { return alpha * ink + (1 - alpha) * back; };
    return contrast(luminance(window.red(), window.green(), window.blue()),
                    luminance(over(qRed(pixel), window.red()), over(qGreen(pixel), window.green()),
                              over(qBlue(pixel), window.blue())));
}

bool drawn(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

Legibility legibilityOn(const QImage& image, const QColor& window)
{
    Legibility result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!drawn(pixel)) {
                continue;
            }
            const double ratio = ratioOn(pixel, window);
            ++result.drawn;
            result.visible += ratio >= visible ? 1 : 0;
            result.vanished += ratio < vanished ? 1 : 0;
        }
    }
    return result;
}

bool showsOn(QRgb pixel, const QColor& window)
{
    return drawn(pixel) && ratioOn(pixel, window) >= vanished;
}

// The height of the part of a toolbar image that holds the top of the drawing: badges and
// corner letters sit in the lower corners, so they do not count there.
int topHalfOf(const QImage& image)
{
    return std::min(image.width(), image.height()) / 2;
}

int visibleInTopHalfOnDark(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < topHalfOf(image); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += drawn(pixel) && ratioOn(pixel, darkWindow) >= visible ? 1 : 0;
        }
    }
    return count;
}

// Regions of the top half where the window shows through: 4-connected pixels that read as the
// window (transparent, or too close to its colour), holding a few transparent pixels. A light
// edge that fills a narrow gap turns one such region into several on a dark window.
int pocketsOn(const QImage& image, const QColor& window)
{
    const int width = image.width();
    const int height = topHalfOf(image);
    const auto open = [&](int x, int y) { return !showsOn(image.pixel(x, y), window); };
    std::vector<bool> seen(static_cast<std::size_t>(width * height), false);
    int pockets = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !open(start % width, start / width)) {
            continue;
        }
        int transparent = 0;
        std::vector<int> stack{start};
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % width;
            const int y = at / width;
            transparent += drawn(image.pixel(x, y)) ? 0 : 1;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                const int next = ny * width + nx;
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && !seen[next]
                    && open(nx, ny)) {
                    seen[next] = true;
                    stack.push_back(next);
                }
            }
        }
        pockets += transparent >= leastPocketPixels ? 1 : 0;
    }
    return pockets;
}

bool closesGapsOnDark(const QImage& image)
{
    return pocketsOn(image, darkWindow) > pocketsOn(image, lightWindow);
}

QImage rendered(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Drawings whose top half stays dim on a dark window, each with why.
const QHash<QString, QString>& dimDrawings()
{
    static const QHash<QString, QString> drawings{
        {"/mappedFromDrc/HelpGeometryDeleteAll_20x20.svg",
         "three dashed help lines at 45 degrees, half of each a gap; bolder, they would read as "
         "a hatch"},
    };
    return drawings;
}

} // namespace

// One set of files serves light and dark window colours: every icon keeps a shape that
// stands out from either, and only a handful may lose most of their drawing on dark.
TEST(Readability, EveryIconShowsItsShapeOnLightAndDarkWindows)
{
    QStringList faintOnLight;
    QStringList faintOnDark;
    QStringList fadingOnDark;
    for (const QString& path : cataloguePaths()) {
        const QImage image = toolbarImage(path);
        const Legibility light = legibilityOn(image, lightWindow);
        const Legibility dark = legibilityOn(image, darkWindow);
        const auto entry = [&path](int pixels, int drawn) {
            return QStringLiteral("%1 (%2 of %3)").arg(path).arg(pixels).arg(drawn);
        };
        if (light.visible < leastVisiblePixels) {
            faintOnLight.append(entry(light.visible, light.drawn));
        }
        if (dark.visible < leastVisiblePixels) {
            faintOnDark.append(entry(dark.visible, dark.drawn));
        }
        if (2 * dark.vanished > dark.drawn) {
            fadingOnDark.append(entry(dark.vanished, dark.drawn));
        }
    }
    EXPECT_TRUE(faintOnLight.isEmpty()) << faintOnLight.size() << " faint on light:\n"
                                        << listed(faintOnLight);
    EXPECT_TRUE(faintOnDark.isEmpty()) << faintOnDark.size() << " faint on dark:\n"
                                       << listed(faintOnDark);
    EXPECT_LE(fadingOnDark.size(), mostVanishingIcons)
        << fadingOnDark.size() << " mostly gone on dark:\n"
        << listed(fadingOnDark);
}

// The drawing itself, not only the plate of its badge, reads on dark: its top half holds
// enough pixels at 3:1 against the dark window.
TEST(Readability, EveryDrawingReadsOnDarkAboveItsBadge)
{
    QStringList dim;
    QStringList listedButReadable;
    for (const QString& path : cataloguePaths()) {
        if (!path.endsWith(QLatin1String(".svg"))) {
            continue;
        }
        const int pixels = visibleInTopHalfOnDark(toolbarImage(path));
        if (pixels < leastVisibleInTopHalf && !dimDrawings().contains(path)) {
            dim.append(QStringLiteral("%1 (%2)").arg(path).arg(pixels));
        }
        if (pixels >= leastVisibleInTopHalf && dimDrawings().contains(path)) {
            listedButReadable.append(path);
        }
    }
    EXPECT_LE(dimDrawings().size(), mostDimDrawings);
    EXPECT_TRUE(dim.isEmpty()) << dim.size() << " dim on dark in their top half:\n" << listed(dim);
    EXPECT_TRUE(listedButReadable.isEmpty()) << "listed as dim but readable now:\n"
                                             << listed(listedButReadable);
}

// A light edge may outline a drawing, but on a dark window it must not fill the gaps
// between its parts: the picture stays the one seen on a light window.
TEST(Readability, NoDrawingClosesItsGapsOnDark)
{
    QStringList closing;
    for (const QString& path : cataloguePaths()) {
        // A cursor keeps the white rim that cursors have on any background.
        if (path.endsWith(QLatin1String(".svg")) && closesGapsOnDark(toolbarImage(path))) {
            closing.append(path);
        }
    }
    EXPECT_TRUE(closing.isEmpty()) << closing.size() << " close gaps on dark:\n" << listed(closing);
}

// The rule itself: a white edge wide enough to bridge a two-pixel gap is caught, a light
// fill or plate inside the drawing is not.
TEST(Readability, GapRuleTellsAnEdgeFromAFill)
{
    const QByteArray cup = R"(<line x1="4.5" y1="2.5" x2="15.5" y2="2.5"/>
        <polyline points="4.5,5.5 4.5,16.5 15.5,16.5 15.5,5.5" fill="none"/>)";
    const struct {
        const char* name;
        QByteArray body;
        bool closes;
    } rows[] = {
        {"ink alone", "<g stroke=\"#65819F\">" + cup + "</g>", false},
        {"white edge under the ink",
         "<g stroke=\"#FFFFFF\" stroke-width=\"3\">" + cup + "</g><g stroke=\"#65819F\">" + cup
             + "</g>",
         true},
        {"white fill inside the ink",
         R"(<rect x="4.5" y="2.5" width="11" height="14" fill="#FFFFFF" stroke="#65819F"/>
            <line x1="7.5" y1="6.5" x2="12.5" y2="6.5" stroke="#65819F"/>)",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" "
                               "height=\"20\" viewBox=\"0 0 20 20\"><g "
                               "stroke-linecap=\"square\">"
                               + row.body + "</g></svg>";
        EXPECT_EQ(closesGapsOnDark(rendered(svg)), row.closes);
    }
}

// Thin or dashed drawings that once showed too little ink to read: each keeps at least this
// many pixels at 3:1 on either window, more than any icon must have.
TEST(Readability, ThinDrawingsShowEnoughInk)
{
    constexpr int leastInk = 2 * leastVisiblePixels;
    for (const char* path :
         {"/mappedFromDrc/HorizontalHelpLine_20x20.svg",
          "/mappedFromDrc/VerticalHelpLine_20x20.svg", "/mappedFromDrc/HelpGeometry_20x20.svg",
          "/mappedFromDrc/ParallelHelpLine_20x20.svg",
          "/mappedFromDrc/Move_Perpendiculary_to_Line_20x20.svg", "/IFC/IfcBuilding_16x16.svg"}) {
        SCOPED_TRACE(path);
        const QImage image = toolbarImage(path);
        EXPECT_GE(legibilityOn(image, lightWindow).visible, leastInk);
        EXPECT_GE(legibilityOn(image, darkWindow).visible, leastInk);
    }
}
