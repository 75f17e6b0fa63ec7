// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "CheckSite.h"
#include "IconServiceTest.h"
#include "RowName.h"
#include "SourceFile.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace std::string_view_literals;
using tarn::Guid;
using tarn::platform::qt::IconResources;
using tarn::test::AssertRecorder;
using tarn::test::IconServiceTest;
using tarn::test::MarkedCriticalStyle;
using tarn::test::markOf;
using tarn::test::NamesSourceFile;
using tarn::test::StyleScope;

namespace {

// The plain spelling of the name. Tests derive variants from it, with a colon in front or a zero
// byte behind, and compare cache keys with it, so it has to stay in the form the icon cache
// stores: without a leading colon.
constexpr std::string_view square = "/service/drawing_16x16.svg";
// Relative to the source root. The file of a reported check is matched against it, and
// isLineOfCheck gets it together with TARN_SOURCE_DIR, so moving that source means changing this
// string.
constexpr std::string_view sourceFile = "Source/Platform/Qt/IconResources/IconResources.cpp";

// A loaded icon holds exactly one raster; its size is the icon's only available size.
QSize rasterSize(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    // No size or several sizes give the invalid QSize(), which is -1 by -1 and equals no expected
    // raster. An icon that gained a second pixmap thus fails the comparison instead of passing on
    // its first size.
    return sizes.size() == 1 ? sizes.front() : QSize();
}

// Identifies the pixmap data behind an icon. Copies of a QPixmap share their cacheKey while
// separately made pixmaps differ even with equal pixels, so equal keys prove sharing, not mere
// likeness. Asking for the icon's own size matters: another size would produce a scaled pixmap
// with a key of its own.
qint64 rasterKey(const QIcon& icon)
{
    return icon.pixmap(rasterSize(icon)).cacheKey();
}

// Each call paints a new pixmap, so two icons of the same colour still have different raster keys.
// A test that wants to recognise an icon later has to keep the one it passed in.
QIcon filledIcon(QColor colour)
{
    QPixmap pixmap(4, 4);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

struct RasterCase {
    const char* name;
    std::string_view iconName;
    // Worked rows of the tables below: width 18 gives a side of 9 * 18 = 162. 14x11 gives a side
    // of 168 and a height of 168 * 11 / 14 = 132. 6x9 gives a side of 162 and, limited by its
    // height, a width of 162 * 6 / 9 = 108. A width above 160 takes the side 160: 161x40 becomes
    // 160x39, because 40 * 160 / 161 = 39.75 loses its fraction.
    QSize raster;
};

class Raster : public IconServiceTest, public testing::WithParamInterface<RasterCase> {};

TEST_P(Raster, LoadsOnceIntoOnePixmapOfTheRuleSize)
{
    const auto& row = GetParam();
    // The identifier is asked for first, so this call does the loading and the icon request after
    // it has to find the entry.
    const Guid id = service().getImageId(row.iconName);
    // A name that fails to load would make getQIcon answer with the critical icon, and the size
    // checks below would then measure the wrong picture.
    ASSERT_FALSE(id.isNull());

    const QIcon icon = service().getQIcon(row.iconName);
    EXPECT_EQ(rasterSize(icon), row.raster);
    // A ratio of 2 would make a 160x160 raster count as 80x80 in layouts, although its pixel size
    // looked right.
    EXPECT_EQ(icon.pixmap(row.raster).devicePixelRatio(), 1.0);
    EXPECT_EQ(service().getImageId(row.iconName), id);
    // Three requests through two different calls have left a single entry.
    EXPECT_EQ(peer().iconCacheSize(), 1u);
}

// Drawings are fitted into a square whose side is the smallest multiple of the drawing's width
// not below 160, judged by the width alone; bitmaps are fitted into 160x160.
INSTANTIATE_TEST_SUITE_P(
    OwnResources, Raster,
    testing::Values(
        RasterCase{"w16_tenfold", "/service/drawing_16x16.svg", {160, 160}},
        RasterCase{"w20_eightfold", "/service/drawing_20x20.svg", {160, 160}},
        RasterCase{"w18_rounds_up_to_162", "/service/drawing_18x18.svg", {162, 162}},
        RasterCase{"w22_rounds_up_to_176", "/service/drawing_22x22.svg", {176, 176}},
        RasterCase{"w14_keeps_aspect", "/service/drawing_14x11.svg", {168, 132}},
        RasterCase{"w120_doubles", "/service/drawing_120x16.svg", {240, 32}},
        RasterCase{"w6_tall_fits_height", "/service/drawing_6x9.svg", {108, 162}},
        RasterCase{"w10_height_does_not_count", "/service/drawing_10x100.svg", {16, 160}},
        RasterCase{"w160_is_not_enlarged", "/service/drawing_160x160.svg", {160, 160}},
        RasterCase{"w161_is_reduced", "/service/drawing_161x40.svg", {160, 39}},
        RasterCase{"w200_is_reduced", "/service/drawing_200x100.svg", {160, 80}},
        RasterCase{"w1000_is_reduced", "/service/drawing_1000x1000.svg", {160, 160}},
        RasterCase{"w0_takes_the_square", "/service/drawing_0x0.svg", {160, 160}},
        RasterCase{"upper_case_suffix_draws", "/service/drawing_14x11.SVG", {168, 132}},
        RasterCase{"mixed_case_suffix_draws", "/service/drawing_14x11.Svg", {168, 132}},
        // scaled() fits the already fitted 160x125 once more, keeping the aspect: 159x125.
        RasterCase{"no_suffix_is_a_bitmap", "/service/drawing_14x11", {159, 125}},
        RasterCase{"bitmap_48x24_enlarged", "/service/bitmap_48x24.png", {160, 80}},
        RasterCase{"bitmap_96x96_enlarged", "/service/bitmap_96x96.png", {160, 160}},
        RasterCase{"bitmap_512x512_reduced", "/service/bitmap_512x512.png", {160, 160}}),
    tarn::test::RowName());

// The collection's drawings are drawn for the size in their names; its bitmaps are all square
// (PNGs of 512x512 and 96x96, an icon file of up to 256x256, a 32x32 cursor).
INSTANTIATE_TEST_SUITE_P(
    Collection, Raster,
    testing::Values(
        RasterCase{"lock_16", "/misc/Lock_16x16.svg", {160, 160}},
        RasterCase{"right_arrow_6x9", "/misc/RightArrow_6x9.svg", {108, 162}},
        RasterCase{"drag_18", "/misc/Drag_18x18.svg", {162, 162}},
        RasterCase{"move_poly_node_22", "/misc/MovePolyNode_22x22.svg", {176, 176}},
        RasterCase{"signed_in_status_bar", "/misc/WispSignedInStatusBar_Win_120x16.svg", {240, 32}},
        RasterCase{
            "signed_out_status_bar", "/misc/WispSignedOutStatusBar_Mac_120x16.svg", {240, 32}},
        RasterCase{"tracker_angle_14x11", "/TrackerDialog/Angle.svg", {168, 132}},
        RasterCase{"tracker_radius", "/TrackerDialog/Radius.svg", {160, 160}},
        RasterCase{"bookmark_white_png", "/misc/bookmark-white.png", {160, 160}},
        RasterCase{"bookmark_plus_png", "/misc/bookmark_plus.png", {160, 160}},
        RasterCase{
            "clear_view_selections_png_enlarged", "/misc/clear-view-selections.png", {160, 160}},
        RasterCase{"database_png", "/misc/database.png", {160, 160}},
        RasterCase{"maximize_png", "/misc/maximize.png", {160, 160}},
        RasterCase{"new_document_png", "/misc/new_document.png", {160, 160}},
        RasterCase{"push_pin_png", "/misc/push-pin.png", {160, 160}},
        RasterCase{"star_png_reduced", "/misc/star.png", {160, 160}},
        RasterCase{"windows_icon_file_is_a_bitmap", "/misc/TARN.ICO", {160, 160}},
        RasterCase{"cursor_file_is_a_bitmap", "/misc/CURS_ORB.CUR", {160, 160}},
        RasterCase{"colon_in_front", ":/misc/Lock_16x16.svg", {160, 160}},
        RasterCase{"double_slash", "/misc//Lock_16x16.svg", {160, 160}},
        RasterCase{"dot_segment", "/misc/./Lock_16x16.svg", {160, 160}}),
    tarn::test::RowName());

struct FailureCase {
    const char* name;
    std::string_view iconName;
};

class Failure : public IconServiceTest, public testing::WithParamInterface<FailureCase> {};

// Runs each bad name under two styles in turn. The second round proves that the critical icon is
// fetched from the current style: had the red one been cached under the name, blue would not
// appear.
TEST_P(Failure, GivesTheCriticalIconOfTheMomentAndLeavesNoTrace)
{
    const auto& row = GetParam();
    // Lives across both rounds, so a check that fires in either of them is seen at the end: a bad
    // name is an ordinary answer, not a programming error.
    const AssertRecorder recorder;
    for (const QColor mark : {QColor(Qt::red), QColor(Qt::blue)}) {
        const StyleScope style(new MarkedCriticalStyle(mark));
        SCOPED_TRACE(mark.name().toStdString());
        EXPECT_EQ(markOf(service().getQIcon(row.iconName)), mark);
        // getQIcon substitutes an icon but getImageId does not: the null identifier is how a
        // caller can tell that the name did not load.
        EXPECT_TRUE(service().getImageId(row.iconName).isNull());
        // The counts are read after both calls, so neither may leave an entry, not even one that
        // maps the name to a null identifier.
        EXPECT_EQ(peer().iconCacheSize(), 0u);
        EXPECT_EQ(peer().nameToIdSize(), 0u);
        EXPECT_EQ(peer().idToNameSize(), 0u);
    }
    EXPECT_TRUE(recorder.records().empty());
}

// Dropping one colon from "::/service/..." leaves a name that still starts with one, which does
// not load. The 1x2000 drawing gets a side of 160 and a width of 160 / 2000, which truncates to 0;
// the 2000x1 bitmap loses its height in the same way. The name with a zero byte needs its sv
// suffix: without it the view would end at that byte and name the valid 16x16 drawing.
INSTANTIATE_TEST_SUITE_P(
    Names, Failure,
    testing::Values(FailureCase{"empty", ""}, FailureCase{"colon", ":"},
                    FailureCase{"two_colons", "::"},
                    FailureCase{"only_one_colon_is_dropped", "::/service/drawing_16x16.svg"},
                    FailureCase{"missing_file", "/service/missing.svg"},
                    FailureCase{"directory", "/service"},
                    FailureCase{"broken_drawing", "/service/broken.svg"},
                    FailureCase{"broken_bitmap", "/service/broken.png"},
                    FailureCase{"bitmap_under_a_drawing_suffix", "/service/bitmap_named.svg"},
                    FailureCase{"drawing_thinner_than_a_pixel", "/service/drawing_1x2000.svg"},
                    FailureCase{"bitmap_thinner_than_a_pixel", "/service/bitmap_2000x1.png"},
                    FailureCase{"nul_inside", "/service/drawing_16x16.svg\0.svg"sv},
                    FailureCase{"collection_directory", "/misc"},
                    FailureCase{"collection_name_with_two_colons", "::/misc/Lock_16x16.svg"},
                    FailureCase{"collection_name_in_other_case", "/misc/lock_16x16.svg"}),
    tarn::test::RowName());

TEST_F(IconServiceTest, OneLeadingColonReachesTheSameEntryEitherWayRound)
{
    // The views in the orders below point into this string, so it has to outlive the loop.
    const std::string colonSquare = ":" + std::string(square);
    const std::vector<std::vector<std::string_view>> orders = {{square, colonSquare},
                                                               {colonSquare, square}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order.front()));
        // Starts the round with empty caches. Without it the second order would merely hit the
        // entry left by the first, and would say nothing about loading through the other spelling.
        IconResources::resetInstance();
        const Guid first = service().getImageId(order[0]);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(service().getImageId(order[1]), first);
        EXPECT_EQ(peer().iconCacheSize(), 1u);
        // The stored key has no colon even when the colon spelling came first, so the order of
        // requests cannot show in the cache.
        EXPECT_EQ(peer().nameToId().begin()->first, square);
        EXPECT_EQ(peer().idToNameSize(), 1u);
    }
}

