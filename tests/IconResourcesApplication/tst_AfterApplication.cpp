// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// A host may keep the service, and icons it handed out, beyond its application object. From
// then on nothing more is handed out, and nothing aborts, up to and including the exit, which
// destroys the service last.

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

using tarn::Guid;
using tarn::platform::qt::IconResources;

namespace {

constexpr std::string_view lock = "/misc/Lock_16x16.svg";
constexpr std::string_view missing = "/misc/NoSuch.svg";

// Paints every icon as a host's toolbar would. Without an application even an empty QPixmap
// aborts, so a pixmap is no way to look at them.
void paint(const std::vector<QIcon>& icons)
{
    QImage canvas(64, 64, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    for (const QIcon& icon : icons) {
        icon.paint(&painter, QRect(0, 0, 32, 32));
    }
    painter.end();
    EXPECT_EQ(canvas.pixelColor(16, 16).alpha(), 0);
}

TEST(AfterApplication, NothingIsHandedOutAndNothingAborts)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);

    IconResources& service = IconResources::instance();
    const Guid id = service.getImageId(lock);
    ASSERT_FALSE(id.isNull());
    ASSERT_NE(service.getTarnImage(lock, 32, 32, true), nullptr);
    ASSERT_NE(service.getTarnImage(missing, 32, 32, true), nullptr);
    ASSERT_FALSE(service.getBlankQIcon().isNull());
    ASSERT_FALSE(service.getCriticalQIcon().isNull());
    // Kept by the host, and destroyed only after the application.
    const QIcon keptIcon = service.getQIcon(lock);
    const QIcon keptBlank = service.getBlankQIcon();

    application.reset();

    const std::vector<QIcon> icons = {service.getQIcon(lock), service.getQIcon(missing),
                                      service.getBlankQIcon(), service.getCriticalQIcon()};
    for (const QIcon& icon : icons) {
        EXPECT_TRUE(icon.isNull());
    }
    EXPECT_TRUE(service.getImageId(lock).isNull());
    for (const bool useCache : {true, false}) {
        EXPECT_EQ(service.getTarnImage(lock, 32, 32, useCache), nullptr);
        EXPECT_EQ(service.getTarnImage(missing, 32, 32, useCache), nullptr);
        EXPECT_EQ(service.getTarnImageFromId(id, 32, 32, useCache), nullptr);
    }
    EXPECT_EQ(service.getAspectRatio(lock), 1.0);
    EXPECT_TRUE(service.existsIcon(lock));
    paint(icons);
    // The service stays: the exit destroys it with its cached icons and images.
}

} // namespace
