// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "RowName.h"

#include "Platform/Qt/IconResources/IconInkRecolourer.h"
#include "Platform/Qt/IconResources/IconResources.h"
#include "Platform/Qt/IconResourcesQuick/IconImageProvider.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QQuickTextureFactory>
#include <QSvgRenderer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

using tarn::platform::qt::IconImageProvider;
using tarn::platform::qt::IconInkRecolourer;
using tarn::platform::qt::IconResources;

namespace {

// Drives the asynchronous image provider as Qt Quick does and checks what arrives: an image of the
// expected size, an error text, or the inks that suit the palette. The request helper starts a
// response, runs an event loop until it finishes and copies the outcome into a plain struct; the
// tests go through it except for the lifetime test, which handles raw responses. Expected inks
// come from rendering the same resource directly with QSvgRenderer. The palette fixture changes
// the application palette and the shared icon service, and restores the one and resets the other
// afterwards.
struct Response {
    QImage image;
    QString error;
};

// Waits for the response as Qt Quick does: on the thread that asked, in its event loop.
Response request(IconImageProvider& provider, const QString& id, QSize size)
{
    const std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object, so the handler runs in this thread even if the signal is
    // emitted in another. The connection is made after the request, so the helper relies on
    // finished() not being emitted inside requestImageResponse() itself.
    QObject::connect(response.get(), &QQuickImageResponse::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // Only against a hang: a render takes milliseconds.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    // The timer can end the loop as well, so the flag is what tells a finished response from a
    // timeout.
    EXPECT_TRUE(finished) << "no finished() for " << id.toStdString();
    Response result{{}, response->errorString()};
    // The caller owns the factory, hence the unique_ptr. Without a factory the image stays null,
    // which is what the refusal tests look for.
    if (const std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory()); factory) {
        result.image = factory->image();
    }
    return result;
}

// Tells a real drawing from a transparent image that merely has the right size.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                return true;
            }
        }
    }
    return false;
}

struct SizeCase {
    std::string_view name;
    const char* id;
    QSize requested;
    QSize expected;
};

class ProviderSize : public testing::TestWithParam<SizeCase> {};

TEST_P(ProviderSize, GivesTheIconAtTheSizeThatFollowsTheRequest)
{
    const SizeCase& row = GetParam();
    IconImageProvider provider;
    const Response response = request(provider, row.id, row.requested);
    EXPECT_EQ(response.error, QString());
    EXPECT_EQ(response.image.size(), row.expected);
    EXPECT_TRUE(hasInk(response.image));
}

// A default QSize is -1 by -1 and asks for the icon's own size. A side of zero or less follows the
// other one in the icon's proportions: for the 120x16 drawing, width 60 gives 60 * 16 / 120 = 8
// and height 32 gives 32 * 120 / 16 = 240. When both sides are given, the image has exactly that
// size, whatever the proportions.
INSTANTIATE_TEST_SUITE_P(
    Requests, ProviderSize,
    testing::Values(SizeCase{"drawingAtItsCanvas", "misc/Lock_16x16.svg", {}, {16, 16}},
                    SizeCase{"leadingSlashAccepted", "/misc/Lock_16x16.svg", {32, 32}, {32, 32}},
                    SizeCase{"widthOnlyKeepsProportions",
                             "misc/WispSignedInStatusBar_Win_120x16.svg",
                             {60, 0},
                             {60, 8}},
                    SizeCase{"heightOnlyKeepsProportions",
                             "misc/WispSignedInStatusBar_Win_120x16.svg",
                             {-1, 32},
                             {240, 32}},
                    SizeCase{"oddSizeHonoured", "misc/Lock_16x16.svg", {17, 33}, {17, 33}},
                    SizeCase{
                        "dotsInsideAFileName", "mappedFromDrc/SaveAs..._20x20.svg", {}, {20, 20}},
                    SizeCase{"spaceInAFileName", "TrackerDialog/Diagonal arrow.svg", {}, {14, 11}},
                    SizeCase{"bitmapAtItsPixels", "misc/star.png", {}, {512, 512}},
                    SizeCase{"bitmapScaled", "misc/star.png", {48, 48}, {48, 48}},
                    SizeCase{"windowsIconFile", "misc/TARN.ICO", {32, 32}, {32, 32}}),
    tarn::test::RowName{});

TEST(ProviderSize, FitsTheIconIntoAnOddSizeCentred)
{
    IconImageProvider provider;
    const QImage image = request(provider, "misc/Lock_16x16.svg", {17, 33}).image;
    // The pixel positions below only make sense at this size, so the test stops on any other.
    ASSERT_EQ(image.size(), QSize(17, 33));
    // The 17x17 drawing sits between 8 transparent rows above and below.
    for (const int y : {0, 7, 25, 32}) {
        // The four rows are the first and last of each transparent band: 0 to 7 above the drawing
        // and 25 to 32 below it, since (33 - 17) / 2 = 8.
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixelColor(x, y).alpha(), 0) << "at " << x << "," << y;
        }
    }
}

struct RefusalCase {
    std::string_view name;
    const char* id;
    QSize requested;
    // Only a part of the message, because the test looks for it inside the full error text.
    const char* error;
};

class ProviderRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(ProviderRefusal, GivesAnErrorThatSaysWhy)
{
    const RefusalCase& row = GetParam();
    IconImageProvider provider;
    const Response response = request(provider, row.id, row.requested);
    EXPECT_TRUE(response.image.isNull());
    EXPECT_TRUE(response.error.contains(QString::fromUtf8(row.error)))
        << response.error.toStdString();
}

