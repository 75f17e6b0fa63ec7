// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PaletteTable.h"
#include "Platform/Qt/IconResources/IconInkRecolourer.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using tarn::Guid;
using tarn::platform::qt::IconInkRecolourer;
using tarn::platform::qt::IconResources;
using namespace tarn::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Checks what the icon service draws when it follows the application palette and when it does not.
// Helpers read the catalogue and the icon files, render icons to images and reduce them to figures
// such as the contrast of the strongest pixels. One test walks the collection under the light and
// the dark palette; the others take a few named icons through palette switches, mode changes and
// exports, comparing pixels, sizes and Guids. The service instance and the application palette are
// shared by the whole process, so the fixture resets both around each test.
constexpr int sampleEvery = 7;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang announces the sanitizer through __has_feature, GCC through the macro tested first. The
// check is nested because a preprocessor without __has_feature could not parse the call in the
// same condition.
constexpr int sampleEvery = 7;
#else
constexpr int sampleEvery = 1;
#endif
#else
constexpr int sampleEvery = 1;
#endif

constexpr int shownSize = 32;
// The strongest pixels of an icon: a stroke at 32 px has many more, a stray pixel of
// anti-aliasing fewer.
constexpr std::size_t strongestPixels = 4;

std::vector<std::string> collection()
{
    std::vector<std::string> names;
    std::ifstream catalogue(TARN_ICON_CATALOGUE);
    int line = 0;
    // The counter advances on empty lines as well, so an empty line that falls on the step is
    // dropped and not replaced by the next one. A catalogue that cannot be opened gives an empty
    // list, which the collection test stops on.
    for (std::string name; std::getline(catalogue, name); ++line) {
        if (!name.empty() && line % sampleEvery == 0) {
            names.push_back(name);
        }
    }
    return names;
}

QByteArray fileOf(const std::string& name)
{
    // The colon makes a Qt resource path of a catalogue name, /misc/star.png becoming
    // :/misc/star.png, so names need their leading slash.
    QFile file(QString::fromStdString(":" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isDrawing(const std::string& name)
{
    return QString::fromStdString(name).endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// The as-drawn colours of the rows whose kind is outline.
std::set<QRgb> outlineInks()
{
    std::set<QRgb> inks;
    for (const InkRow& row : readInkTable()) {
        if (row.kind == "outline") {
            inks.insert(row.asDrawn.rgb());
        }
    }
    return inks;
}

bool usesAny(const QByteArray& svg, const std::set<QRgb>& inks)
{
    // Both sides are compared in upper case, since a drawing may write its hex digits either way.
    const QByteArray upper = svg.toUpper();
    return std::ranges::any_of(inks, [&](QRgb ink) {
        return upper.contains(QColor(ink).name(QColor::HexRgb).toUpper().toLatin1());
    });
}

QColor over(QRgb pixel, const QColor& background)
{
    const double alpha = qAlpha(pixel) / 255.0;
    const auto mix = [alpha](int ink, int back) {
        return static_cast<int>(alpha * ink + (1 - alpha) * back + 0.5);
    };
    return QColor(mix(qRed(pixel), background.red()), mix(qGreen(pixel), background.green()),
                  mix(qBlue(pixel), background.blue()));
}

// The contrast of the icon's strongest pixels against the background it is drawn on.
double strongest(const QImage& image, const QColor& background)
{
    std::vector<double> ratios;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels show only the background and would say nothing about the
            // icon.
            if (qAlpha(pixel) > 0) {
                ratios.push_back(contrast(over(pixel, background), background));
            }
        }
    }
    if (ratios.size() < strongestPixels) {
        // Too few visible pixels to judge; 1.0 lies below each least contrast the collection test
        // asks for, so a nearly empty icon fails there.
        return 1.0;
    }
    // Descending order puts the fourth highest ratio at index 3 without sorting the rest. For 9,
    // 8, 7.5, 7.2 and 2 the result is 7.2, meaning at least four pixels reach it.
    std::nth_element(ratios.begin(), ratios.begin() + strongestPixels - 1, ratios.end(),
                     std::greater<>());
    return ratios[strongestPixels - 1];
}

bool isGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Neighbouring channels may differ by one step to allow for rounding: 120, 121, 122
            // counts as grey and 120, 122, 122 does not. An image with no visible pixel counts as
            // grey too.
            if (qAlpha(pixel) > 0
                && (std::abs(qRed(pixel) - qGreen(pixel)) > 1
                    || std::abs(qGreen(pixel) - qBlue(pixel)) > 1)) {
                return false;
            }
        }
    }
    return true;
}

