// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "IconServiceTest.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QIconEngine>
#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

using tarn::Guid;
using tarn::Image;
using tarn::ImageInterface;
using tarn::platform::qt::IconResources;
using tarn::test::AssertRecorder;
using tarn::test::IconServiceTest;
using tarn::test::StyleScope;

namespace {

// Every pixel #ff8000 at half alpha, on a 160x160 raster.
constexpr std::string_view halfOrange = "/service/half_orange_16x16.svg";
// Not square, so swapped sides show up. Its raster of 168x132 has the same proportions as the
// 28x22 exports made from it.
constexpr std::string_view circle = "/service/drawing_14x11.svg";
// A name that cacheRecordingIcon puts into the icon cache, so that a request for it meets the
// recording engine instead of loading a file.
constexpr std::string_view recordedName = "/recorded";

// An image without an implementation gives an empty vector. Compare sizes or check the image
// first, because two empty results are equal.
std::vector<std::uint8_t> bytesOf(const Image& image)
{
    std::vector<std::uint8_t> bytes;
    if (image.implementation()) {
        image.implementation()->boPixelRawDataGet(bytes);
    }
    return bytes;
}

// The pixel at (x, y) as 0xAARRGGBB, read from the bytes in the machine's order.
std::uint32_t pixelAt(const std::vector<std::uint8_t>& bytes, int width, int x, int y)
{
    std::uint32_t pixel = 0;
    // Copies the four bytes rather than casting the pointer, which keeps clear of alignment and
    // aliasing rules. For width 32 the pixel (10, 20) starts at (20 * 32 + 10) * 4 = 2600. Nothing
    // is bounds-checked here: the caller has to know that the vector covers the image.
    std::memcpy(&pixel, bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4, 4);
    return pixel;
}

// Qt's own conversion of a pixmap, for comparing exported bytes with.
std::vector<std::uint8_t> argbBytesOf(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // Rows of a 32-bit image carry no padding, so the range is exactly width * height * 4 bytes.
    // It is copied into the vector before the image goes away.
    return {image.constBits(), image.constBits() + image.sizeInBytes()};
}

// An icon that records what it is asked and answers with sizes and a pixmap it is given.
class RecordingEngine : public QIconEngine {
public:
    struct Request {
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // Keeps a reference to the request list, which therefore has to outlive every use of the icon.
    RecordingEngine(std::vector<Request>& requests, QList<QSize> sizes, QPixmap answer)
        : m_requests(requests)
        , m_sizes(std::move(sizes))
        , m_answer(std::move(answer))
    {
    }
    // Must be defined because QIconEngine declares it pure virtual; nothing is drawn or logged.
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    // The copy refers to the same request list, so an icon that detaches onto a clone goes on
    // logging to the test.
    QIconEngine* clone() const override { return new RecordingEngine(*this); }
    // Returns the given pixmap whatever size is asked for. A null one plays an icon that has
    // nothing to show.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        m_requests.push_back({size, mode, state});
        return m_answer;
    }
    // Passed on unchecked, which lets the ratio tests offer zero and negative sizes that a real
    // pixmap could not have.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }

private:
    std::vector<Request>& m_requests;
    QList<QSize> m_sizes;
    QPixmap m_answer;
};

// Bitmap allocations that fake images may still make. When none is left they fail: refused, or
// with std::bad_alloc as operator new would.
struct AllocationBudget {
    int left = 0;
    bool throws = false;

