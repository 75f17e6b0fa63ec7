// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconServiceTest.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tarn::platform::qt::IconResources;
using tarn::platform::qt::IconResourcesTestPeer;

using IconResourcesFrame = tarn::test::IconServiceTest;
using tarn::test::MarkedCriticalStyle;

// Checks service-wide behaviour through the public calls: how long the single instance lives, how
// names are looked up, and what the blank and critical icons contain. After such a call the test
// peer looks at the caches and the blank pixmap to show what the call stored. A reset replaces the
// service, so a test that resets fetches the instance again and builds a new peer on it.
TEST_F(IconResourcesFrame, InstanceIsOneObjectUntilReset)
{
    IconResources* first = &IconResources::instance();
    EXPECT_EQ(first, &IconResources::instance());

    // The new object may land at the old address, so comparing pointers would prove nothing. Its
    // empty cache and null blank pixmap are checked instead.
    IconResources::resetInstance();
    IconResources& fresh = IconResources::instance();
    const IconResourcesTestPeer peer(fresh);
    EXPECT_EQ(peer.iconCacheSize(), 0u);
    EXPECT_EQ(peer.blankPixmap(), nullptr);
}

TEST_F(IconResourcesFrame, ResetWithoutServiceIsHarmless)
{
    IconResources::resetInstance();
    IconResources::resetInstance();
    EXPECT_FALSE(IconResources::instance().existsIcon("/no/such/icon.svg"));
}

struct ExistsCase {
    const char* name;
    std::string_view iconName;
    bool exists;
};

class ExistsIcon : public IconResourcesFrame, public testing::WithParamInterface<ExistsCase> {};

TEST_P(ExistsIcon, AsksTheResourceSystemForColonAndName)
{
    const auto& row = GetParam();
    IconResources& service = IconResources::instance();
    EXPECT_EQ(service.existsIcon(row.iconName), row.exists);

    // Asking whether an icon exists must not load it or give it an id, so both containers stay
    // empty for found and missing names alike.
    const IconResourcesTestPeer peer(service);
    EXPECT_EQ(peer.iconCacheSize(), 0u);
    EXPECT_EQ(peer.nameToIdSize(), 0u);
}

// The lookup puts a colon before the name as given. "/tarn-test/frame.svg" becomes
// ":/tarn-test/frame.svg" and is found, a name with its own colon becomes "::/tarn-test/frame.svg"
// and is not, and the empty name becomes ":", the resource root.
INSTANTIATE_TEST_SUITE_P(Names, ExistsIcon,
                         testing::Values(ExistsCase{"file", "/tarn-test/frame.svg", true},
                                         ExistsCase{"directory", "/tarn-test", true},
                                         ExistsCase{"colon_is_not_dropped", ":/tarn-test/frame.svg",
                                                    false},
                                         ExistsCase{"missing", "/tarn-test/missing.svg", false},
                                         ExistsCase{"case_matters", "/tarn-test/FRAME.svg", false},
                                         ExistsCase{"empty_is_the_root", "", true}),
                         tarn::test::RowName());

TEST_F(IconResourcesFrame, ExistsIconNeverLooksOnDisk)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The string_view below only borrows these bytes, so the array has to be a named object that
    // outlives the call.
    const QByteArray onDisk = folder.path().toUtf8();
    EXPECT_FALSE(IconResources::instance().existsIcon(
        std::string_view(onDisk.constData(), static_cast<std::size_t>(onDisk.size()))));
}

TEST_F(IconResourcesFrame, BlankIconIsTransparentAndSharesOnePixmapPerService)
{
    IconResources& service = IconResources::instance();
    const QIcon first = service.getBlankQIcon();
    const QIcon second = service.getBlankQIcon();

    const QImage image = first.pixmap(QSize(IconResources::iconSize, IconResources::iconSize))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // This also pins iconSize to 160 and relies on a device pixel ratio of 1; a higher ratio could
    // give a larger image.
    ASSERT_EQ(image.size(), QSize(160, 160));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        }
    }

    const IconResourcesTestPeer peer(service);
    ASSERT_NE(peer.blankPixmap(), nullptr);
    // Copies of a pixmap keep its cache key, while a scaled one gets a new key. Both icons are
    // therefore asked for exactly 160 by 160.
    const qint64 key = peer.blankPixmap()->cacheKey();
    EXPECT_EQ(first.pixmap(QSize(160, 160)).cacheKey(), key);
    EXPECT_EQ(second.pixmap(QSize(160, 160)).cacheKey(), key);

    IconResources::resetInstance();
    IconResources& fresh = IconResources::instance();
    // The blank pixmap is made on the first request, so without this call the peer would still see
    // null.
    fresh.getBlankQIcon();
    ASSERT_NE(IconResourcesTestPeer(fresh).blankPixmap(), nullptr);
    EXPECT_NE(IconResourcesTestPeer(fresh).blankPixmap()->cacheKey(), key);
}

TEST_F(IconResourcesFrame, CriticalIconFollowsTheApplicationStyle)
{
    IconResources& service = IconResources::instance();
    for (const QColor mark : {QColor(Qt::red), QColor(Qt::blue)}) {
        // QApplication takes ownership of the style and deletes the one before it. The service
        // stays the same in both passes, so a critical icon kept from the red pass would fail the
        // blue one.
        QApplication::setStyle(new MarkedCriticalStyle(mark));
        const QImage image = service.getCriticalQIcon().pixmap(QSize(8, 8)).toImage();
        EXPECT_EQ(image.pixelColor(4, 4), mark);
    }
    // The style belongs to the whole process, so a known one is put back for the tests that
    // follow.
    QApplication::setStyle(QStringLiteral("Fusion"));
}