// Only the leading colon is normalised. Spellings with a doubled slash, a dot segment or no
// leading slash do open the same file, but each gets its own raster and identifier.
TEST_F(IconServiceTest, NamesOfOneFileAreEntriesOfTheirOwn)
{
    const std::vector<std::string_view> spellings = {
        square, "/service//drawing_16x16.svg", "/service/./drawing_16x16.svg",
        "//service/drawing_16x16.svg", "service/drawing_16x16.svg"};
    std::set<Guid> ids;
    for (const auto spelling : spellings) {
        SCOPED_TRACE(std::string(spelling));
        // Stops when a spelling does not resolve, since two null identifiers would collapse in the
        // set and blur the count.
        ASSERT_TRUE(service().existsIcon(spelling));
        const Guid id = service().getImageId(spelling);
        EXPECT_FALSE(id.isNull());
        // The set drops duplicates, so its final size equals the number of spellings only if no
        // two of them shared an identifier.
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), spellings.size());
    EXPECT_EQ(peer().iconCacheSize(), spellings.size());
}

TEST_F(IconServiceTest, HitSharesThePixmapAndResetIssuesANewIdentifier)
{
    const auto first = peer().loadIcon(square);
    ASSERT_FALSE(first.id.isNull());
    const auto second = peer().loadIcon(square);
    EXPECT_EQ(second.id, first.id);
    // Equal keys show that the hit returned the same pixmap data; a second rendering with
    // identical pixels would differ here.
    EXPECT_EQ(rasterKey(second.icon), rasterKey(first.icon));
    EXPECT_EQ(peer().iconCacheSize(), 1u);
    EXPECT_EQ(peer().idToNameSize(), 1u);
    EXPECT_EQ(peer().nameToIdSize(), 1u);
    // The two maps have to mirror each other: identifier to name serves exports by identifier,
    // name to identifier serves repeated loads.
    EXPECT_EQ(peer().idToName().at(first.id), square);
    EXPECT_EQ(peer().nameToId().at(std::string(square)), first.id);

    IconResources::resetInstance();
    const Guid afterReset = service().getImageId(square);
    EXPECT_FALSE(afterReset.isNull());
    // An identifier is not a function of the name. One kept from before a reset has no meaning for
    // the new service.
    EXPECT_NE(afterReset, first.id);
}

