// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// A host may keep the service, and icons it handed out, beyond its application object. From
// then on nothing more is handed out, and nothing aborts, up to and including the exit, which
// destroys the service last.

#include "LogRecorder.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

std::vector<std::string> infoTexts(tarn::test::LogRecorder& log)
{
    std::vector<std::string> texts;
    for (const tarn::test::LoggedMessage& message : log.take()) {
        if (message.type == QtInfoMsg) {
            texts.push_back(message.text);
        }
    }
    return texts;
}

// Its first calls come before any application object existed: it runs first in this program,
// and alone in a process of its own under CTest.
TEST(AfterApplication, ANullIconForWantOfAnApplicationIsSaidOnceBeforeAndOnceAfter)
{
    const std::string notYet = "There is no application object yet: icons are null and images "
                               "empty until a QGuiApplication exists.";
    const std::string gone =
        "The application object is gone: icons are null and images empty from now on.";
    tarn::test::LogRecorder log(QStringLiteral("tarn.iconresources.info=true"));
    IconResources& service = IconResources::instance();
    for (int call = 0; call < 3; ++call) {
        EXPECT_TRUE(service.getQIcon(lock).isNull());
        EXPECT_EQ(service.getTarnImage(lock, 16, 16, false), nullptr);
    }
    EXPECT_EQ(infoTexts(log), std::vector<std::string>{notYet});

    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    EXPECT_FALSE(service.getQIcon(lock).isNull());
    EXPECT_TRUE(infoTexts(log).empty());

    application.reset();
    EXPECT_TRUE(service.getQIcon(lock).isNull());
    EXPECT_TRUE(service.getImageId(lock).isNull());
    EXPECT_EQ(infoTexts(log), std::vector<std::string>{gone});

    // Said again by the next service, once.
    IconResources::resetInstance();
    IconResources::instance().getQIcon(lock);
    IconResources::instance().getQIcon(lock);
    EXPECT_EQ(infoTexts(log), std::vector<std::string>{gone});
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
