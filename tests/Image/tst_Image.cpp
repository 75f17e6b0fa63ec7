// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "CheckSite.h"
#include "RowName.h"
#include "SourceFile.h"

#include "Resource/Image/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

using tarn::Image;
using tarn::ImageInterface;
using tarn::test::AssertRecorder;
using tarn::test::NamesSourceFile;
using testing::ElementsAre;
using testing::Return;

namespace {

// Where the wrapper's inline checks are compiled from.
constexpr const char* checkFile = "Source/Resource/Image/Image.h";

// Takes the place of the pixel implementation so that the wrapper tests can script its answers and
// check arguments and call order without real pixels. An Image takes ownership of it, and gmock
// checks the expectations when the mock is destroyed with that Image.
class MockInterface : public ImageInterface {
public:
    MOCK_METHOD(bool, boCreateBitmap, (int, int), (override));
    MOCK_METHOD(int, iWidth, (), (const, override));
    MOCK_METHOD(int, iHeight, (), (const, override));
    MOCK_METHOD(bool, boPixelRawDataSet, (std::vector<std::uint8_t>&), (override));
    MOCK_METHOD(std::unique_ptr<ImageInterface>, pCopy, (int, int, int, int, bool),
                (const, override));
    MOCK_METHOD(bool, boPixelRawDataGet, (std::vector<std::uint8_t>&), (const, override));
};

// Bytes counting up from 0, wrapping after 255. The tests ask for at most 64, so every byte in a
// buffer differs and a shifted row or channel changes the comparison.
std::vector<std::uint8_t> ramp(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

// Reads through implementation(), so the image must have an interface. A failed read is recorded
// as a test failure but does not stop the caller, which then compares whatever the vector holds.
std::vector<std::uint8_t> pixelsOf(const Image& image)
{
    std::vector<std::uint8_t> pixels;
    EXPECT_TRUE(image.implementation()->boPixelRawDataGet(pixels));
    return pixels;
}

} // namespace

// The parameter says whether assertion checks are enabled; the returned values must be the same in
// both runs, and only the reports differ.
class ImageWithoutInterface : public testing::TestWithParam<bool> {};

TEST_P(ImageWithoutInterface, GivesNeutralValuesAndReportsOnlyWhileEnabled)
{
    const bool enabled = GetParam();
    AssertRecorder recorder(enabled);
    // An explicit null interface, unlike Image(), which asks the default factory for one.
    Image image(std::unique_ptr<ImageInterface>{});
    std::vector<std::uint8_t> pixels(16);

    // The order of these five calls matters, because the recorded functions are compared in
    // sequence below.
    EXPECT_EQ(image.iWidth(), 0);
    EXPECT_EQ(image.iHeight(), 0);
    EXPECT_FALSE(image.boCreateBitmap(2, 2));
    EXPECT_FALSE(image.boPixelRawDataSet(pixels));
    EXPECT_EQ(image.pClone(), nullptr);

    if (!enabled) {
        EXPECT_TRUE(recorder.records().empty());
        return;
    }
    // Five calls give seven records: pClone reads the height and then the width, each of which
    // reports for itself, before pClone makes its own report.
    EXPECT_THAT(recorder.functions(),
                ElementsAre("tarn::Image::iWidth", "tarn::Image::iHeight",
                            "tarn::Image::boCreateBitmap", "tarn::Image::boPixelRawDataSet",
                            "tarn::Image::iHeight", "tarn::Image::iWidth", "tarn::Image::pClone"));
    for (const auto& record : recorder.records()) {
        EXPECT_EQ(record.kind, 0);
        EXPECT_EQ(record.message, "Image interface doesn't exist.");
        EXPECT_THAT(record.file, NamesSourceFile(checkFile));
        EXPECT_TRUE(
            tarn::test::isLineOfCheck(TARN_SOURCE_DIR, checkFile, record.function, record.line))
            << record.function << " at line " << record.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Checks, ImageWithoutInterface, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "enabled" : "disabled"; });

TEST(ImageWrapper, ForwardsToItsInterface)
{
    auto mock = std::make_unique<MockInterface>();
    // The expectations are set while the test still holds the mock; after the move into the Image,
    // the local pointer is empty.
    std::vector<std::uint8_t> pixels(8);
    EXPECT_CALL(*mock, boCreateBitmap(3, 5)).WillOnce(Return(true));
    EXPECT_CALL(*mock, iWidth()).WillOnce(Return(3));
    EXPECT_CALL(*mock, iHeight()).WillOnce(Return(5));
    // Ref matches by address, so the wrapper must hand on the caller's own vector and not a copy.
    // Returning false here shows that a refusal is passed back too.
    EXPECT_CALL(*mock, boPixelRawDataSet(testing::Ref(pixels))).WillOnce(Return(false));
    Image image(std::move(mock));

    EXPECT_TRUE(image.boCreateBitmap(3, 5));
    EXPECT_EQ(image.iWidth(), 3);
    EXPECT_EQ(image.iHeight(), 5);
    EXPECT_FALSE(image.boPixelRawDataSet(pixels));
}

TEST(ImageWrapper, CloneAsksForTheWholeBitmapAfterReadingHeightThenWidth)
{
    auto mock = std::make_unique<MockInterface>();
    // Ties the three expectations below to the order they are written in; without it gmock would
    // accept the size reads either way round.
    testing::InSequence order;
    EXPECT_CALL(*mock, iHeight()).WillOnce(Return(16));
    EXPECT_CALL(*mock, iWidth()).WillOnce(Return(32));
    // Width and height differ so that swapping them in the pCopy arguments would fail the match.
    EXPECT_CALL(*mock, pCopy(0, 0, 32, 16, false)).WillOnce([](int, int, int, int, bool) {
        return std::make_unique<MockInterface>();
    });
    Image image(std::move(mock));

    const auto clone = image.pClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->implementation(), nullptr);
    EXPECT_NE(clone->implementation(), image.implementation());
}