TEST_F(IconServiceTest, NameIsKeyedWithAllItsCharacters)
{
    const Guid loaded = service().getImageId(square);
    ASSERT_FALSE(loaded.isNull());
    // The name is 26 bytes long and this one 27. Code that went through a C string would cut it
    // back to 26, hit the loaded entry and return its identifier.
    const std::string withNul = std::string(square) + '\0';
    EXPECT_TRUE(service().getImageId(withNul).isNull());

    const AssertRecorder recorder;
    // With sv the name has four characters. Without it the literal would shrink to "/a", the next
    // add would be a duplicate, and the recorder would hold a report.
    const Guid nulInside = peer().addToCache("/a\0b"sv, filledIcon(Qt::red));
    const Guid prefix = peer().addToCache("/a", filledIcon(Qt::blue));
    EXPECT_NE(nulInside, prefix);
    EXPECT_EQ(peer().getFromCache("/a\0b"sv)->id, nulInside);
    EXPECT_EQ(peer().getFromCache("/a")->id, prefix);
    // The loaded drawing and the two added icons; the failed lookup of the longer name has added
    // nothing.
    EXPECT_EQ(peer().iconCacheSize(), 3u);
    EXPECT_TRUE(recorder.records().empty());
}

// Pins the order in which the caches iterate. It is plain unsigned byte order: a locale order or
// one that ignores case would mix or merge "/a" and "/A".
TEST_F(IconServiceTest, NamesOrderByteByByte)
{
    // Inserted out of order on purpose, so that an insertion-ordered container would fail.
    const std::vector<std::string> added = {"/b", "/\xc3\xa4", "/B",     "/a",
                                            "/~", "/A",        "/a\x80", "/a~"};
    std::set<Guid> ids;
    for (const auto& name : added) {
        ids.insert(peer().addToCache(name, filledIcon(Qt::red)));
    }
    EXPECT_EQ(ids.size(), added.size());

    // The second bytes run 0x41, 0x42, 0x61, 0x62, 0x7e, 0xc3. Among the names starting with "/a",
    // the shorter one comes first, then 0x7e, then 0x80; comparing bytes as signed values would
    // put 0x80, then -128, ahead of the tilde.
    const std::vector<std::string> byteOrder = {"/A",     "/B", "/a", "/a~",
                                                "/a\x80", "/b", "/~", "/\xc3\xa4"};
    std::vector<std::string> iconKeys;
    // The keys are taken in the container's own order and not sorted here, since that order is
    // what is under test.
    for (const auto& [name, icon] : peer().iconCache()) {
        iconKeys.push_back(name);
    }
    std::vector<std::string> idKeys;
    for (const auto& [name, id] : peer().nameToId()) {
        idKeys.push_back(name);
        EXPECT_EQ(peer().idToName().at(id), name);
    }
    EXPECT_EQ(iconKeys, byteOrder);
    EXPECT_EQ(idKeys, byteOrder);
}