    // With left = 1 the first call succeeds and the next fails. A failure does not change the
    // count, so once used up the budget keeps failing.
    bool take()
    {
        if (left > 0) {
            --left;
            return true;
        }
        if (throws) {
            throw std::bad_alloc();
        }
        return false;
    }
};

// An implementation object that can refuse the bitmap or the pixels, and whose bitmaps and
// copies draw on a budget when it is given one.
class FakeImage : public ImageInterface {
public:
    // The budget is borrowed, and null means unlimited. Copies carry the same pointer, so an image
    // and its copies spend from one count.
    FakeImage(bool acceptsBitmap, bool acceptsPixels, AllocationBudget* budget = nullptr)
        : m_acceptsBitmap(acceptsBitmap)
        , m_acceptsPixels(acceptsPixels)
        , m_budget(budget)
    {
    }
    bool boCreateBitmap(int width, int height) override
    {
        // Refusal is tested first, so an image that rejects bitmaps uses up none of the budget. On
        // failure the size stays 0x0.
        if (!m_acceptsBitmap || !allocate()) {
            return false;
        }
        m_width = width;
        m_height = height;
        return true;
    }
    int iWidth() const override { return m_width; }
    int iHeight() const override { return m_height; }
    bool boPixelRawDataSet(std::vector<std::uint8_t>& pixels) override
    {
        // A refusal leaves the earlier pixels in place, here none, while the bitmap size already
        // set remains valid.
        if (m_acceptsPixels) {
            m_pixels = pixels;
        }
        return m_acceptsPixels;
    }
    // Ignores the rectangle and copies the whole object. It spends one allocation, as creating a
    // bitmap does, which is how the budget rows can aim a failure at a particular copy.
    std::unique_ptr<ImageInterface> pCopy(int, int, int, int, bool) const override
    {
        if (!allocate()) {
            return {};
        }
        return std::make_unique<FakeImage>(*this);
    }
    bool boPixelRawDataGet(std::vector<std::uint8_t>& pixels) const override
    {
        pixels = m_pixels;
        return true;
    }

private:
    // Can be const, and so be called from pCopy, because what changes is the budget pointed to and
    // not the image.
    bool allocate() const { return m_budget == nullptr || m_budget->take(); }

    bool m_acceptsBitmap;
    bool m_acceptsPixels;
    AllocationBudget* m_budget;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

// Makes Image() use another implementation object for one scope.
class FactoryScope {
public:
    // setDefaultInterfaceFactory hands back the factory it replaces, and keeping that is all it
    // takes to undo the change.
    explicit FactoryScope(Image::InterfaceFactory factory)
        : m_previous(Image::setDefaultInterfaceFactory(std::move(factory)))
    {
    }
    // Also runs when a failed ASSERT leaves the test early, so the fake factory cannot leak into
    // the next test. Nested scopes have to end in reverse order, as locals do.
    ~FactoryScope() { Image::setDefaultInterfaceFactory(m_previous); }
    // A copy would restore the previous factory a second time, perhaps while another scope is
    // still active.
    FactoryScope(const FactoryScope&) = delete;
    FactoryScope& operator=(const FactoryScope&) = delete;

private:
    Image::InterfaceFactory m_previous;
};

class NullCriticalStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // Only the critical icon is replaced by a null one; other icons still come from the base
        // style.
        return which == SP_MessageBoxCritical ? QIcon()
                                              : QProxyStyle::standardIcon(which, option, widget);
    }
};

class Export : public IconServiceTest {
protected:
    // Caches an icon under recordedName that logs every pixmap request into `requests`.
    void cacheRecordingIcon(QList<QSize> sizes, QPixmap answer = QPixmap())
    {
        // The QIcon takes ownership of the engine. Adding it to the cache makes later requests for
        // the name a hit.
        peer().addToCache(recordedName, QIcon(new RecordingEngine(requests, std::move(sizes),
                                                                  std::move(answer))));
    }

    // The cached engine writes here through a reference, so the icon must not be asked for a
    // pixmap once the test object is gone.
    std::vector<RecordingEngine::Request> requests;
};

struct PaddingCase {
    const char* name;
    QSize request;
    // The area covered from the top left corner; everything outside it has to be transparent.
    QSize icon;
};

class Padding : public Export, public testing::WithParamInterface<PaddingCase> {};

