// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using tarn::test::cataloguePaths;
using tarn::test::contentOf;
using tarn::test::imageAt;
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

// The as-drawn colour of each role of the palette table, the only colours a drawing is written in.
QHash<QString, QRgb> paletteTable()
{
    QHash<QString, QRgb> colours;
    const QStringList lines =
        QString::fromUtf8(contentOf(QStringLiteral(TARN_ICON_PALETTE))).split('\n');
    qsizetype asDrawn = -1;
    for (const QString& line : lines) {
        const QStringList cells = line.split('\t');
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        if (asDrawn < 0) {
            asDrawn = cells.indexOf(QStringLiteral("as-drawn"));
        } else if (asDrawn < cells.size()) {
            colours.insert(cells.first(), QColor(cells[asDrawn]).rgb());
        }
    }
    return colours;
}

QSet<QRgb> paletteColours()
{
    const QHash<QString, QRgb> table = paletteTable();
    return {table.cbegin(), table.cend()};
}

// Pixels of a band: within a few levels of its colour in every channel.
bool ofBand(QRgb pixel, QRgb band)
{
    constexpr int near = 40;
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qRed(band)) < near
           && std::abs(qGreen(pixel) - qGreen(band)) < near
           && std::abs(qBlue(pixel) - qBlue(band)) < near;
}

// The pixels of the mark on a file-type page's band: at 3:1 or more against the band, with
// the band on both sides of them along their row and their column.
int markPixels(const QImage& image, QRgb band)
{
    const double bandLuminance = luminance(qRed(band), qGreen(band), qBlue(band));
    const auto bandAt = [&](int x, int y) { return ofBand(image.pixel(x, y), band); };
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 255
                || contrast(luminance(qRed(pixel), qGreen(pixel), qBlue(pixel)), bandLuminance)
                       < visible) {
                continue;
            }
            bool left = false, right = false, above = false, below = false;
            for (int i = 0; i < image.width(); ++i) {
                (i < x ? left : right) |= i != x && bandAt(i, y);
            }
            for (int j = 0; j < image.height(); ++j) {
                (j < y ? above : below) |= j != y && bandAt(x, j);
            }
            count += left && right && above && below ? 1 : 0;
        }
    }
    return count;
}

// The colours of a bitmap that are neither clear nor an opaque palette colour: a gradient's
// ramp, a soft shadow or an anti-aliased edge.
QSet<QRgb> offPaletteColours(const QImage& image, const QSet<QRgb>& palette)
{
    QSet<QRgb> off;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) != 0 && (qAlpha(pixel) != 255 || !palette.contains(pixel))) {
                off.insert(pixel);
            }
        }
    }
    return off;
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

// The bitmaps are drawn as the drawings are: flat, in the palette's colours, no gradient or
// shadow, so that they sit in a toolbar beside the SVG icons.
TEST(Readability, BitmapsAreFlatInPaletteColours)
{
    const QSet<QRgb> palette = paletteColours();
    ASSERT_TRUE(palette.contains(qRgb(0xff, 0xff, 0xff)));
    QStringList shaded;
    for (const QString& path : cataloguePaths()) {
        if (path.endsWith(QLatin1String(".png"))) {
            const QSet<QRgb> off = offPaletteColours(QImage(':' + path), palette);
            if (!off.isEmpty()) {
                shaded.append(QStringLiteral("%1 (%2 colours)").arg(path).arg(off.size()));
            }
        }
    }
    EXPECT_TRUE(shaded.isEmpty()) << shaded.size() << " with colours off the palette:\n"
                                  << listed(shaded);
}

// The rule itself: two palette colours on clear pass; a ramp or a translucent shadow does not.
TEST(Readability, FlatBitmapRuleCatchesRampsAndShadows)
{
    const QRgb ink = qRgb(0x65, 0x81, 0x9f);
    const QRgb fill = qRgb(0xff, 0xff, 0xff);
    const struct {
        const char* name;
        QRgb second;
        bool flat;
    } rows[] = {
        {"ink and white", fill, true},
        {"a step of a ramp from ink to white", qRgb(0x8f, 0xa4, 0xbc), false},
        {"a translucent shadow", qRgba(0, 0, 0, 0x40), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QImage image(4, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
        image.setPixel(1, 0, ink);
        image.setPixel(2, 0, row.second);
        image.setPixel(3, 0, ink);
        EXPECT_EQ(offPaletteColours(image, {ink, fill}).isEmpty(), row.flat);
    }
}

// A file-type page says its type at 16 pixels by the colour of its band and one bold mark on
// it: the mark keeps enough crisp pixels against the band, whether the page was drawn for 16
// pixels or scaled down from 20. A page with a badge has a shorter band, clear of the corner
// the badge takes; its mark is checked at the design size of 20, since scaled to 16 the
// shorter band no longer falls on whole pixels.
TEST(Readability, FileTypeMarksKeepTheirInk)
{
    // Drawn for 16 pixels a bold mark keeps some 25 crisp pixels, scaled down from 20 some 12;
    // three letters of one-pixel strokes keep 5 at most.
    constexpr int leastMarkPixels = 10;
    const QHash<QString, QRgb> palette = paletteTable();
    const struct {
        const char* path;
        const char* band;
        int side;
    } pages[] = {
        {"/file-types/pdf.svg", "label.pdf", 16},
        {"/file-types/ifc.svg", "label.ifc", 16},
        {"/mappedFromDrc/PDF_20x20.svg", "label.pdf", 16},
        {"/mappedFromDrc/CFI_20x20.svg", "label.cfi", 16},
        {"/mappedFromDrc/DWGFile_20x20.svg", "label.dwg", 16},
        {"/mappedFromDrc/DXF(asXref)_20x20.svg", "label.dxf", 20},
        {"/mappedFromDrc/DWF_20x20.svg", "label.dwf", 20},
        {"/mappedFromDrc/XML_20x20.svg", "label.xml", 16},
        {"/mappedFromDrc/Create_BCF_Issue_20x20.svg", "label.bcf", 20},
        {"/mappedFromDrc/OpenEXE_20x20.svg", "label.exe", 20},
        {"/mappedFromDrc/OpenSYS_20x20.svg", "label.sys", 20},
        {"/mappedFromDrc/Import3DS_20x20.svg", "label.3ds", 20},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        ASSERT_TRUE(palette.contains(page.band)) << page.band;
        EXPECT_GE(markPixels(imageAt(page.path, page.side), palette.value(page.band)),
                  leastMarkPixels);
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
