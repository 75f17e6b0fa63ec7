// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ContactSheetWriter.h"
#include "IconCollection.h"
#include "QStringPrinter.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using tarn::gallery::ContactSheetWriter;
using tarn::gallery::IconCollection;

namespace {

// Runs the built gallery program as a child process and checks its exit code, both output streams
// and the files it writes. The file-writing tests put their output in a temporary folder owned by
// the fixture, while expected pixels and rectangles are computed in this process from the icon
// service, the icon collection and the contact sheet layout. Most cases are tables of rows fed to
// parameterised tests, in which a placeholder such as FILE or MAP is replaced by the real path
// before use. Exit code 0 stands for success, 1 for a request that could not be met or a map with
// missing entries, and 2 for a usage error or an unreadable map.
struct ProgramRun {
    // Stays at -1 when the program did not start or crashed. No test expects that value, so such a
    // run fails on its exit code.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the built program as a user would, headless.
ProgramRun runGallery(const QStringList& arguments)
{
    QProcess process;
    // Starts from the inherited environment so that library and search paths still reach the
    // child; only the platform plugin is replaced. It has to be set before start(), which is when
    // the child receives it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(TARN_ICON_GALLERY, arguments);
    // The -1 means no time limit, so a program that never exits blocks the test run. The exit
    // status is checked as well because exitCode() carries no meaning after a crash.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        // The process error takes the place of standard error, so the failure messages that print
        // err show why there was no normal run.
        return {-1, {}, process.errorString()};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// TARN_NAME_MAPS must be a string literal, since it is joined to the slash at compile time. A file
// name of "." yields the maps folder itself.
QString mapPath(const QString& fileName)
{
    return QStringLiteral(TARN_NAME_MAPS "/") + fileName;
}

// Stops at the first pixel that satisfies the predicate. QRect's bottom() and right() are the last
// row and column inside it, hence the <= comparisons: QRect(0, 0, 16, 16) visits 0 to 15 each way.
// An empty area visits nothing and gives false. The area has to lie inside the image, because
// pixel() is not meant for positions outside it.
template <class Predicate>
bool anyPixel(const QImage& image, const QRect& area, Predicate predicate)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (predicate(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// Asks for the absence of a differing pixel, so an empty area counts as a match. The comparison
// includes alpha: an opaque sheet pixel equals a colour only if that colour carries 0xff in its
// top byte.
bool allPixelsAre(const QImage& image, const QRect& area, QRgb colour)
{
    return !anyPixel(image, area, [colour](QRgb pixel) { return pixel != colour; });
}

// Only alpha is looked at; colour values left behind in fully transparent pixels do not matter.
bool allTransparent(const QImage& image, const QRect& area)
{
    return !anyPixel(image, area, [](QRgb pixel) { return qAlpha(pixel) != 0; });
}

// What the service exports in this process, as ARGB32 pixels.
QImage serviceImage(const QString& name, int width, int height)
{
    const auto image = tarn::platform::qt::IconResources::instance().getTarnImage(
        name.toStdString(), width, height, false);
    std::vector<std::uint8_t> pixels;
    // Any failure returns a null image, which cannot equal an exported image of a real size, so
    // the comparing test fails instead of passing on nothing.
    if (!image || !image->implementation() || !image->implementation()->boPixelRawDataGet(pixels)) {
        return {};
    }
    // This format takes four bytes a pixel, so QImage adds no padding at the end of a row and one
    // copy fills the image. For 32x16 that is 32 * 16 * 4 = 2048 bytes.
    QImage result(width, height, QImage::Format_ARGB32);
    std::memcpy(result.bits(), pixels.data(), pixels.size());
    return result;
}

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(QRgb pixel)
{
    // Turns an 8-bit sRGB value into linear light. The threshold falls between 10 (10 / 255 is
    // about 0.039, linear branch) and 11 (about 0.043, power branch).
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part, so
    // the result is meaningful for opaque pixels.
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel))
           + 0.0722 * channel(qBlue(pixel));
}

// The order of the arguments does not matter, as the lighter colour always goes on top. The added
// 0.05 keeps the divisor above zero: black against white gives 1.05 / 0.05 = 21, and equal colours
// give 1.
double contrast(QRgb a, QRgb b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// GoogleTest builds a new fixture object for each test and each row, so every one has its own
// folder, which QTemporaryDir deletes when the object goes away. File names can therefore repeat
// between tests without clashing.
class GalleryProgram : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(m_directory.isValid()); }
    // Only composes the path; nothing is created, which lets tests check that the program left no
    // file behind.
    QString outputPath(const QString& fileName) const { return m_directory.filePath(fileName); }

private:
    QTemporaryDir m_directory;
};

// Joins the temporary folder of GalleryProgram with GoogleTest's parameter access, so a table test
// needs only its own row type.
template <class Row>
class GalleryProgramTable : public GalleryProgram, public testing::WithParamInterface<Row> {
};

// The window colours are written without alpha. Tests either add 0xff000000 to them or mask the
// alpha off the pixel before comparing.
constexpr QRgb lightWindow = 0xf0f0f0;
constexpr QRgb darkWindow = 0x2b2b2b;

// The size and background have to agree with the arguments, or with the program's defaults where
// the arguments leave them out, because they supply the expected message, layout and background.
struct SheetRow {
    const char* name;
    QStringList arguments; // after --contact-sheet FILE
    int iconSize;
    QRgb background;
};

// The icon area has to start at the top left corner: the test works out the remaining strips to
// its right and below from its size alone.
struct ExportRow {
    const char* name;
    QString iconName;
    QSize size;
    // Where the icon lies; the rest of the image must be fully transparent.
    QRect iconArea;
};

struct FailingExportRow {
    const char* name;
    QStringList arguments; // {NAME, WIDTHxHEIGHT}; the output file is added
    int exitCode;
    QString error;
};

// "FILE" in the arguments stands for the path of `fileName` in the test's folder.
struct ImageFileRow {
    const char* name;
    QStringList arguments;
    QString fileName;
    int exitCode;
    // Stays empty in rows that expect a failure, since the test returns before it looks at the
    // format.
    QByteArray format; // as Qt reads it from the written bytes, when written
    QString error;
};

// The error is the full text between the program's name prefix and the usage line, not just a
// fragment of it.
struct UsageRow {
    const char* name;
    QStringList arguments;
    QString error;
};

struct MapRow {
    const char* name;
    QString mapFile;
    int exitCode;
    // Every line of standard output; "MAP" stands for the path of the map.
    QStringList outLines;
    // When empty, standard error must not mention the map's path at all; otherwise it must contain
    // this text with "MAP" replaced.
    QString error;
};

using GalleryContactSheet = GalleryProgramTable<SheetRow>;
using GalleryExport = GalleryProgramTable<ExportRow>;
using GalleryExportRefuses = GalleryProgramTable<FailingExportRow>;
using GalleryImageFile = GalleryProgramTable<ImageFileRow>;
using GalleryCheckMap = GalleryProgramTable<MapRow>;
// Needs no temporary folder, as its rows are rejected before any file is written.
class GalleryUsage : public testing::TestWithParam<UsageRow> {};

} // namespace

TEST_P(GalleryContactSheet, ShowsEveryIconAndItsNameUnderItsDirectory)
{
    const SheetRow& row = GetParam();
    const IconCollection collection = IconCollection::fromResources();
    const QString file = outputPath("sheet.png");
    const ProgramRun run = runGallery(QStringList{"--contact-sheet", file} + row.arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The total is spelled out, so adding or removing an icon in the collection means changing it
    // here. The last two values go into one arg() call, which fills both places in a single pass;
    // a percent sequence in the path is then not taken for a placeholder.
    EXPECT_EQ(run.out, QStringLiteral("Rendered 1065 icons at %1 px on %2 into %3\n")
                           .arg(row.iconSize)
                           .arg(QColor(row.background).name(), QFileInfo(file).absoluteFilePath()));

    const QImage sheet(file);
    // Rebuilds the layout in this process from the same collection and icon size. The sheet's size
    // is asserted first because the rectangles below only fit a sheet of exactly that size.
    const ContactSheetWriter layout(collection, row.iconSize);
    ASSERT_EQ(sheet.size(), layout.sheetSize());
    const QRect bounds = sheet.rect();
    // The corner pixel serves as the background for every later comparison, so it is first checked
    // against the row's colour, made opaque because the row holds no alpha.
    const QRgb background = sheet.pixel(0, 0);
    EXPECT_EQ(background, row.background | 0xff000000u);
    // Text must read on the window colour, as the icons must.
    const auto readable = [background](QRgb pixel) { return contrast(pixel, background) >= 3.0; };
    // Starting at -1 lets the first heading begin at row 0. Afterwards it holds the lowest label
    // edge seen so far, so each heading must lie below everything in the directories before it.
    int lastBottom = -1;
    for (std::size_t d = 0; d < collection.directories().size(); ++d) {
        const IconCollection::Directory& directory = collection.directories()[d];
        SCOPED_TRACE(directory.name.toStdString());
        const QRect heading = layout.headingRect(d);
        EXPECT_GT(heading.top(), lastBottom);
        EXPECT_TRUE(bounds.contains(heading));
        EXPECT_TRUE(anyPixel(sheet, heading, readable));
        for (qsizetype i = 0; i < directory.iconNames.size(); ++i) {
            const QRect icon = layout.iconRect(d, i);
            const QRect label = layout.labelRect(d, i);
            // These checks are fatal because the pixel reads further down need rectangles inside
            // the sheet.
            ASSERT_TRUE(bounds.contains(icon) && bounds.contains(label)) << i;
            ASSERT_GT(icon.top(), heading.bottom()) << i;
            ASSERT_GT(label.top(), icon.bottom()) << i;
            // Each cell is compared with its predecessor in the same directory only; the first one
            // has no neighbour to compare with.
            if (i > 0) {
                ASSERT_FALSE(icon.intersects(layout.iconRect(d, i - 1))) << i;
                ASSERT_FALSE(label.intersects(layout.labelRect(d, i - 1))) << i;
            }
            // An icon that was not drawn would leave its rectangle in plain background colour.
            EXPECT_FALSE(allPixelsAre(sheet, icon, background))
                << directory.iconNames.at(i).toStdString();
            EXPECT_TRUE(anyPixel(sheet, label, readable))
                << directory.iconNames.at(i).toStdString();
            lastBottom = std::max(lastBottom, label.bottom());
        }
    }
}

// The first row passes no options and so pins the defaults, 32 px on the light window. The others
// pair each option with the value it must lead to.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryContactSheet,
    testing::Values(SheetRow{"DefaultSizeOnLight", {}, 32, lightWindow},
                    SheetRow{"LargerThanTheNarrowestCell", {"--size", "128"}, 128, lightWindow},
                    SheetRow{
                        "LightNamed", {"--background", "light", "--size", "16"}, 16, lightWindow},
                    SheetRow{"Dark", {"--background", "dark"}, 32, darkWindow}),
    tarn::test::RowName());

TEST_F(GalleryProgram, ContactSheetIntoAFolderThatDoesNotExistFails)
{
    // The temporary folder exists but the one inside it does not, so the write itself has to fail.
    const QString file = outputPath("no-such-folder/sheet.png");
    const ProgramRun run = runGallery({"--contact-sheet", file, "--size", "8"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot write " + file)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_P(GalleryExport, WritesWhatTheServiceGivesThroughImage)
{
    const ExportRow& row = GetParam();
    const QString file = outputPath("export.png");
    const QString sizeText = QStringLiteral("%1x%2").arg(row.size.width()).arg(row.size.height());
    const ProgramRun run = runGallery({"--export", row.iconName, sizeText, file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Exported %1 at %2 into %3\n")
                           .arg(row.iconName, sizeText, QFileInfo(file).absoluteFilePath()));

    // A PNG may load in another pixel format, and QImage's comparison treats images of different
    // formats as unequal, so the file is brought to the format that serviceImage uses.
    const QImage exported = QImage(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(exported.size(), row.size);
    EXPECT_FALSE(allTransparent(exported, row.iconArea));
    // The strips cover what the icon leaves free. For a 16x16 area on a 32x16 canvas the right one
    // starts at x = 16 and is 16 wide, while the lower one has height 0 and is skipped as empty.
    const QRect right(row.iconArea.right() + 1, 0, row.size.width() - row.iconArea.width(),
                      row.size.height());
    const QRect below(0, row.iconArea.bottom() + 1, row.size.width(),
                      row.size.height() - row.iconArea.height());
    EXPECT_TRUE(right.isEmpty() || allTransparent(exported, right));
    EXPECT_TRUE(below.isEmpty() || allTransparent(exported, below));
    // Unpremultiplied ARGB survives the PNG unchanged, so any change is the program's.
    EXPECT_EQ(exported, serviceImage(row.iconName, row.size.width(), row.size.height()));
}

// The areas follow from fitting the icon into the canvas without distortion. The 120x16 drawing on
// 30x30 is scaled by 30 / 120 = 1/4, which gives 30x4 at the top; the 16x16 lock on 32x16 is
// limited by the height and keeps its size at the left.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryExport,
    testing::Values(ExportRow{"SquareDrawingOnAWideCanvas", "/misc/Lock_16x16.svg", QSize(32, 16),
                              QRect(0, 0, 16, 16)},
                    ExportRow{"NamedAsAResourcePath", ":/misc/Lock_16x16.svg", QSize(32, 16),
                              QRect(0, 0, 16, 16)},
                    ExportRow{"SquareBitmapAtItsOwnProportions", "/misc/star.png", QSize(48, 48),
                              QRect(0, 0, 48, 48)},
                    ExportRow{"WideDrawingOnASquareCanvas",
                              "/misc/WispSignedInStatusBar_Win_120x16.svg", QSize(30, 30),
                              QRect(0, 0, 30, 4)}),
    tarn::test::RowName());

TEST_P(GalleryExportRefuses, WhatItCannotExport)
{
    const FailingExportRow& row = GetParam();
    const QString file = outputPath("export.png");
    const ProgramRun run = runGallery(QStringList{"--export"} + row.arguments + QStringList{file});
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_TRUE(run.err.contains(row.error)) << run.err.toStdString();
    // A refused export must print no success message and leave no file, whatever the reason for
    // the refusal.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

// A well-formed request for something that is not an icon ends with 1, a size that cannot be
// parsed with 2. Names are matched with their letter case, so "lock" does not find "Lock".
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryExportRefuses,
    testing::Values(
        FailingExportRow{"NameNotInTheCollection",
                         {"/misc/NoSuchIcon_16x16.svg", "32x16"},
                         1,
                         "\"/misc/NoSuchIcon_16x16.svg\" is not an icon of the collection"},
        FailingExportRow{
            "Directory", {"/misc", "32x16"}, 1, "\"/misc\" is not an icon of the collection"},
        FailingExportRow{"LetterCaseDiffers",
                         {"/misc/lock_16x16.svg", "32x16"},
                         1,
                         "\"/misc/lock_16x16.svg\" is not an icon of the collection"},
        FailingExportRow{"MalformedSize",
                         {"/misc/Lock_16x16.svg", "32*16"},
                         2,
                         "\"32*16\" is not WIDTHxHEIGHT"}),
    tarn::test::RowName());

// What the window asks, the command line is told: a file that exists stays unless
// --overwrite says otherwise.
TEST_F(GalleryProgram, ExportReplacesAFileOnlyWithOverwrite)
{
    const QString file = outputPath("lock.png");
    // Reads the file anew at each call. A file that cannot be opened gives empty bytes, which
    // differ from the text written below and so fail the comparison.
    const auto content = [&] {
        QFile existing(file);
        return existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
    };
    {
        // The inner block ends the QFile's life, which flushes and closes it before the program
        // looks at the path.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    const QStringList exportLock{"--export", "/misc/Lock_16x16.svg", "32x32", file};
    const ProgramRun kept = runGallery(exportLock);
    EXPECT_EQ(kept.exitCode, 1);
    // Standard error ends in a line feed, so the section after it is empty and the one at -2 is
    // the last full line. Lines printed before it, for instance by Qt, are tolerated.
    EXPECT_EQ(
        kept.err.section('\n', -2, -2),
        QStringLiteral("tarn-icon-gallery: %1 exists; nothing written (--overwrite replaces it)")
            .arg(file));
    EXPECT_TRUE(kept.out.isEmpty()) << kept.out.toStdString();
    EXPECT_EQ(content(), "mine");

    const ProgramRun replaced = runGallery(exportLock + QStringList{"--overwrite"});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    // The old text is not an image and would load with size 0x0, so the expected size also proves
    // that the content was replaced.
    EXPECT_EQ(QImage(file).size(), QSize(32, 32));
}

TEST_F(GalleryProgram, ExportAllWritesNothingWhenAFileExists)
{
    const QString directory = outputPath("all");
    ASSERT_TRUE(QDir().mkpath(directory + "/misc"));
    // A single taken name among all the icons has to stop the whole export.
    const QString taken = directory + "/misc/star.png";
    {
        QFile existing(taken);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    const ProgramRun run = runGallery({"--export-all", directory, "--palette", "dark"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(
        QStringLiteral("tarn-icon-gallery: %1 exists; nothing written (--overwrite replaces it)\n")
            .arg(taken)))
        << run.err.toStdString();
    // Finding no other folder, and below no other file, shows that existing files are looked for
    // before the first icon is written.
    EXPECT_EQ(QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"misc"});
    EXPECT_EQ(QDir(directory + "/misc").entryList(QDir::Files), QStringList{"star.png"});
}

// A selected row is drawn on the palette's highlight; the icons of the other modes sit on the
// window colour.
TEST_F(GalleryProgram, ContactSheetDrawsSelectedIconsOnThePalettesHighlight)
{
    const IconCollection collection = IconCollection::fromResources();
    // The runs below all use size 8, so one rectangle from a layout of that size holds for every
    // row.
    const QRect firstIcon = ContactSheetWriter(collection, 8).iconRect(0, 0);
    const struct {
        const char* name;
        QStringList options;
        QRgb besideTheIcon;
    } rows[] = {
        {"dark, selected", {"--palette", "dark", "--mode", "selected"}, 0x2a82da},
        {"light, selected, following the palette",
         {"--mode", "selected", "--scheme", "palette"},
         0x308cc6},
        {"dark, disabled", {"--palette", "dark", "--mode", "disabled"}, darkWindow},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString file = outputPath("sheet.png");
        // The rows share one file name, so the later runs write over the sheet of the run before.
        // They do so without --overwrite and still have to exit with 0.
        const ProgramRun run =
            runGallery(QStringList{"--contact-sheet", file, "--size", "8"} + row.options);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage sheet(file);
        // Reads the pixel diagonally outside the icon's top left corner, where no part of the icon
        // can cover the background. The mask drops alpha because the expected colours have none.
        EXPECT_EQ(sheet.pixel(firstIcon.topLeft() - QPoint(1, 1)) & 0xffffff, row.besideTheIcon);
    }
}

TEST_P(GalleryImageFile, IsWrittenInTheFormatItsSuffixNames)
{
    const ImageFileRow& row = GetParam();
    const QString file = outputPath(row.fileName);
    // The replacement changes the list in place, so it works on a copy of the row's arguments.
    const ProgramRun run = runGallery(QStringList(row.arguments).replaceInStrings("FILE", file));
    ASSERT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
    if (row.exitCode != 0) {
        EXPECT_TRUE(run.err.contains("tarn-icon-gallery: " + row.error)) << run.err.toStdString();
        // A suffix that names no format is a usage error; the usage follows.
        EXPECT_EQ(run.err.contains("\nUsage: tarn-icon-gallery"), row.exitCode == 2)
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
        return;
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The format is recognised from the bytes in the file, not from its name, so a file with the
    // right suffix but the wrong content fails.
    EXPECT_EQ(QImageReader::imageFormat(&written), row.format);
}

// The rows also settle an order of checks: the last one has both an unknown icon and an unusable
// suffix, and must report the suffix with code 2, so that is examined before the icon is looked
// up. A name that ends in a dot counts as having no suffix, and 256x256 is the largest icon file
// tried, with 257 refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryImageFile,
    testing::Values(
        ImageFileRow{
            "SheetAsPng", {"--contact-sheet", "FILE", "--size", "8"}, "sheet.png", 0, "png", {}},
        ImageFileRow{
            "SheetAsJpeg", {"--contact-sheet", "FILE", "--size", "8"}, "sheet.jpg", 0, "jpeg", {}},
        ImageFileRow{"SheetSuffixInCapitals",
                     {"--contact-sheet", "FILE", "--size", "8"},
                     "SHEET.JPEG",
                     0,
                     "jpeg",
                     {}},
        ImageFileRow{
            "SheetAsBmp", {"--contact-sheet", "FILE", "--size", "8"}, "sheet.bmp", 0, "bmp", {}},
        ImageFileRow{"ExportAsPng",
                     {"--export", "/misc/star.png", "32x32", "FILE"},
                     "star.png",
                     0,
                     "png",
                     {}},
        ImageFileRow{"ExportAsBmp",
                     {"--export", "/misc/star.png", "32x32", "FILE"},
                     "star.bmp",
                     0,
                     "bmp",
                     {}},
        ImageFileRow{"ExportAsPortablePixmap",
                     {"--export", "/misc/star.png", "32x32", "FILE"},
                     "star.ppm",
                     0,
                     "ppm",
                     {}},
        ImageFileRow{"ExportAsIcon",
                     {"--export", "/misc/star.png", "256x256", "FILE"},
                     "star.ico",
                     0,
                     "ico",
                     {}},
        ImageFileRow{"ExportBeyondWhatAnIconHolds",
                     {"--export", "/misc/star.png", "257x16", "FILE"},
                     "star.ico",
                     1,
                     {},
                     "a .ico file cannot hold 257x16 pixels (it would hold "},
        ImageFileRow{"SheetBeyondWhatACursorHolds",
                     {"--contact-sheet", "FILE", "--size", "8"},
                     "sheet.cur",
                     1,
                     {},
                     "a .cur file cannot hold "},
        ImageFileRow{
            "SheetAsSvgWhichQtOnlyReads",
            {"--contact-sheet", "FILE", "--size", "8"},
            "sheet.svg",
            2,
            {},
            "the suffix \".svg\" names no image format that can be written; end the file name in "
            "one of .bmp"},
        ImageFileRow{"SheetAsText",
                     {"--contact-sheet", "FILE", "--size", "8"},
                     "sheet.txt",
                     2,
                     {},
                     "the suffix \".txt\" names no image format"},
        ImageFileRow{"SheetWithoutSuffix",
                     {"--contact-sheet", "FILE", "--size", "8"},
                     "sheet",
                     2,
                     {},
                     "a file name without a suffix names no image format"},
        ImageFileRow{"SheetEndingInADot",
                     {"--contact-sheet", "FILE", "--size", "8"},
                     "sheet.",
                     2,
                     {},
                     "a file name without a suffix names no image format"},
        ImageFileRow{"ExportAsGifWhichQtOnlyReads",
                     {"--export", "/misc/star.png", "32x32", "FILE"},
                     "star.gif",
                     2,
                     {},
                     "the suffix \".gif\" names no image format"},
        ImageFileRow{"ExportOfAMissingIconAsText",
                     {"--export", "/misc/NoSuchIcon.svg", "32x32", "FILE"},
                     "star.txt",
                     2,
                     {},
                     "the suffix \".txt\" names no image format"}),
    tarn::test::RowName());

TEST_P(GalleryCheckMap, ReportsEntriesThatDoNotResolve)
{
    const MapRow& row = GetParam();
    const QString map = mapPath(row.mapFile);
    const ProgramRun run = runGallery({"--check-map", map});
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
    // Compares whole lists, so a missing, extra or reordered line fails. Skipping empty parts
    // removes the piece after the final line feed.
    EXPECT_EQ(run.out.split('\n', Qt::SkipEmptyParts),
              QStringList(row.outLines).replaceInStrings("MAP", map))
        << run.out.toStdString();
    if (row.error.isEmpty()) {
        EXPECT_FALSE(run.err.contains(map)) << run.err.toStdString();
    } else {
        // Works on a copy because replace() changes the string it is called on.
        EXPECT_TRUE(run.err.contains(QString(row.error).replace("MAP", map)))
            << run.err.toStdString();
    }
}

// Entries are counted after repeated keys have been merged, with the last value winning. In
// duplicate-keys.json the first value of "Lock" does not exist but the last does, so it resolves,
// and two warnings alone leave the exit code at 0. One missing entry makes it 1, and a map that
// cannot be read or has the wrong shape makes it 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryCheckMap,
    testing::Values(
        MapRow{"AllResolve",
               "all-resolve.json",
               0,
               {"MAP: 5 entries, 5 resolve, 0 missing, 0 warnings"},
               {}},
        MapRow{"EmptyObject",
               "empty-object.json",
               0,
               {"MAP: 0 entries, 0 resolve, 0 missing, 0 warnings"},
               {}},
        MapRow{"OneMissingResource",
               "one-missing.json",
               1,
               {R"(missing: "Gone" -> "/misc/Gone_16x16.svg")",
                "MAP: 2 entries, 1 resolve, 1 missing, 0 warnings"},
               {}},
        MapRow{
            "NamesThatOnlyLookLikeIcons",
            "near-misses.json",
            1,
            {R"(missing: "Case" -> "/misc/lock_16x16.svg" (did you mean "/misc/Lock_16x16.svg"?))",
             R"(missing: "Directory" -> "/misc")", R"(missing: "Empty" -> "")",
             R"(missing: "Qt resource" -> "/qt-project.org/styles/commonstyle/images/up-16.png")",
             R"(missing: "Two colons" -> "::/misc/Lock_16x16.svg" (did you mean ":/misc/Lock_16x16.svg"?))",
             "MAP: 5 entries, 0 resolve, 5 missing, 0 warnings"},
            {}},
        MapRow{
            "KeysGivenTwiceWarnOnly",
            "duplicate-keys.json",
            0,
            {R"(warning: "Lock" is given 2 times; the reader keeps the last: line 2 -> "/misc/Gone_16x16.svg", )"
             R"(line 4 -> "/misc/Lock_16x16.svg")",
             R"(warning: "Folder" is given 2 times; the reader keeps the last: )"
             R"(line 5 -> "/file-types/folder.svg", line 5 -> "/file-types/folder.svg")",
             "MAP: 3 entries, 3 resolve, 0 missing, 2 warnings"},
            {}},
        MapRow{
            "KeyGivenTwiceEndsMissing",
            "duplicate-and-missing.json",
            1,
            {R"(missing: "Gone" -> "/misc/Gone_16x16.svg")",
             R"(warning: "Gone" is given 2 times; the reader keeps the last: line 3 -> "/misc/star.png", )"
             R"(line 4 -> "/misc/Gone_16x16.svg")",
             "MAP: 2 entries, 1 resolve, 1 missing, 1 warning"},
            {}},
        MapRow{"MalformedJson",
               "malformed.json",
               2,
               {"MAP: no entries checked"},
               "MAP: not valid JSON: [json.exception.parse_error.101]"},
        MapRow{"TopLevelIsNotAnObject",
               "top-level-array.json",
               2,
               {"MAP: no entries checked"},
               "MAP: not a name map (an object of strings): [json.exception.type_error.302]"},
        MapRow{"ValueIsNotAString",
               "number-value.json",
               2,
               {"MAP: no entries checked"},
               "MAP: not a name map (an object of strings): [json.exception.type_error.302]"},
        MapRow{"MissingFile",
               "no-such-map.json",
               2,
               {"MAP: no entries checked"},
               "MAP: cannot read the name map: no such file"},
        MapRow{"Folder",
               ".",
               2,
               {"MAP: no entries checked"},
               "MAP: cannot read the name map: not a file"}),
    tarn::test::RowName());

TEST_F(GalleryProgram, CheckMapGivesTheParseErrorOfAPathWithALineFeed)
{
    // The library reports the path, a line feed and the parser's text in one message; the
    // terminal is shown the line feed escaped.
    const QString map = outputPath("two\nlines.json");
    // Copies the malformed map under the awkward name, so the parse error is the same as in the
    // table and only the path differs.
    ASSERT_TRUE(QFile::copy(mapPath("malformed.json"), map));
    const ProgramRun run = runGallery({"--check-map", map});
    EXPECT_EQ(run.exitCode, 2);
    // The doubled backslash stands for a backslash followed by the letter n, which is how the line
    // feed in the path must appear.
    EXPECT_TRUE(run.err.contains(outputPath("two\\nlines.json")
                                 + ": not valid JSON: [json.exception.parse_error.101]"))
        << run.err.toStdString();
}

TEST_F(GalleryProgram, CheckMapEscapesWhatATerminalWouldObey)
{
    const QString map = outputPath("controls.json");
    QFile file(map);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"Bell\u0007": "/misc/\u001b[2JLock.svg", "Tab\t": "/misc/Lock_16x16.svg",)"
               R"( "Tab\t": "/misc/a\nb.svg"})");
    // The object lives until the end of the test, so it must be closed here for the text to be on
    // disk when the program reads it.
    file.close();
    const ProgramRun run = runGallery({"--check-map", map});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(R"(missing: "Bell\u0007" -> "/misc/\u001b[2JLock.svg")"))
        << run.out.toStdString();
    EXPECT_TRUE(
        run.out.contains(R"(warning: "Tab\t" is given 2 times; the reader keeps the )"
                         R"(last: line 1 -> "/misc/Lock_16x16.svg", line 1 -> "/misc/a\nb.svg")"))
        << run.out.toStdString();
    // Below 0x20 only the line feed that ends a line may appear. A raw bell (0x07) or escape
    // (0x1b) would be caught here even outside the lines checked above.
    for (const QChar c : run.out) {
        EXPECT_TRUE(c == '\n' || c.unicode() >= 0x20) << int(c.unicode());
    }
}

TEST(GalleryProgramWindow, RefusesAMapThatCannotBeRead)
{
    // The window stays closed, so this runs headless like the rest.
    const QString map = mapPath("no-such-map.json");
    // runGallery waits without a limit, so a window that did open and stay open would block this
    // test instead of failing it.
    const ProgramRun run = runGallery({"--map", map});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(map + ": cannot read the name map: no such file"))
        << run.err.toStdString();
}

TEST(GalleryProgramHelp, NamesEveryOptionAndTheFormatsItWrites)
{
    const ProgramRun help = runGallery({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Looks for fragments, so the wording around them may change. The last one also fixes that
    // .ppm directly follows .png in the list of formats.
    for (const char* text :
         {"--contact-sheet <FILE>", "--size <N>", "--background <light|dark>", "--export <NAME>",
          "--check-map <MAP.json>", "--map <MAP.json>", "leading ':'", ".png, .ppm"}) {
        EXPECT_TRUE(help.out.contains(text)) << text;
    }
}

TEST(GalleryProgramVersion, PrintsTheProjectsVersionForHelp2manAndPackagers)
{
    const ProgramRun run = runGallery({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // Compares the whole output, so an additional line or word breaks it. The version macro must
    // be a string literal to be joined here.
    EXPECT_EQ(run.out, "tarn-icon-gallery " TARN_PROJECT_VERSION "\n");
}

// "--contact-sheet FILE" for each option line of --help, "-h, --help" for one with two names.
QStringList helpOptions(const QString& help)
{
    // Matches a line indented by exactly two spaces before a dash and captures up to the next two
    // spaces or the end of the line. "  --size <N>  text" gives "--size <N>", while description
    // lines that are indented further do not match.
    static const QRegularExpression optionLine(QStringLiteral("^  (-\\S.*?)(?:  |$)"));
    QStringList options;
    for (const QString& line : help.split('\n')) {
        if (const QRegularExpressionMatch match = optionLine.match(line); match.hasMatch()) {
            // The angle brackets go because the manual page's names are gathered without them; the
            // two lists could not be equal otherwise.
            options.append(match.captured(1).remove('<').remove('>'));
        }
    }
    return options;
}

// The same for the line after each .TP of the manual page's OPTIONS section.
QStringList manualPageOptions(const QString& page)
{
    // Keeps the text between the OPTIONS heading and the next section heading. Without that
    // heading the result is empty and no names are found.
    const QString options =
        page.section(QStringLiteral("\n.SH OPTIONS\n"), 1).section("\n.SH ", 0, 0);
    const QStringList lines = options.split('\n');
    QStringList names;
    // Stops one line early because each .TP is read together with the line after it.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == ".TP") {
            // Drops the first word, the font macro. A line such as .BI \-\-size " N" becomes
            // "--size N" once the dashes are unescaped, the quotes removed and the doubled space
            // collapsed.
            QString option = lines.at(i + 1).section(' ', 1);
            names.append(option.replace("\\-", "-").remove('"').simplified());
        }
    }
    return names;
}

TEST(GalleryProgramManualPage, ListsExactlyTheOptionsOfHelp)
{
    QFile file(TARN_MANUAL_PAGE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << TARN_MANUAL_PAGE;
    const QString page = QString::fromUtf8(file.readAll());
    const QStringList fromHelp = helpOptions(runGallery({"--help"}).out);
    // Without a lower bound, two empty lists would be equal and the comparison below would pass
    // without having checked an option.
    EXPECT_GE(fromHelp.size(), 9) << fromHelp.join(" | ").toStdString();
    // The order counts too: the manual page has to list the options in the sequence that --help
    // prints them.
    EXPECT_EQ(manualPageOptions(page), fromHelp);
    EXPECT_TRUE(page.contains(".TH TARN-ICON-GALLERY 1 ")) << "section 1";
    EXPECT_TRUE(page.contains("\"TarnIconResources " TARN_PROJECT_VERSION "\""));
}

TEST(GalleryProgramWindow, RefusesToSelectAnIconThatIsNotInTheCollection)
{
    // The name differs from a real icon only in letter case, so --select must be as strict as
    // --export and must not settle for the nearest match.
    const ProgramRun run = runGallery({"--select", "/misc/lock_16x16.svg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(
        "tarn-icon-gallery: \"/misc/lock_16x16.svg\" is not an icon of the collection\n"))
        << run.err.toStdString();
}

TEST_P(GalleryUsage, ErrorsGiveTheProgramsOwnUsage)
{
    const UsageRow& row = GetParam();
    const ProgramRun run = runGallery(row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    // The error has to be followed at once by the usage line, so nothing may be printed between
    // the two; text before the error is accepted.
    EXPECT_TRUE(run.err.contains("tarn-icon-gallery: " + row.error + "\nUsage: tarn-icon-gallery"))
        << run.err.toStdString();
}

// Qt's own options (-platform, -style …) would be acted on by Qt before the usage message.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryUsage,
    testing::Values(UsageRow{"UnknownOption", {"--bogus"}, "Unknown option 'bogus'."},
                    UsageRow{"QtPlatformOption",
                             {"-platform", "no-such-platform"},
                             "Unknown option 'platform'."},
                    UsageRow{"QtStyleOption", {"-style", "fusion"}, "Unknown option 'style'."},
                    UsageRow{"UnknownOptionBesideAMode",
                             {"--check-map", "map.json", "--verbose"},
                             "Unknown option 'verbose'."},
                    UsageRow{"StrayArgument", {"sheet.png"}, "unexpected argument \"sheet.png\""}),
    tarn::test::RowName());