TEST_P(Padding, IconSitsTopLeftOnATransparentCanvas)
{
    const auto& row = GetParam();
    const auto image =
        service().getTarnImage(halfOrange, row.request.width(), row.request.height(), false);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->iWidth(), row.request.width());
    ASSERT_EQ(image->iHeight(), row.request.height());
    const auto bytes = bytesOf(*image);
    // Has to stop the test on a mismatch, since the loop below reads pixels without a bounds
    // check.
    ASSERT_EQ(bytes.size(),
              static_cast<std::size_t>(row.request.width()) * row.request.height() * 4);

    for (int y = 0; y < row.request.height(); ++y) {
        for (int x = 0; x < row.request.width(); ++x) {
            const std::uint32_t alpha = pixelAt(bytes, row.request.width(), x, y) >> 24;
            if (x < row.icon.width() && y < row.icon.height()) {
                // Inside, the alpha may be off by two for rounding; outside, it has to be exactly
                // zero. ASSERT ends the test at the first wrong pixel instead of reporting
                // thousands.
                ASSERT_NEAR(alpha, 128u, 2u) << x << "," << y;
            } else {
                ASSERT_EQ(alpha, 0u) << x << "," << y;
            }
        }
    }
}

// A square icon asked for 32x16 fits as 16x16, leaving columns 16 to 31 empty. At 256x256 the icon
// stays at its 160x160 raster and the remainder is padding, so enlarging never blurs it.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Padding,
    testing::Values(PaddingCase{"square_below_the_raster", {32, 32}, {32, 32}},
                    PaddingCase{"one_pixel", {1, 1}, {1, 1}},
                    PaddingCase{"the_raster_itself", {160, 160}, {160, 160}},
                    PaddingCase{"wide_leaves_the_right_half", {32, 16}, {16, 16}},
                    PaddingCase{"tall_leaves_the_bottom_half", {16, 32}, {16, 16}},
                    PaddingCase{"larger_than_the_raster_is_not_enlarged", {256, 256}, {160, 160}}),
    tarn::test::RowName());

TEST_F(Export, BytesAreUnpremultipliedArgbInMachineOrder)
{
    const auto image = service().getTarnImage(halfOrange, 32, 32, false);
    ASSERT_TRUE(image);
    // Expected near 0x80ff8000. The channels are taken from the integer by shifting, so the test
    // holds for either byte order.
    const std::uint32_t pixel = pixelAt(bytesOf(*image), 32, 10, 20);
    EXPECT_NEAR(pixel >> 24, 0x80u, 2u);
    EXPECT_EQ((pixel >> 16) & 0xff, 0xffu); // premultiplied, red would be about 0x80
    // Premultiplied, green would be about 0x40, so this channel tells the two forms apart as well.
    EXPECT_NEAR((pixel >> 8) & 0xff, 0x80u, 2u);
    EXPECT_EQ(pixel & 0xff, 0u);
}

TEST_F(Export, BytesAreTheIconPixmapRowByRow)
{
    // 28x22 keeps the drawing's aspect, so the icon's pixmap is the whole image.
    const auto image = service().getTarnImage(circle, 28, 22, false);
    ASSERT_TRUE(image);
    // The ratio of 1.0 is given explicitly, so the pixmap does not grow with the ratio of the
    // screen.
    const QPixmap pixmap = service().getQIcon(circle).pixmap(QSize(28, 22), 1.0);
    ASSERT_EQ(pixmap.size(), QSize(28, 22));
    EXPECT_EQ(bytesOf(*image), argbBytesOf(pixmap));
}

TEST_F(Export, AsksTheIconForTheRequestedSizeNormalAndOff)
{
    // Smaller than the 32x16 asked for, so the exported size can be seen to come from the request
    // and not from the pixmap.
    QPixmap small(16, 16);
    small.fill(Qt::red);
    cacheRecordingIcon({{160, 160}}, small);

    const auto image = service().getTarnImage(recordedName, 32, 16, false);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->iWidth(), 32);
    EXPECT_EQ(image->iHeight(), 16);
    // Exactly one request: the export does not probe the icon first. This also guards the indexing
    // below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].size, QSize(32, 16));
    EXPECT_EQ(requests[0].mode, QIcon::Normal);
    EXPECT_EQ(requests[0].state, QIcon::Off);
}