// At 32 px high; the status-bar drawings, 7.5 times as wide as high, would be slivers at 32 wide.
QImage shown(const QIcon& icon, QIcon::Mode mode)
{
    const QList<QSize> sizes = icon.availableSizes();
    QSize size(shownSize, shownSize);
    // Only wide icons get a wider box: a 120x16 drawing is asked for at 32 * 120 / 16 = 240 by 32.
    // Square and tall ones, and icons that report no size, keep the 32x32 box.
    if (!sizes.isEmpty() && sizes.front().width() > sizes.front().height()) {
        size.setWidth(shownSize * sizes.front().width() / sizes.front().height());
    }
    // The fixed ratio of 1.0 keeps the pixel size independent of the screen, and the common format
    // matters because images in different formats do not compare equal.
    return icon.pixmap(size, 1.0, mode, QIcon::Off)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// QIcon has no public accessor for its engine, but its stream operator writes the engine's key
// before the engine's own data, so reading back the first string is enough.
QString engineOf(const QIcon& icon)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << icon;
    QDataStream in(bytes);
    QString key;
    in >> key;
    return key;
}

class IconResourcesPalette : public testing::Test {
protected:
    void SetUp() override
    {
        IconResources::resetInstance();
        QApplication::setPalette(lightPalette());
    }
    void TearDown() override
    {
        IconResources::resetInstance();
        QApplication::setPalette(lightPalette());
    }
    // Fetched at each call, because resetInstance() may leave an earlier reference pointing at an
    // instance that is gone.
    static IconResources& service() { return IconResources::instance(); }
};

