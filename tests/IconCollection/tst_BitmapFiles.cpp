// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the PNG, ICO and CUR files among the resources both by header fields read straight from
// their bytes and by decoding them with Qt. The bytes come from contentOf through a ':' path, and
// small readers pick integers at given offsets, big-endian for PNG and little-endian for icons and
// cursors. directoryOf turns the table at the head of an icon or cursor into entries whose offsets
// lead on to the bitmap headers. The readers leave bounds to their callers, so the tests that use
// directoryOf assert the exact file size first.
QByteArray resourceBytes(const char* path)
{
    return tarn::test::contentOf(QString::fromUtf8(":") + QString::fromUtf8(path));
}

std::uint32_t bigEndian32(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint32_t little32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint16_t little16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

bool hasTransparentPixel(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                return true;
            }
        }
    }
    return false;
}

// One edge length is enough because the listed PNGs are square.
struct PngRow {
    const char* path;
    int size;
    int colourType; // 3: palette, 6: RGBA
};

class PngFiles : public testing::TestWithParam<PngRow> {};

// One 16-byte entry of an icon or cursor directory.
struct DirectoryEntry {
    // Already decoded, so 256 here stands for a stored zero.
    int width;
    int height;
    int field1; // colour planes of an icon, hot spot x of a cursor
    int field2; // bits per pixel of an icon, hot spot y of a cursor
    std::uint32_t bytes;
    // Counted from the start of the file, not from the end of the directory.
    std::uint32_t offset;
};

std::vector<DirectoryEntry> directoryOf(const QByteArray& file)
{
    std::vector<DirectoryEntry> entries;
    for (int i = 0; i < little16(file, 4); ++i) {
        // A six-byte header comes first, with the entry count at offset 4, so entry 0 starts at 6
        // and entry 1 at 22.
        const int at = 6 + 16 * i;
        // An edge has one byte, in which 256 does not fit and is stored as 0. The cast keeps 128
        // from turning negative where char is signed.
        const auto edge = [&](int offset) {
            return file[at + offset] == 0 ? 256 : std::uint8_t(file[at + offset]);
        };
        entries.push_back({edge(0), edge(1), little16(file, at + 4), little16(file, at + 6),
                           little32(file, at + 8), little32(file, at + 12)});
    }
    return entries;
}

} // namespace

TEST_P(PngFiles, HaveTheirSizeAndColourTypeAndTransparency)
{
    const QByteArray bytes = resourceBytes(GetParam().path);
    // Asserted, not expected: the fixed offsets below mean nothing in a file that is not a PNG.
    ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    // IHDR is the first chunk: after the 8-byte signature and a 4-byte length its type stands at
    // 12, width at 16, height at 20, bit depth at 24 and colour type at 25.
    EXPECT_EQ(bytes.mid(12, 4), "IHDR");
    EXPECT_EQ(bigEndian32(bytes, 16), std::uint32_t(GetParam().size));
    EXPECT_EQ(bigEndian32(bytes, 20), std::uint32_t(GetParam().size));
    EXPECT_EQ(bytes[24], 8) << "bit depth";
    EXPECT_EQ(bytes[25], GetParam().colourType);
    const QImage image = QImage::fromData(bytes, "PNG");
    EXPECT_EQ(image.size(), QSize(GetParam().size, GetParam().size));
    EXPECT_TRUE(hasTransparentPixel(image));
}

INSTANTIATE_TEST_SUITE_P(Misc, PngFiles,
                         testing::Values(PngRow{"/misc/bookmark-white.png", 512, 3},
                                         PngRow{"/misc/database.png", 512, 3},
                                         PngRow{"/misc/maximize.png", 512, 3},
                                         PngRow{"/misc/bookmark_plus.png", 512, 6},
                                         PngRow{"/misc/new_document.png", 512, 6},
                                         PngRow{"/misc/push-pin.png", 512, 6},
                                         PngRow{"/misc/star.png", 512, 6},
                                         PngRow{"/misc/clear-view-selections.png", 96, 6}));

TEST(WindowsIcon, HoldsEightUncompressed32BitImagesInItsStatedSize)
{
    const QByteArray bytes = resourceBytes("/misc/TARN.ICO");
    // The size follows from the parts: 6 for the header, 8 times 16 for the directory and 410464
    // for the eight images.
    ASSERT_EQ(bytes.size(), 410598);
    EXPECT_EQ(little16(bytes, 0), 0);
    EXPECT_EQ(little16(bytes, 2), 1) << "icon, not cursor";
    const auto entries = directoryOf(bytes);
    ASSERT_EQ(entries.size(), 8u);
    const int sizes[] = {256, 128, 96, 64, 48, 32, 24, 16};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        SCOPED_TRACE(sizes[i]);
        // The mask has one bit a pixel and its rows are padded to four bytes: 48 pixels give 79 /
        // 32 = 2 words, so 8 bytes.
        const int maskRow = (sizes[i] + 31) / 32 * 4;
        EXPECT_EQ(entry.width, sizes[i]);
        EXPECT_EQ(entry.height, sizes[i]);
        EXPECT_EQ(entry.field2, 32);
        // Header, colour and mask: for 16 pixels 40 + 1024 + 64 = 1128.
        EXPECT_EQ(entry.bytes, std::uint32_t(40 + sizes[i] * sizes[i] * 4 + maskRow * sizes[i]));
        // Must hold before the bitmap header is read through this offset.
        ASSERT_LE(entry.offset + entry.bytes, std::uint32_t(bytes.size()));
        EXPECT_EQ(little32(bytes, entry.offset), 40u) << "a bitmap header, not PNG data";
        EXPECT_EQ(little32(bytes, entry.offset + 4), std::uint32_t(sizes[i]));
        EXPECT_EQ(little32(bytes, entry.offset + 8), std::uint32_t(2 * sizes[i]))
            << "colour and mask";
        EXPECT_EQ(little16(bytes, entry.offset + 14), 32);
    }
}

TEST(WindowsIcon, ReadsInQtAsEightImagesOfTheListedSizes)
{
    QImageReader reader(QStringLiteral(":/misc/TARN.ICO"));
    ASSERT_EQ(reader.imageCount(), 8);
    QList<QSize> sizes;
    // The reader starts on the first image, so it reads before it jumps.
    do {
        sizes.append(reader.read().size());
    } while (reader.jumpToNextImage());
    EXPECT_EQ(
        sizes,
        (QList<QSize>{
            {256, 256}, {128, 128}, {96, 96}, {64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}}));
}

TEST(WindowsCursor, HoldsOne32PixelMonochromeImageWithItsHotSpot)
{
    const QByteArray bytes = resourceBytes("/misc/CURS_ORB.CUR");
    // 22 bytes of header and single entry, then 304 of image: 40 for the bitmap header, 8 for two
    // palette colours, and 128 each for the picture and the mask.
    ASSERT_EQ(bytes.size(), 326);
    EXPECT_EQ(little16(bytes, 2), 2) << "cursor, not icon";
    const auto entries = directoryOf(bytes);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].width, 32);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].field1, 15) << "hot spot x";
    EXPECT_EQ(entries[0].field2, 16) << "hot spot y";
    EXPECT_EQ(entries[0].offset, 22u);
    EXPECT_EQ(entries[0].bytes, 304u);
    EXPECT_EQ(little32(bytes, 22), 40u);
    EXPECT_EQ(little16(bytes, 22 + 14), 1) << "bits per pixel";

    QImageReader reader(QStringLiteral(":/misc/CURS_ORB.CUR"));
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(32, 32)) << reader.errorString().toStdString();
    EXPECT_TRUE(hasTransparentPixel(image));
}