TEST_F(IconServiceTest, EmptyNameSkipsTheCacheButColonOnlyDoesNot)
{
    // An icon without an identifier: any lookup of "" that reaches the cache reports.
    peer().iconCache().emplace("", filledIcon(Qt::green));
    const AssertRecorder recorder;

    // Nothing is returned although an icon is planted under "", so the empty name was turned away
    // before the lookup.
    EXPECT_TRUE(peer().loadIcon("").icon.isNull());
    EXPECT_TRUE(recorder.records().empty());

    // Dropping the colon leaves "", but the check for an empty name has already passed by then.
    // The lookup finds the planted icon, which has no identifier: hence an icon, a null identifier
    // and one report.
    const auto colon = peer().loadIcon(":");
    EXPECT_FALSE(colon.icon.isNull());
    EXPECT_TRUE(colon.id.isNull());
    EXPECT_EQ(recorder.records().size(), 1u);
}

struct CheckSwitch {
    const char* name;
    bool enabled;
    // The number of reports expected: 1 with checks enabled, 0 with them disabled. The rest of the
    // test body is the same for both rows, which shows that a failed check only reports and does
    // not change the result.
    std::size_t reports;
};

class DuplicateAdd : public IconServiceTest, public testing::WithParamInterface<CheckSwitch> {};

