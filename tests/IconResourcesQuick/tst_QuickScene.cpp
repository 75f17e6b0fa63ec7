// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconResources.h"
#include "Platform/Qt/IconResourcesQuick/IconImageProvider.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using tarn::platform::qt::IconImageProvider;
using tarn::platform::qt::IconResources;

namespace {

// Icons at 16, 32 and 48 px on white, a name with a space, and a name that is not there.
constexpr char scene[] = R"(
import QtQuick
Item {
    width: 160; height: 60
    readonly property var images: [lock16, lock32, lock48, spaced, missing]
    readonly property bool settled: images.every(image => image.status === Image.Ready
                                                          || image.status === Image.Error)
    Image { id: lock16; x: 0; source: "image://tarn/misc/Lock_16x16.svg"
            sourceSize: Qt.size(16, 16) }
    Image { id: lock32; x: 20; source: "image://tarn/misc/Lock_16x16.svg"
            sourceSize: Qt.size(32, 32) }
    Image { id: lock48; x: 60; source: "image://tarn/misc/Lock_16x16.svg"
            sourceSize: Qt.size(48, 48) }
    Image { id: spaced; x: 110; source: "image://tarn/TrackerDialog/Diagonal arrow.svg" }
    Image { id: missing; x: 130; source: "image://tarn/misc/NoSuchIcon_16x16.svg" }
}
)";

// The offscreen platform has no OpenGL; Qt Quick's own rasteriser needs none. Chosen before
// main, since the first texture of any test fixes the backend.
const bool softwareBackend = qputenv("QT_QUICK_BACKEND", "software");

class QuickScene : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(softwareBackend); }
    void TearDown() override { IconResources::resetInstance(); }
};

// The service's icon at n px, drawn on white as the window draws the scene's.
QImage serviceIconOnWhite(int n)
{
    QImage image(n, n, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, IconResources::instance().getQIcon("/misc/Lock_16x16.svg").pixmap(n));
    return image;
}

struct Difference {
    double mean = 0; // of the largest channel difference, per pixel
    int largest = 0;
};

Difference differenceOf(const QImage& grabbed, QPoint at, const QImage& expected)
{
    Difference difference;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = grabbed.pixelColor(at.x() + x, at.y() + y);
            const QColor b = expected.pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            difference.mean += d;
            difference.largest = std::max(difference.largest, d);
        }
    }
    difference.mean /= expected.width() * expected.height();
    return difference;
}

TEST_F(QuickScene, ShowsTheServiceIconsAtEachSize)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(160, 60);
    QQmlEngine engine;
    engine.addImageProvider("tarn", new IconImageProvider);
    QQmlComponent component(&engine);
    component.setData(scene, QUrl());
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* item = qobject_cast<QQuickItem*>(root.get());
    item->setParentItem(window.contentItem());
    window.show();

    // Only against a hang: the renders take milliseconds.
    const QDeadlineTimer deadline(20000);
    while (!root->property("settled").toBool() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_TRUE(root->property("settled").toBool());
    const QVariantList images = root->property("images").toList();
    const auto statusOf = [&](int i) { return images[i].value<QObject*>()->property("status"); };
    constexpr int ready = 1;
    constexpr int error = 3;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(statusOf(i).toInt(), ready) << "image " << i;
    }
    // The missing name fails alone; the scene goes on.
    EXPECT_EQ(statusOf(4).toInt(), error);

    const QImage grabbed = window.grabWindow();
    ASSERT_FALSE(grabbed.isNull());
    const struct {
        int size;
        QPoint at;
    } rows[] = {{16, {0, 0}}, {32, {20, 0}}, {48, {60, 0}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        const QImage expected = serviceIconOnWhite(row.size);
        // The bound below means something only where the icon itself is far from blank.
        QImage white(row.size, row.size, QImage::Format_ARGB32);
        white.fill(Qt::white);
        ASSERT_GT(differenceOf(white, {}, expected).mean, 30.0);
        const Difference difference = differenceOf(grabbed, row.at, expected);
        EXPECT_LT(difference.mean, 6.0) << "largest " << difference.largest;
    }
}

} // namespace