// The size limit holds for the final size, not just the requested one: a height of 4000 is allowed
// by itself, but the 120x16 drawing would then be 4000 * 120 / 16 = 30000 wide. Names must match
// in letter case, and a directory of the collection is no icon. Paths with dot, dot-dot or empty
// parts are refused even where they would lead to an existing icon.
INSTANTIATE_TEST_SUITE_P(
    Requests, ProviderRefusal,
    testing::Values(
        RefusalCase{"missingName",
                    "misc/NoSuchIcon_16x16.svg",
                    {16, 16},
                    "no icon \"misc/NoSuchIcon_16x16.svg\" in the collection"},
        RefusalCase{"wrongLetterCase", "misc/lock_16x16.svg", {}, "no icon"},
        RefusalCase{"directory", "misc", {}, "no icon \"misc\""},
        RefusalCase{"emptyId", "", {16, 16}, "no icon name given"},
        RefusalCase{"dotDotPart", "misc/../misc/Lock_16x16.svg", {16, 16}, "\"..\" part"},
        RefusalCase{"dotPart", "misc/./Lock_16x16.svg", {}, "\"..\" part"},
        RefusalCase{"doubleSlash", "misc//Lock_16x16.svg", {}, "an empty"},
        RefusalCase{"sideTooLarge", "misc/Lock_16x16.svg", {5000, 16}, "above 4096 pixels"},
        RefusalCase{"followedSideTooLarge",
                    "misc/WispSignedInStatusBar_Win_120x16.svg",
                    {0, 4000},
                    "above 4096 pixels"}),
    tarn::test::RowName{});

// The lock drawn at 32 px with the inks of a variant, or as the file has it.
QImage lockWithInks(std::optional<IconInkRecolourer::Variant> inks)
{
    QFile file(":/misc/Lock_16x16.svg");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray drawing = file.readAll();
    // The inks are replaced in the text before parsing, so this render does not go through the
    // provider and can serve as the reference for it.
    QSvgRenderer renderer(inks ? IconInkRecolourer::recoloured(drawing, *inks) : drawing);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // The image starts with undefined pixels, and the drawing does not have to cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

struct PaletteCase {
    std::string_view name;
    bool follow;
    QColor window;
    // Empty means the inks of the file, as expected when the service does not follow the palette.
    std::optional<IconInkRecolourer::Variant> inks;
};

class ProviderPalette : public testing::TestWithParam<PaletteCase> {
protected:
    void TearDown() override
    {
        QGuiApplication::setPalette(original);
        IconResources::resetInstance();
    }

    // Initialised when the fixture is constructed, before the test body changes the palette, so
    // TearDown can put the earlier one back.
    const QPalette original = QGuiApplication::palette();
};

TEST_P(ProviderPalette, DrawsTheInksOfTheServiceModeAndPalette)
{
    const PaletteCase& row = GetParam();
    // Otherwise the rows could not tell the variants apart.
    ASSERT_NE(lockWithInks(IconInkRecolourer::Variant::light),
              lockWithInks(IconInkRecolourer::Variant::dark));
    // If the file looked the same as the dark variant, the row that does not follow on a dark
    // window would pass even when the provider recoloured.
    ASSERT_NE(lockWithInks(std::nullopt), lockWithInks(IconInkRecolourer::Variant::dark));

    QPalette palette = QGuiApplication::palette();
    // Only the window role changes, as that is what separates the light variant from the dark one.
    palette.setColor(QPalette::Window, row.window);
    QGuiApplication::setPalette(palette);
    IconResources::instance().setFollowPalette(row.follow);
    IconImageProvider provider;
    const QImage image = request(provider, "misc/Lock_16x16.svg", {32, 32}).image;
    // Images in different formats compare unequal, so the result is brought to the format
    // lockWithInks uses.
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), lockWithInks(row.inks));
}

// The first and last rows share the same dark window and differ only in the follow flag, so a
// difference in inks between them can come only from the service mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, ProviderPalette,
    testing::Values(PaletteCase{"notFollowingKeepsTheFile", false, QColor(0x2b, 0x2b, 0x2b), {}},
                    PaletteCase{"followingOnALightWindow", true, QColor(0xf0, 0xf0, 0xf0),
                                IconInkRecolourer::Variant::light},
                    PaletteCase{"followingOnADarkWindow", true, QColor(0x2b, 0x2b, 0x2b),
                                IconInkRecolourer::Variant::dark}),
    tarn::test::RowName{});

// Qt Quick deletes a response it no longer needs, whatever step its rendering has reached.
TEST(ProviderLifetime, OutlivesResponsesDeletedBeforeTheyFinish)
{
    // Declared before the kept responses, so it is destroyed after them.
    IconImageProvider provider;
    std::vector<std::unique_ptr<QQuickImageResponse>> kept;
    int finished = 0;
    // Of the 40 requests the 20 with an even index are deleted at once, while their rendering may
    // still be waiting or running. The other 20 must finish undisturbed.
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse("misc/Lock_16x16.svg", {64, 64}));
        if (i % 2 == 0) {
            continue; // deleted at once
        }
        QObject::connect(response.get(), &QQuickImageResponse::finished, [&] { ++finished; });
        kept.push_back(std::move(response));
    }
    // Only against a hang.
    const QDeadlineTimer deadline(20000);
    // processEvents() returns as soon as nothing is pending, so it has to be called again until
    // the kept responses have finished or the deadline has passed.
    while (finished < int(kept.size()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Also fails when the loop ended on the deadline, since the count is then short of 20.
    EXPECT_EQ(finished, int(kept.size()));
    for (const auto& response : kept) {
        EXPECT_EQ(response->errorString(), QString());
    }
}

} // namespace