TEST_P(DuplicateAdd, KeepsTheFirstIconAndIdentifierAndMapsTheSecondIdentifierToo)
{
    const auto& row = GetParam();
    const AssertRecorder recorder(row.enabled);
    // Kept in a variable so that its raster key can be compared after the second add.
    const QIcon firstIcon = filledIcon(Qt::red);
    const Guid first = peer().addToCache(square, firstIcon);
    const Guid second = peer().addToCache(square, filledIcon(Qt::blue));

    // Has to stop the test on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(recorder.records().size(), row.reports);
    if (row.reports == 1) {
        const auto& report = recorder.records().front();
        EXPECT_EQ(report.kind, 0);
        EXPECT_EQ(report.function, "tarn::platform::qt::IconResources::addToCache");
        EXPECT_EQ(report.message, "Image has already been added to cache.");
        EXPECT_THAT(report.file, NamesSourceFile(sourceFile));
        // The line is checked through the source tree, so no line number has to be kept up to date
        // here.
        EXPECT_TRUE(
            tarn::test::isLineOfCheck(TARN_SOURCE_DIR, sourceFile, report.function, report.line))
            << "line " << report.line;
    }
    EXPECT_FALSE(second.isNull());
    // The rejected add still issues a fresh identifier. It resolves to the name, so a caller
    // holding it can use it, but it leads to the first icon.
    EXPECT_NE(second, first);
    EXPECT_EQ(peer().iconCacheSize(), 1u);
    EXPECT_EQ(rasterKey(peer().iconCache().at(std::string(square))), rasterKey(firstIcon));
    // Two identifiers now point at one name while the name points back at the first alone, so the
    // maps are no longer exact inverses after a duplicate add.
    EXPECT_EQ(peer().idToNameSize(), 2u);
    EXPECT_EQ(peer().idToName().at(first), square);
    EXPECT_EQ(peer().idToName().at(second), square);
    EXPECT_EQ(peer().nameToId().at(std::string(square)), first);

    const auto found = peer().getFromCache(square);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, first);
    EXPECT_EQ(rasterKey(found->icon), rasterKey(firstIcon));
}

class OutOfSync : public IconServiceTest, public testing::WithParamInterface<CheckSwitch> {};

TEST_P(OutOfSync, IconWithoutIdentifierIsServedWithTheZeroGuid)
{
    const auto& row = GetParam();
    const QIcon planted = filledIcon(Qt::green);
    // Written straight into the icon cache, past addToCache, because that call would have
    // registered an identifier as well.
    peer().iconCache().emplace(std::string(square), planted);
    const AssertRecorder recorder(row.enabled);

    const auto found = peer().getFromCache(square);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->id.isNull());
    // The icon is still usable: the lost identifier costs the caller its identifier, not the
    // picture.
    EXPECT_EQ(rasterKey(found->icon), rasterKey(planted));

    ASSERT_EQ(recorder.records().size(), row.reports);
    if (row.reports == 1) {
        const auto& report = recorder.records().front();
        EXPECT_EQ(report.kind, 0);
        EXPECT_EQ(report.function, "tarn::platform::qt::IconResources::getFromCache");
        EXPECT_EQ(report.message, "Image name -> Guid map out of sync: Guid not found.");
        EXPECT_THAT(report.file, NamesSourceFile(sourceFile));
        EXPECT_TRUE(
            tarn::test::isLineOfCheck(TARN_SOURCE_DIR, sourceFile, report.function, report.line))
            << "line " << report.line;
    }
    // The load never adds what the cache already holds, so the state stays as it is.
    EXPECT_TRUE(service().getImageId(square).isNull());
    // The failed lookup does not repair the gap, so a later request for this name meets the same
    // state.
    EXPECT_EQ(peer().nameToIdSize(), 0u);
}