struct RefusalCase {
    const char* name;
    int width;
    int height;
    // Whether the size passes the range check. The export is empty in either case, so the request
    // log is what tells the rows apart.
    bool reachesTheIcon;
};

class Refusal : public Export, public testing::WithParamInterface<RefusalCase> {};

// The recording icon answers every request with a null pixmap, so a size that passes the
// refusal costs nothing either; what counts is whether the icon was asked at all.
TEST_P(Refusal, SizesOutsideTheBitmapRangeNeverReachTheIcon)
{
    const auto& row = GetParam();
    cacheRecordingIcon({{160, 160}});
    // The range check has to come before both paths, with and without the image cache.
    for (const bool useCache : {false, true}) {
        SCOPED_TRACE(useCache);
        // The list is shared by both rounds, so requests of the first would be counted again in
        // the second.
        requests.clear();
        EXPECT_FALSE(service().getTarnImage(recordedName, row.width, row.height, useCache));
        if (row.reachesTheIcon) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].size, QSize(row.width, row.height));
        } else {
            // Stop here if the refusal is broken: the real icon would be padded at that size.
            ASSERT_TRUE(requests.empty());
            EXPECT_FALSE(service().getTarnImage(halfOrange, row.width, row.height, useCache));
        }
        EXPECT_EQ(peer().imageCacheSize(), 0u);
    }
}

// The limit of 536870911 pixels is INT_MAX / 4, the most that four bytes each leave within an int.
// 23170 squared is 536848900 and passes; 23171 squared is 536895241 and does not. The sides need a
// test of their own: -32 * -32 is a harmless-looking 1024. The product needs more than 32 bits, as
// 46341 squared already exceeds INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Refusal,
    testing::Values(RefusalCase{"zero", 0, 0, false}, RefusalCase{"zero_width", 0, 32, false},
                    RefusalCase{"zero_height", 32, 0, false},
                    RefusalCase{"negative_width", -1, 32, false},
                    RefusalCase{"negative_height", 32, -1, false},
                    RefusalCase{"both_negative", -32, -32, false},
                    RefusalCase{"both_most_negative", INT_MIN, INT_MIN, false},
                    RefusalCase{"most_negative_and_most_positive", INT_MIN, INT_MAX, false},
                    RefusalCase{"square_one_past_the_limit", 23171, 23171, false},
                    RefusalCase{"square_just_within_the_limit", 23170, 23170, true},
                    RefusalCase{"pixels_one_past_the_limit", 536870912, 1, false},
                    RefusalCase{"pixels_at_the_limit", 536870911, 1, true},
                    RefusalCase{"column_at_the_limit", 1, 536870911, true},
                    RefusalCase{"int_max_by_two", INT_MAX, 2, false},
                    RefusalCase{"int_max_squared", INT_MAX, INT_MAX, false},
                    RefusalCase{"square_overflowing_int", 46341, 46341, false}),
    tarn::test::RowName());

TEST_F(Export, RequestThinnerThanTheIconsProportionsGivesNothing)
{
    // The 240x32 raster fitted into a width of 3 keeps no row at all, so the icon has no pixmap.
    EXPECT_FALSE(service().getTarnImage("/service/drawing_120x16.svg", 3, 870, true));
    EXPECT_EQ(peer().imageCacheSize(), 0u);
    // The counterpart that works: at a width of 8 the height is 8 * 32 / 240, just above 1, so one
    // row remains. At 3 it is 0.4 and truncates to nothing.
    EXPECT_TRUE(service().getTarnImage("/service/drawing_120x16.svg", 8, 870, true));
}

