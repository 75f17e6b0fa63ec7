// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using tarn::test::cataloguePaths;
using tarn::test::listed;
using tarn::test::toolbarImage;

namespace {

// Non-text contrast as WCAG 2.1 (1.4.11) counts it: 3:1 shows a shape, below 1.5:1 it is gone.
constexpr double visible = 3.0;
constexpr double vanished = 1.5;
constexpr int leastVisiblePixels = 20;
constexpr int mostVanishingIcons = 10;

const QColor lightWindow(0xf0, 0xf0, 0xf0);
const QColor darkWindow(0x2b, 0x2b, 0x2b);

double channel(double value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(double red, double green, double blue)
{
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
}

double contrast(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

struct Legibility {
    int drawn = 0;    // pixels with at least half coverage
    int visible = 0;  // of those, at 3:1 or more against the window
    int vanished = 0; // of those, below 1.5:1
};

Legibility legibilityOn(const QImage& image, const QColor& window)
{
    const double ground = luminance(window.red(), window.green(), window.blue());
    Legibility result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const double alpha = qAlpha(pixel) / 255.0;
            if (alpha < 0.5) {
                continue;
            }
            const auto over = [alpha](int ink, int back) {
                return alpha * ink + (1 - alpha) * back;
            };
            const double ratio = contrast(ground, luminance(over(qRed(pixel), window.red()),
                                                            over(qGreen(pixel), window.green()),
                                                            over(qBlue(pixel), window.blue())));
            ++result.drawn;
            result.visible += ratio >= visible ? 1 : 0;
            result.vanished += ratio < vanished ? 1 : 0;
        }
    }
    return result;
}

} // namespace

// One set of files serves light and dark window colours: every icon keeps a shape that
// stands out from either, and only a handful may lose most of their drawing on dark.
TEST(Readability, EveryIconShowsItsShapeOnLightAndDarkWindows)
{
    QStringList faintOnLight;
    QStringList faintOnDark;
    QStringList fadingOnDark;
    for (const QString& path : cataloguePaths()) {
        const QImage image = toolbarImage(path);
        const Legibility light = legibilityOn(image, lightWindow);
        const Legibility dark = legibilityOn(image, darkWindow);
        const auto entry = [&path](int pixels, int drawn) {
            return QStringLiteral("%1 (%2 of %3)").arg(path).arg(pixels).arg(drawn);
        };
        if (light.visible < leastVisiblePixels) {
            faintOnLight.append(entry(light.visible, light.drawn));
        }
        if (dark.visible < leastVisiblePixels) {
            faintOnDark.append(entry(dark.visible, dark.drawn));
        }
        if (2 * dark.vanished > dark.drawn) {
            fadingOnDark.append(entry(dark.vanished, dark.drawn));
        }
    }
    EXPECT_TRUE(faintOnLight.isEmpty()) << faintOnLight.size() << " faint on light:\n"
                                        << listed(faintOnLight);
    EXPECT_TRUE(faintOnDark.isEmpty()) << faintOnDark.size() << " faint on dark:\n"
                                       << listed(faintOnDark);
    EXPECT_LE(fadingOnDark.size(), mostVanishingIcons)
        << fadingOnDark.size() << " mostly gone on dark:\n"
        << listed(fadingOnDark);
}