// A failed copy still gives an Image, but one holding no interface. This differs from cloning an
// image that has no interface itself, where pClone returns null.
TEST(ImageWrapper, CloneWithoutCopyIsAnImageWithoutInterface)
{
    auto mock = std::make_unique<MockInterface>();
    EXPECT_CALL(*mock, iHeight()).WillOnce(Return(1));
    EXPECT_CALL(*mock, iWidth()).WillOnce(Return(1));
    // The result is move-only, so Return needs ByMove and can serve one call. Naming pCopy without
    // arguments accepts any region.
    EXPECT_CALL(*mock, pCopy).WillOnce(Return(testing::ByMove(std::unique_ptr<ImageInterface>{})));
    Image image(std::move(mock));

    const auto clone = image.pClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->implementation(), nullptr);
}

TEST(ImageFactory, DecidesWhatTheDefaultConstructorMakes)
{
    // The factory is shared by all Images in the process, so the previous one is kept and put back
    // at the end. The checks in between are EXPECTs, which let the test reach that restore even
    // when one fails.
    auto previous =
        Image::setDefaultInterfaceFactory([] { return std::unique_ptr<ImageInterface>{}; });
    EXPECT_EQ(Image().implementation(), nullptr);
    // An empty function selects the built-in implementation again rather than leaving Images
    // without one.
    Image::setDefaultInterfaceFactory({});
    EXPECT_NE(Image().implementation(), nullptr);
    Image::setDefaultInterfaceFactory(previous);
}

// `accepted` also decides the size expected afterwards: a refused bitmap must leave the image at 0
// by 0.
struct BitmapSize {
    const char* name;
    int width;
    int height;
    bool accepted;
};

class PixelBufferCreate : public testing::TestWithParam<BitmapSize> {};

TEST_P(PixelBufferCreate, AcceptsOnlySizesThatFit)
{
    const auto& row = GetParam();
    Image image;
    EXPECT_EQ(image.boCreateBitmap(row.width, row.height), row.accepted);
    EXPECT_EQ(image.iWidth(), row.accepted ? row.width : 0);
    EXPECT_EQ(image.iHeight(), row.accepted ? row.height : 0);
}

// At 4 bytes per pixel, 65536 x 8192 needs 2147483648 bytes, one more than a signed 32-bit integer
// holds, although each side is modest. The INT_MAX square needs a byte count beyond even a signed
// 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PixelBufferCreate,
    testing::Values(BitmapSize{"one_pixel", 1, 1, true}, BitmapSize{"wide", 300, 2, true},
                    BitmapSize{"zero_width", 0, 4, false},
                    BitmapSize{"negative_height", 4, -1, false},
                    BitmapSize{"over_int32_bytes", 65536, 8192, false},
                    BitmapSize{"int_max_square", 2147483647, 2147483647, false}),
    tarn::test::RowName());