struct PaletteCase {
    const char* name;
    // A function, so that the palette is built when the test asks for it and not when the suite is
    // registered.
    QPalette (*palette)();
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise it would show
// the parameter as raw bytes.
void PrintTo(const PaletteCase& row, std::ostream* out)
{
    *out << row.name;
}

class IconResourcesPaletteRules : public IconResourcesPalette,
                                  public testing::WithParamInterface<PaletteCase> {};

// Every icon of the collection, as a palette-following host shows it: outline inks at 7:1 on
// the window, coloured inks at 3:1, Disabled weaker but there and without colour, Selected
// readable on the highlight; what keeps its colours is shown as drawn.
TEST_P(IconResourcesPaletteRules, EveryIconReadsInEveryMode)
{
    const QPalette palette = GetParam().palette();
    QApplication::setPalette(palette);
    const QColor window = palette.color(QPalette::Window);
    const QColor highlight = palette.color(QPalette::Highlight);
    const std::set<QRgb> outlines = outlineInks();
    const std::vector<std::string> names = collection();
    // The bound shrinks with the sampling: 1000 names when each line is taken, 1000 / 7 = 142 when
    // one in seven is.
    ASSERT_GT(names.size(), 1000u / sampleEvery);

    auto& icons = service();
    icons.setFollowPalette(true);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const QIcon icon = icons.getQIcon(name);
        const QImage normal = shown(icon, QIcon::Normal);
        const QImage disabled = shown(icon, QIcon::Disabled);
        const QImage selected = shown(icon, QIcon::Selected);
        ASSERT_FALSE(normal.isNull());

        const QByteArray svg = fileOf(name);
        // Bitmaps, and drawings with a colour outside the ink table, do not follow the palette and
        // take the branch that compares them with the file as drawn.
        const bool follows = isDrawing(name) && IconInkRecolourer::isRecolourable(svg);
        if (follows) {
            // A single outline ink raises the demand to 7, because the strongest pixels should
            // then come from the outline.
            const double least = usesAny(svg, outlines) ? 7.0 : 3.0;
            EXPECT_GE(strongest(normal, window), least) << "Normal on " << GetParam().name;
            EXPECT_GE(strongest(selected, highlight), 3.0) << "Selected on the highlight";
        } else {
            // The three images above are already rendered, so switching the mode here cannot alter
            // them. It has to be switched back before the next name, which is again expected to
            // follow.
            icons.setFollowPalette(false);
            const QImage asDrawn = shown(icons.getQIcon(name), QIcon::Normal);
            icons.setFollowPalette(true);
            EXPECT_EQ(normal, asDrawn) << "Normal as drawn";
            EXPECT_EQ(selected, asDrawn) << "Selected as drawn, not tinted";
        }
        EXPECT_TRUE(isGrey(disabled)) << "Disabled without colour";
        EXPECT_LT(strongest(disabled, window), strongest(normal, window)) << "Disabled weaker";
        if (follows) {
            // Asked only of icons that follow, since one kept as drawn may itself be faint on this
            // window.
            EXPECT_GE(strongest(disabled, window), 1.5) << "Disabled still there";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, IconResourcesPaletteRules,
                         testing::Values(PaletteCase{"light", lightPalette},
                                         PaletteCase{"dark", darkPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IconResourcesPalette, IconHandedOutBeforeASwitchDrawsForTheNewPalette)
{
    const std::string name = "/misc/Lock_16x16.svg";
    auto& icons = service();
    icons.setFollowPalette(true);
    const QIcon icon = icons.getQIcon(name);
    const Guid id = icons.getImageId(name);
    const QImage onLight = shown(icon, QIcon::Normal);

    QApplication::setPalette(darkPalette());
    // The same QIcon object is used again, so it has to choose its inks when it draws, not when it
    // is handed out.
    const QImage onDark = shown(icon, QIcon::Normal);
    EXPECT_NE(onDark, onLight);
    EXPECT_EQ(onDark, shown(icons.getQIcon(name), QIcon::Normal));
    EXPECT_EQ(icons.getImageId(name), id);

    // Painting goes the same way as asking for a pixmap.
    QImage painted(shownSize, shownSize, QImage::Format_ARGB32);
    // A new QImage has undefined contents, which would show through wherever the icon is
    // transparent.
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    icon.paint(&painter, painted.rect());
    painter.end();
    EXPECT_EQ(painted, onDark);

    QApplication::setPalette(lightPalette());
    // Going back must reproduce the first image exactly; a render left over from the dark palette
    // would show up here.
    EXPECT_EQ(shown(icon, QIcon::Normal), onLight);
    EXPECT_EQ(icons.getImageId(name), id);
}

// A table of drawings and bitmaps: odd canvases, a wide one, a PNG.
const char* const sampleNames[] = {"/misc/Lock_16x16.svg", "/misc/RightArrow_6x9.svg",
                                   "/misc/Drag_18x18.svg", "/misc/star.png"};

// The service's raster rule, as it was before the palette: the mode off must give exactly it.
QImage referenceRaster(const std::string& name)
{
    const QString path = QString::fromStdString(":" + name);
    if (!isDrawing(name)) {
        const QImage source(path);
        return source.scaled(QSize(160, 160), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    }
    QSvgRenderer renderer(path);
    const int width = renderer.defaultSize().width();
    // Smaller drawings are enlarged by whole factors until they reach at least 160: width 16 gives
    // 16 * 10 = 160, width 6 gives 6 * 27 = 162. Wider ones are fitted to 160. The side then
    // bounds both dimensions, so a 6x9 canvas becomes 108x162.
    const int side = 160.0f / width > 1.0f ? width * static_cast<int>(ceilf(160.0f / width)) : 160;
    QSize size = renderer.defaultSize();
    size.scale(QSize(side, side), Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(pixmap.rect()));
    painter.end();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(IconResourcesPalette, ModeOffIsTheFileAsDrawnWithQtsOwnEngine)
{
    auto& icons = service();
    EXPECT_FALSE(icons.followsPalette());
    // The second round loads the icons while following and then switches back, so anything kept
    // from that mode would show up as a difference from the reference.
    for (const bool followedFirst : {false, true}) {
        IconResources::resetInstance();
        auto& fresh = service();
        if (followedFirst) {
            fresh.setFollowPalette(true);
            for (const char* name : sampleNames) {
                // The result is dropped on purpose; the call is there to make the service load the
                // icon in following mode.
                fresh.getQIcon(name);
            }
            fresh.setFollowPalette(false);
        }
        for (const char* name : sampleNames) {
            SCOPED_TRACE(std::string(name) + (followedFirst ? " after following" : ""));
            const QIcon icon = fresh.getQIcon(name);
            const QImage reference = referenceRaster(name);
            // Exactly one size is expected, that of the reference, so the pixmap request below
            // involves no scaling.
            ASSERT_EQ(icon.availableSizes(), QList<QSize>{reference.size()});
            EXPECT_EQ(
                icon.pixmap(reference.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                reference);
            EXPECT_EQ(engineOf(icon), QLatin1String("QPixmapIconEngine"));
        }
    }
}

TEST_F(IconResourcesPalette, FollowingKeepsGuidsSizesAndTheName)
{
    auto& icons = service();
    for (const char* name : sampleNames) {
        SCOPED_TRACE(name);
        // Guid, sizes and ratio are read before following is switched on, so they serve as the
        // baseline for the values read afterwards.
        const Guid id = icons.getImageId(name);
        const QList<QSize> sizes = icons.getQIcon(name).availableSizes();
        const double ratio = icons.getAspectRatio(name);
        icons.setFollowPalette(true);
        const QIcon following = icons.getQIcon(name);
        EXPECT_EQ(icons.getImageId(name), id);
        EXPECT_EQ(following.availableSizes(), sizes);
        EXPECT_EQ(icons.getAspectRatio(name), ratio);
        EXPECT_EQ(engineOf(following), QLatin1String("IconPaletteEngine"));
        icons.setFollowPalette(false);
        EXPECT_EQ(icons.getImageId(name), id);
    }
    // A name first loaded while following gets one Guid too.
    icons.setFollowPalette(true);
    const Guid first = icons.getImageId("/misc/UnlockAll_16x16.svg");
    icons.setFollowPalette(false);
    EXPECT_EQ(icons.getImageId("/misc/UnlockAll_16x16.svg"), first);
    EXPECT_FALSE(icons.getTarnImageFromId(first, 16, 16, false) == nullptr);
}

QImage pixelsOf(const tarn::Image& image)
{
    std::vector<std::uint8_t> bytes;
    if (!image.implementation()->boPixelRawDataGet(bytes)) {
        return {};
    }
    // This QImage constructor only wraps the buffer, with rows of four bytes per pixel, so the
    // deep copy is needed before the vector is destroyed on return.
    return QImage(bytes.data(), image.iWidth(), image.iHeight(), image.iWidth() * 4,
                  QImage::Format_ARGB32)
        .copy();
}

TEST_F(IconResourcesPalette, ExportTakesThePaletteOfTheCall)
{
    const std::string name = "/misc/Lock_16x16.svg";
    auto& icons = service();
    // Exported through the cache with the mode off, so a later cached call that ignored the mode
    // would return this very image and fail the inequality below.
    const auto asDrawn = icons.getTarnImage(name, shownSize, shownSize, true);
    icons.setFollowPalette(true);
    for (const bool useCache : {true, false}) {
        SCOPED_TRACE(useCache ? "cached" : "uncached");
        // Light comes round a second time so that the last export runs after both palettes have
        // been used; a cache that ignored the palette would return the dark image.
        for (const auto palette : {lightPalette, darkPalette, lightPalette}) {
            QApplication::setPalette(palette());
            const auto image = icons.getTarnImage(name, shownSize, shownSize, useCache);
            ASSERT_TRUE(image);
            EXPECT_EQ(pixelsOf(*image), shown(icons.getQIcon(name), QIcon::Normal));
            EXPECT_NE(pixelsOf(*image), pixelsOf(*asDrawn));
        }
    }
    icons.setFollowPalette(false);
    // With the mode off again, the cached call must give the drawn colours, not the last
    // palette's.
    EXPECT_EQ(pixelsOf(*icons.getTarnImage(name, shownSize, shownSize, true)), pixelsOf(*asDrawn));
}

} // namespace