const auto checkSwitches = testing::Values(CheckSwitch{"checks_enabled", true, 1},
                                           CheckSwitch{"checks_disabled", false, 0});
INSTANTIATE_TEST_SUITE_P(Checks, DuplicateAdd, checkSwitches, tarn::test::RowName());
INSTANTIATE_TEST_SUITE_P(Checks, OutOfSync, checkSwitches, tarn::test::RowName());

// A plain miss has to be told apart from an icon without an identifier: it gives no value and is
// silent, even with checks on.
TEST_F(IconServiceTest, MissOfTheCacheReportsNothing)
{
    const AssertRecorder recorder;
    EXPECT_FALSE(peer().getFromCache(square).has_value());
    EXPECT_TRUE(recorder.records().empty());
}

// The cached raster is a copy made after painting; it must hold what was painted. The fixture's
// edges fall on whole pixels at 160x160: a red left half and a blue right half, both opaque.
TEST_F(IconServiceTest, CachedDrawingHoldsThePaintedPixels)
{
    const QIcon icon = service().getQIcon("/service/halves_16x16.svg");
    ASSERT_EQ(rasterSize(icon), QSize(160, 160));
    // Images in different formats compare as unequal, so both sides are brought to ARGB32 first.
    const QImage raster =
        icon.pixmap(QSize(160, 160)).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage expected(160, 160, QImage::Format_ARGB32);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
            // Column 79 is the last red one and column 80 the first blue one; a raster shifted or
            // smoothed by a single pixel fails.
            expected.setPixel(x, y, x < 80 ? 0xffff0000u : 0xff0000ffu);
        }
    }
    EXPECT_EQ(raster, expected);
}

// Bitmaps are read past QPixmap's file cache; the raster must still be what QPixmap(path) gives.
TEST_F(IconServiceTest, CachedBitmapsHoldWhatQPixmapReads)
{
    for (const char* name : {"/service/bitmap_48x24.png", "/misc/database.png", "/misc/star.png",
                             "/misc/TARN.ICO", "/misc/CURS_ORB.CUR"}) {
        SCOPED_TRACE(name);
        // QPixmap needs the colon to look in the resources, while the service takes the bare name.
        const QPixmap source(QLatin1Char(':') + QLatin1String(name), nullptr, Qt::AutoColor);
        ASSERT_FALSE(source.isNull());
        // Fits twice, here and again inside scaled(), as the service does for bitmaps. The second
        // fit can take off a pixel when the first has truncated; for 48x24 both give 160x80.
        const QSize size = source.size().scaled(QSize(160, 160), Qt::KeepAspectRatio);
        const QImage expected =
            source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();

        const QIcon icon = service().getQIcon(name);
        ASSERT_EQ(rasterSize(icon), expected.size());
        // Compared without converting, so the pixel format has to match as well as the pixels.
        EXPECT_EQ(icon.pixmap(expected.size()).toImage(), expected);
    }
}

TEST_F(IconServiceTest, TypicalRequestLoadsOnceAndExportsThroughTheIdentifier)
{
    constexpr std::string_view lock = "/misc/Lock_16x16.svg";
    const QIcon icon = service().getQIcon(lock);
    const Guid id = service().getImageId(lock);
    ASSERT_FALSE(id.isNull());
    // Asking for the identifier in between has not reloaded the icon.
    EXPECT_EQ(rasterKey(service().getQIcon(lock)), rasterKey(icon));

    const auto image = service().getTarnImageFromId(id, 32, 32, true);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->iWidth(), 32);
    EXPECT_EQ(image->iHeight(), 32);
    // One raster and one exported image: the icon and image caches are separate and are filled by
    // different calls.
    EXPECT_EQ(peer().iconCacheSize(), 1u);
    EXPECT_EQ(peer().imageCacheSize(), 1u);
}

} // namespace