TEST_F(Export, CachedImagesAreCopiesIndependentOfEachOtherAndOfTheCache)
{
    const auto first = service().getTarnImage(halfOrange, 32, 32, true);
    const auto second = service().getTarnImage(halfOrange, 32, 32, true);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    ASSERT_EQ(peer().imageCacheSize(), 1u);
    // Points at the entry itself and not at a copy, so the checks below can compare the cache's
    // own implementation object.
    const Image* stored = peer().cachedImage(halfOrange, 32, 32);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(first->implementation(), second->implementation());
    EXPECT_NE(first->implementation(), stored->implementation());
    const auto pixels = bytesOf(*stored);
    EXPECT_EQ(bytesOf(*first), pixels);
    EXPECT_EQ(bytesOf(*second), pixels);

    // Wiping the first image is what exposes shared pixels: the second image, the stored one and a
    // later hit all have to keep theirs.
    std::vector<std::uint8_t> cleared(pixels.size(), 0);
    ASSERT_TRUE(first->boPixelRawDataSet(cleared));
    EXPECT_EQ(bytesOf(*second), pixels);
    EXPECT_EQ(bytesOf(*stored), pixels);
    EXPECT_EQ(bytesOf(*service().getTarnImage(halfOrange, 32, 32, true)), pixels);
}

TEST_F(Export, WithoutTheCacheNothingIsReadOrWritten)
{
    EXPECT_TRUE(service().getTarnImage(halfOrange, 32, 32, false));
    EXPECT_EQ(peer().imageCacheSize(), 0u);

    ASSERT_TRUE(service().getTarnImage(halfOrange, 32, 32, true));
    // Not const, because the test overwrites the stored pixels in place.
    Image* stored = peer().cachedImage(halfOrange, 32, 32);
    ASSERT_NE(stored, nullptr);
    const auto rendered = bytesOf(*stored);
    // A filler that differs from the rendered bytes, so that each later result shows where it came
    // from: rendered anew or taken from the cache.
    std::vector<std::uint8_t> marked(rendered.size(), 0x5a);
    ASSERT_TRUE(stored->boPixelRawDataSet(marked));

    const auto uncached = service().getTarnImage(halfOrange, 32, 32, false);
    ASSERT_TRUE(uncached);
    EXPECT_EQ(bytesOf(*uncached), rendered);
    // The same address and, below, the same filler: the uncached export has neither replaced nor
    // refreshed the entry.
    EXPECT_EQ(peer().cachedImage(halfOrange, 32, 32), stored);
    EXPECT_EQ(bytesOf(*stored), marked);
    // The positive check: with the cache on, the filler comes back, so the entry really is what
    // gets read.
    EXPECT_EQ(bytesOf(*service().getTarnImage(halfOrange, 32, 32, true)), marked);
}

TEST_F(Export, CacheKeysTheNameAsGivenAndTheSize)
{
    const std::string colonName = ":" + std::string(halfOrange);
    // Five requests for four keys: the last repeats the first. Swapped sides are there to show
    // that width and height are not interchangeable.
    const std::vector<std::tuple<std::string_view, int, int>> requested = {{halfOrange, 32, 32},
                                                                           {colonName, 32, 32},
                                                                           {halfOrange, 32, 16},
                                                                           {halfOrange, 16, 32},
                                                                           {halfOrange, 32, 32}};
    for (const auto& [name, width, height] : requested) {
        ASSERT_TRUE(service().getTarnImage(name, width, height, true));
    }
    using Key = tarn::platform::qt::IconResourcesTestPeer::ImageKey;
    const std::string name(halfOrange);
    // Sorted by name, then width, then height. The colon name comes last because '/' is 0x2f and
    // ':' is 0x3a.
    EXPECT_EQ(
        peer().imageCacheKeys(),
        (std::vector<Key>{{name, 16, 32}, {name, 32, 16}, {name, 32, 32}, {colonName, 32, 32}}));
    // The icon cache drops the leading colon while the image cache keeps it, so both spellings
    // share one raster but have separate exports.
    EXPECT_EQ(peer().iconCacheSize(), 1u);
}