TEST(PixelBuffer, NewBitmapIsTransparentAndTakesOnlyExactByteCounts)
{
    Image image;
    ASSERT_TRUE(image.boCreateBitmap(3, 2));
    // 3 x 2 pixels of 4 bytes make 24 bytes, all zero, so alpha is zero too.
    EXPECT_EQ(pixelsOf(image), std::vector<std::uint8_t>(24, 0));
    EXPECT_EQ(pixelsOf(*image.pClone()), std::vector<std::uint8_t>(24, 0));

    // 20 bytes is one whole pixel short of the 24 needed.
    std::vector<std::uint8_t> shortBy4 = ramp(20);
    std::vector<std::uint8_t> exact = ramp(24);
    EXPECT_FALSE(image.boPixelRawDataSet(shortBy4));
    EXPECT_TRUE(image.boPixelRawDataSet(exact));
    EXPECT_EQ(pixelsOf(image), ramp(24));

    // Before boCreateBitmap there is no size to match, so both writing and reading are refused.
    Image withoutBitmap;
    EXPECT_FALSE(withoutBitmap.boPixelRawDataSet(exact));
    std::vector<std::uint8_t> read;
    EXPECT_FALSE(withoutBitmap.implementation()->boPixelRawDataGet(read));
}

TEST(PixelBuffer, CloneIsIndependent)
{
    Image image;
    ASSERT_TRUE(image.boCreateBitmap(4, 4));
    auto pixels = ramp(64);
    ASSERT_TRUE(image.boPixelRawDataSet(pixels));

    auto clone = image.pClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->iWidth(), 4);
    EXPECT_EQ(pixelsOf(*clone), ramp(64));

    // Overwriting the clone would show through in the original if the two shared their pixel
    // storage.
    std::vector<std::uint8_t> zeros(64, 0);
    ASSERT_TRUE(clone->boPixelRawDataSet(zeros));
    EXPECT_EQ(pixelsOf(image), ramp(64));
}

struct Region {
    const char* name;
    int left, top, width, height;
    bool inside;
};

class PixelBufferCopy : public testing::TestWithParam<Region> {};

TEST_P(PixelBufferCopy, CopiesRegionsInsideTheBitmapOnly)
{
    const auto& row = GetParam();
    Image image;
    ASSERT_TRUE(image.boCreateBitmap(4, 3));
    auto pixels = ramp(48);
    ASSERT_TRUE(image.boPixelRawDataSet(pixels));

    // Goes to the implementation directly because the wrapper's pClone only requests the whole
    // bitmap. A refused region comes back as null.
    const auto copy =
        image.implementation()->pCopy(row.left, row.top, row.width, row.height, false);
    ASSERT_EQ(copy != nullptr, row.inside);
    if (!row.inside) {
        return;
    }
    // Builds the expected bytes row by row; a source row is 4 pixels x 4 bytes = 16 bytes. For
    // "inner", y runs over 1 and 2 and x over 4 to 11, giving source bytes 20-27 and 36-43.
    std::vector<std::uint8_t> expected;
    for (int y = row.top; y < row.top + row.height; ++y) {
        for (int x = row.left * 4; x < (row.left + row.width) * 4; ++x) {
            expected.push_back(pixels[static_cast<std::size_t>(y * 16 + x)]);
        }
    }
    std::vector<std::uint8_t> actual;
    ASSERT_TRUE(copy->boPixelRawDataGet(actual));
    EXPECT_EQ(actual, expected);
}

// On the 4 x 3 bitmap, "past_right" ends at column 5 and "past_bottom" at row 4. "empty" lies
// within the bounds but has no width. In "overflowing_right", left + width exceeds the int range,
// so a bounds check that adds them as ints cannot be relied on to refuse it.
INSTANTIATE_TEST_SUITE_P(Regions, PixelBufferCopy,
                         testing::Values(Region{"whole", 0, 0, 4, 3, true},
                                         Region{"inner", 1, 1, 2, 2, true},
                                         Region{"last_column", 3, 0, 1, 3, true},
                                         Region{"past_right", 1, 0, 4, 1, false},
                                         Region{"past_bottom", 0, 2, 1, 2, false},
                                         Region{"negative_left", -1, 0, 1, 1, false},
                                         Region{"empty", 0, 0, 0, 1, false},
                                         Region{"overflowing_right", 2147483647, 0, 2, 1, false}),
                         tarn::test::RowName());
