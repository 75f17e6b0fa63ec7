// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Built once for each kind of host application (TARN_TEST_APPLICATION), under a suite named
// after it (TARN_TEST_SUITE).

#include "IconResourcesTestPeer.h"
#include "MapFiles.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

using tarn::platform::qt::IconNameMapper;
using tarn::platform::qt::IconResources;
using tarn::platform::qt::IconResourcesTestPeer;

namespace {

// Runs one set of tests against the icon service in a program with no application object, or with
// a core, Gui or widgets one. The build picks the kind, and two constants derived from it give the
// expected results, so the test bodies stay the same for each build. A global environment owns the
// application around the whole run, while the fixture resets the service before and after each
// test, so that its caches start empty and are gone before the application is.
enum class Application { none, core, gui, widgets };
constexpr Application application = Application::TARN_TEST_APPLICATION;

// QPixmap needs a QGuiApplication, and QApplication derives from it, so icons load with either
// kind.
constexpr bool iconsLoad = application == Application::gui || application == Application::widgets;
// The critical icon comes from the widget style, which needs a QApplication. In the Gui build
// icons therefore load, yet a missing name still gives a null icon.
constexpr bool criticalIconExists = application == Application::widgets;

constexpr std::string_view missing = "/misc/NoSuch.svg";

// Makes the program's application before the first test and destroys it after the last.
class ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        // A platform chosen by the caller wins. The variable has to be set before the application
        // is constructed, because the platform plugin is loaded then.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        switch (application) {
        case Application::none:
            break;
        case Application::core:
            m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
            break;
        case Application::gui:
            m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
            break;
        case Application::widgets:
            m_application = std::make_unique<QApplication>(m_argc, m_argv);
            break;
        }
    }
    void TearDown() override { m_application.reset(); }

private:
    // Qt keeps references to argc and argv for the application's whole life. They are members
    // declared before m_application, so they are destroyed after it.
    int m_argc = 1;
    char m_name[5] = "test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

// The variable exists only so that the registration runs during static initialisation, before the
// tests start. GoogleTest owns the environment and deletes it.
const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// An icon that counts its pixmap requests and, without a Gui application, fails the test
// rather than letting Qt abort the process.
class CountingEngine : public QIconEngine {
public:
    explicit CountingEngine(int& requests)
        : m_requests(requests)
    {
    }
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    // The copy binds to the same counter, so requests made through a cloned icon are counted too.
    QIconEngine* clone() const override { return new CountingEngine(*this); }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Counted before the throw, so a forbidden request shows in the total even if the
        // exception is caught on the way.
        ++m_requests;
        if (!iconsLoad) {
            throw std::logic_error("a pixmap was asked for without a Gui application");
        }
        QPixmap pixmap(size);
        pixmap.fill(Qt::red);
        return pixmap;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }

private:
    int& m_requests;
};

class TARN_TEST_SUITE : public testing::Test {
protected:
    void SetUp() override { IconResources::resetInstance(); }
    // Destroys the service and its cached icons while the application still exists; the
    // environment ends the application only after the last test.
    void TearDown() override { IconResources::resetInstance(); }

    static IconResources& service() { return IconResources::instance(); }
    // Built anew from the current instance on each call, so it cannot refer to a service that a
    // reset has replaced.
    static IconResourcesTestPeer peer() { return IconResourcesTestPeer(service()); }
};

TEST_F(TARN_TEST_SUITE, ExistenceTestAndNameMapNeedNoApplication)
{
    EXPECT_TRUE(service().existsIcon("/misc/Lock_16x16.svg"));
    EXPECT_TRUE(service().existsIcon("/misc"));
    EXPECT_FALSE(service().existsIcon(missing));
    EXPECT_EQ(peer().iconCacheSize(), 0u);

    const tarn::test::MapFiles files;
    IconNameMapper::init(files.write("map.json", R"({"Lock": "/misc/Lock_16x16.svg"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("Lock"), "/misc/Lock_16x16.svg");
}

TEST_F(TARN_TEST_SUITE, IconsLoadAndExportOnlyWithAGuiApplication)
{
    for (const std::string_view name : {"/misc/Lock_16x16.svg", "/misc/star.png"}) {
        SCOPED_TRACE(name);
        // Without this reset the second name would find the first one's entries, and the counts
        // below would be 2 instead of 1.
        IconResources::resetInstance();
        EXPECT_EQ(service().getQIcon(name).isNull(), !iconsLoad);
        EXPECT_EQ(service().getImageId(name).isNull(), !iconsLoad);

        const auto image = service().getTarnImage(name, 32, 32, true);
        ASSERT_EQ(image != nullptr, iconsLoad);
        if (image) {
            EXPECT_EQ(image->iWidth(), 32);
            EXPECT_EQ(image->iHeight(), 32);
        }
        // Three calls with one name share a single entry in each container. Where icons do not
        // load, the failed calls must leave nothing behind.
        const std::size_t entries = iconsLoad ? 1 : 0;
        EXPECT_EQ(peer().iconCacheSize(), entries);
        EXPECT_EQ(peer().idToNameSize(), entries);
        EXPECT_EQ(peer().nameToIdSize(), entries);
        EXPECT_EQ(peer().imageCacheSize(), entries);
    }
}

TEST_F(TARN_TEST_SUITE, BlankIconNeedsAGuiApplication)
{
    EXPECT_EQ(service().getBlankQIcon().isNull(), !iconsLoad);
    EXPECT_EQ(peer().blankPixmap() == nullptr, !iconsLoad);
}

TEST_F(TARN_TEST_SUITE, NameThatDoesNotLoadGivesTheCriticalIconOnlyWithAQApplication)
{
    EXPECT_EQ(service().getCriticalQIcon().isNull(), !criticalIconExists);
    EXPECT_EQ(service().getQIcon(missing).isNull(), !criticalIconExists);

    const auto image = service().getTarnImage(missing, 32, 32, true);
    EXPECT_EQ(image != nullptr, criticalIconExists);
    if (!criticalIconExists) {
        EXPECT_EQ(service().getAspectRatio(missing), 1.0);
    }
    EXPECT_EQ(peer().iconCacheSize(), 0u);
    // With a QApplication the image made from the critical icon is cached under the request,
    // although the icon cache stays empty for a name that did not load.
    EXPECT_EQ(peer().imageCacheSize(), criticalIconExists ? 1u : 0u);
}

// A host may keep the service beyond its application object.
TEST_F(TARN_TEST_SUITE, IconCachedBeforeIsExportedOnlyWithAGuiApplication)
{
    constexpr std::string_view planted = "/planted";
    int requests = 0;
    // Planting the icon bypasses loading, so even a build that cannot load icons has one in the
    // cache.
    peer().addToCache(planted, QIcon(new CountingEngine(requests)));

    const auto image = service().getTarnImage(planted, 16, 16, false);
    EXPECT_EQ(image != nullptr, iconsLoad);
    // One export makes one pixmap request. Without a Gui application the service must give up
    // before it asks the engine, not after a failed request.
    EXPECT_EQ(requests, iconsLoad ? 1 : 0);
}

} // namespace