struct IdCase {
    const char* name;
    enum class Kind { issued, unknown, zero, beforeReset } kind;
};

class FromId : public Export, public testing::WithParamInterface<IdCase> {};

// Takes an identifier that really was issued and then, depending on the row, swaps it or makes it
// stale, so the name is known to the service in all four rows.
TEST_P(FromId, FindsTheNameOnlyForAnIdentifierOfThisService)
{
    const auto& row = GetParam();
    Guid id = service().getImageId(circle);
    ASSERT_FALSE(id.isNull());
    switch (row.kind) {
    case IdCase::Kind::issued:
        break;
    case IdCase::Kind::unknown:
        id = Guid(Guid::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        break;
    case IdCase::Kind::zero:
        id = Guid();
        break;
    case IdCase::Kind::beforeReset:
        IconResources::resetInstance();
        // Loads the name again after the reset. The new service therefore knows the drawing under
        // a new identifier, and the old one fails because it is stale, not because the name is
        // unknown.
        ASSERT_FALSE(service().getImageId(circle).isNull());
        break;
    }
    const AssertRecorder recorder;
    const auto image = service().getTarnImageFromId(id, 28, 22, true);
    // An identifier that cannot be resolved is answered with an empty image and no report.
    EXPECT_TRUE(recorder.records().empty());
    if (row.kind != IdCase::Kind::issued) {
        EXPECT_FALSE(image);
        EXPECT_EQ(peer().imageCacheSize(), 0u);
        return;
    }
    ASSERT_TRUE(image);
    EXPECT_EQ(bytesOf(*image), bytesOf(*service().getTarnImage(circle, 28, 22, false)));
    // Exporting by identifier fills the image cache under the name, so a later request by name can
    // use the same entry.
    EXPECT_NE(peer().cachedImage(circle, 28, 22), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ids, FromId,
                         testing::Values(IdCase{"issued", IdCase::Kind::issued},
                                         IdCase{"never_issued", IdCase::Kind::unknown},
                                         IdCase{"zero", IdCase::Kind::zero},
                                         IdCase{"from_before_reset", IdCase::Kind::beforeReset}),
                         tarn::test::RowName());

TEST_F(Export, ImageWithoutImplementationIsEmptyWithOneReport)
{
    const FactoryScope factory([] { return std::unique_ptr<ImageInterface>(); });
    const AssertRecorder recorder;
    EXPECT_FALSE(service().getTarnImage(halfOrange, 32, 32, true));
    // Exactly one report: the export stops at the failed bitmap and does not go on to the pixels,
    // which would be a second call on an image with no implementation.
    EXPECT_EQ(recorder.functions(), std::vector<std::string>{"tarn::Image::boCreateBitmap"});
    EXPECT_EQ(recorder.records().front().message, "Image interface doesn't exist.");
    EXPECT_EQ(peer().imageCacheSize(), 0u);
}

TEST_F(Export, RefusedBitmapIsEmptyAndNotCached)
{
    // Refuses the bitmap but would accept pixels, so the empty result can only come from the first
    // step.
    const FactoryScope factory([] { return std::make_unique<FakeImage>(false, true); });
    EXPECT_FALSE(service().getTarnImage(halfOrange, 32, 32, true));
    EXPECT_EQ(peer().imageCacheSize(), 0u);
}

// The two steps differ: a refused bitmap empties the export, while refused pixels are ignored and
// an image of the right size, without the picture, is returned and stored.
TEST_F(Export, RefusedPixelsStillGiveAnImageThatIsCached)
{
    const FactoryScope factory([] { return std::make_unique<FakeImage>(true, false); });
    const auto image = service().getTarnImage(halfOrange, 32, 16, true);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->iWidth(), 32);
    EXPECT_EQ(image->iHeight(), 16);
    EXPECT_NE(peer().cachedImage(halfOrange, 32, 16), nullptr);
}

struct AllocationCase {
    const char* name;
    // How many bitmaps and copies succeed before memory runs out. An export through the cache
    // takes two, one for the bitmap and one for the caller's copy; a cache hit takes one.
    int allocations;
    bool throws;
    // Also says whether the first export succeeds: it does exactly when an entry remains.
    std::size_t cached;
};

class AllocationFailure : public Export, public testing::WithParamInterface<AllocationCase> {};

// Whether memory runs out for the bitmap, for the caller's copy or for the copy at a cache hit,
// refused or thrown, the export is empty: never an image without pixels, never an exception.
TEST_P(AllocationFailure, GivesAnEmptyExport)
{
    const auto& row = GetParam();
    AllocationBudget budget{row.allocations, row.throws};
    // The factory refers to the budget, so the budget is declared first and outlives this scope.
    const FactoryScope factory(
        [&budget] { return std::make_unique<FakeImage>(true, true, &budget); });

    const auto first = service().getTarnImage(halfOrange, 32, 16, true);
    EXPECT_EQ(first != nullptr, row.cached == 1);
    if (first) {
        EXPECT_NE(first->implementation(), nullptr);
        EXPECT_EQ(first->iWidth(), 32);
        EXPECT_EQ(first->iHeight(), 16);
    }
    // With a budget of 2 the first export has used it up and this one fails at the copy of the
    // cached entry. With 0 or 1 nothing was stored, so it renders again and fails at the bitmap.
    EXPECT_EQ(service().getTarnImage(halfOrange, 32, 16, true), nullptr);
    EXPECT_EQ(service().getTarnImage(halfOrange, 32, 16, false), nullptr);
    // A failed copy at a hit leaves the entry in place, and a failed first export leaves none
    // behind.
    EXPECT_EQ(peer().imageCacheSize(), row.cached);
}

INSTANTIATE_TEST_SUITE_P(
    Allocations, AllocationFailure,
    testing::Values(AllocationCase{"bitmap_refused", 0, false, 0},
                    AllocationCase{"bitmap_throws", 0, true, 0},
                    AllocationCase{"copy_for_the_caller_refused", 1, false, 0},
                    AllocationCase{"copy_for_the_caller_throws", 1, true, 0},
                    AllocationCase{"copy_at_the_cache_hit_refused", 2, false, 1},
                    AllocationCase{"copy_at_the_cache_hit_throws", 2, true, 1}),
    tarn::test::RowName());

// Guards the cache itself, apart from the export path: a null return tells the caller that nothing
// was stored, and the image handed over is gone.
TEST_F(Export, ImageWithoutImplementationIsNeverCached)
{
    const AssertRecorder recorder;
    EXPECT_EQ(peer().addToImageCache(halfOrange,
                                     std::make_unique<Image>(std::unique_ptr<ImageInterface>())),
              nullptr);
    EXPECT_EQ(peer().imageCacheSize(), 0u);
}

TEST_F(Export, MissingNameExportsTheCriticalIconUnderThatName)
{
    const auto image = service().getTarnImage("/service/missing.svg", 32, 32, true);
    ASSERT_TRUE(image);
    const QPixmap critical = service().getCriticalQIcon().pixmap(QSize(32, 32), 1.0);
    // The byte comparison needs a pixmap that fills the whole image; a smaller one would be padded
    // in the export and not here.
    ASSERT_EQ(critical.size(), QSize(32, 32));
    EXPECT_EQ(bytesOf(*image), argbBytesOf(critical));
    EXPECT_NE(peer().cachedImage("/service/missing.svg", 32, 32), nullptr);
    // The picture is stored as an export under the failed name, but the critical icon itself does
    // not enter the icon cache.
    EXPECT_EQ(peer().iconCacheSize(), 0u);
}

// The last fallback can fail too. An icon with no pixmap exports as empty, and with no size to
// measure its ratio is 1.0, so callers can still divide by the ratio.
TEST_F(Export, NullCriticalIconGivesNothingToExportOrMeasure)
{
    const StyleScope style(new NullCriticalStyle);
    EXPECT_FALSE(service().getTarnImage("/service/missing.svg", 32, 32, true));
    EXPECT_EQ(service().getAspectRatio("/service/missing.svg"), 1.0);
    EXPECT_EQ(peer().imageCacheSize(), 0u);
}

struct RatioCase {
    const char* name;
    std::string_view iconName;
    double ratio;
};

class Ratio : public Export, public testing::WithParamInterface<RatioCase> {};

TEST_P(Ratio, IsTheRasterWidthOverItsHeight)
{
    const auto& row = GetParam();
    // Compared to within a few units in the last place, as 108 / 162 has no exact double.
    EXPECT_DOUBLE_EQ(service().getAspectRatio(row.iconName), row.ratio);
}

// The ratio is that of the raster, so truncation counts. Here 168 / 132 equals the drawing's 14 /
// 11, but a 161x40 drawing with its 160x39 raster would give about 4.10 instead of 4.03.
INSTANTIATE_TEST_SUITE_P(
    Icons, Ratio,
    testing::Values(
        RatioCase{"square", halfOrange, 1.0},
        RatioCase{"status_bar_drawing", "/service/drawing_120x16.svg", 7.5},
        RatioCase{"tall_drawing", "/service/drawing_6x9.svg", 108.0 / 162.0},
        RatioCase{"reduced_drawing", "/service/drawing_200x100.svg", 2.0},
        RatioCase{"bitmap", "/service/bitmap_48x24.png", 2.0},
        RatioCase{"collection_square", "/misc/Lock_16x16.svg", 1.0},
        RatioCase{"collection_status_bar", "/misc/WispSignedInStatusBar_Win_120x16.svg", 7.5},
        RatioCase{"collection_tracker_angle", "/TrackerDialog/Angle.svg", 168.0 / 132.0},
        RatioCase{"collection_png", "/misc/star.png", 1.0}),
    tarn::test::RowName());

TEST_F(Export, RatioOfAMissingNameIsThatOfTheCriticalIconsFirstSize)
{
    // value(0) gives the invalid size with height -1 when the list is empty, so the next check
    // catches that case too.
    const QSize first = service().getCriticalQIcon().availableSizes().value(0);
    ASSERT_GT(first.height(), 0);
    EXPECT_DOUBLE_EQ(service().getAspectRatio("/service/missing.svg"),
                     static_cast<double>(first.width()) / first.height());
}

struct SizesCase {
    const char* name;
    QList<QSize> sizes;
    double ratio;
};

class RatioOfSizes : public Export, public testing::WithParamInterface<SizesCase> {};

TEST_P(RatioOfSizes, CountsTheFirstSizeOnly)
{
    const auto& row = GetParam();
    cacheRecordingIcon(row.sizes);
    EXPECT_DOUBLE_EQ(service().getAspectRatio(recordedName), row.ratio);
}

// A height of zero or less gives 1.0 instead of a division, and the search does not move on to a
// later usable size. A width of zero is a real answer, 0 / 10 = 0.0, so a caller dividing by the
// ratio has to expect it.
INSTANTIATE_TEST_SUITE_P(Sizes, RatioOfSizes,
                         testing::Values(SizesCase{"no_sizes", {}, 1.0},
                                         SizesCase{"first_of_two", {{20, 10}, {10, 20}}, 2.0},
                                         SizesCase{"zero_width", {{0, 10}}, 0.0},
                                         SizesCase{"zero_height", {{10, 0}}, 1.0},
                                         SizesCase{"negative_height", {{10, -5}}, 1.0},
                                         SizesCase{
                                             "zero_height_first_of_two", {{10, 0}, {10, 10}}, 1.0}),
                         tarn::test::RowName());

} // namespace
