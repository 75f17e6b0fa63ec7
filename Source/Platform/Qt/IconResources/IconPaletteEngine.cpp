// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconPaletteEngine.h"

#include "Platform/Qt/IconResources/IconRasteriser.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tarn::platform::qt {
namespace {

using Variant = IconInkRecolourer::Variant;

// Enough for the sizes one icon is shown at in a host (menu, toolbar, list) in one palette, with
// Normal and Disabled; more would only keep pixmaps of a palette no longer shown.
constexpr std::size_t scaledKept = 6;

// Disabled keeps this share of each pixel's coverage: a 7:1 ink falls to about 2.5:1 on a light
// window and 3:1 on a dark one, a 3:1 ink to about 1.6:1, so weaker than Normal yet there.
constexpr int disabledAlphaPercent = 50;

std::size_t indexOf(Variant variant)
{
    return static_cast<std::size_t>(variant);
}

double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

int encoded(double linearValue)
{
    const double value = linearValue <= 0.0031308 ? linearValue * 12.92
                                                  : 1.055 * std::pow(linearValue, 1 / 2.4) - 0.055;
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
}

// Grey of the same luminance, so that the inks keep their order of contrast, at half coverage.
QPixmap greyedOut(const QPixmap& pixmap)
{
    static const auto linearOf = [] {
        std::array<double, 256> table{};
        for (int channel = 0; channel < 256; ++channel) {
            table[static_cast<std::size_t>(channel)] = linear(channel);
        }
        return table;
    }();
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            if (qAlpha(pixel) == 0) {
                continue;
            }
            const int grey = encoded(0.2126 * linearOf[static_cast<std::size_t>(qRed(pixel))]
                                     + 0.7152 * linearOf[static_cast<std::size_t>(qGreen(pixel))]
                                     + 0.0722 * linearOf[static_cast<std::size_t>(qBlue(pixel))]);
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) * disabledAlphaPercent / 100);
        }
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

} // namespace

IconPaletteEngine::IconPaletteEngine(QByteArray svg, QPixmap raster, Variant variant)
    : svg(std::move(svg))
    , rasterSize(raster.size())
{
    if (this->svg.isEmpty()) {
        rasters.fill(raster);
    } else {
        rasters[indexOf(variant)] = std::move(raster);
    }
}

QIcon IconPaletteEngine::following(QByteArray svg, Variant variant, QPixmap raster)
{
    if (raster.isNull()) {
        return {};
    }
    return QIcon(new IconPaletteEngine(std::move(svg), std::move(raster), variant));
}

QIcon IconPaletteEngine::fixed(QPixmap raster)
{
    if (raster.isNull()) {
        return {};
    }
    return QIcon(new IconPaletteEngine({}, std::move(raster), Variant::light));
}

IconPaletteEngine::Look IconPaletteEngine::lookFor(QIcon::Mode mode) const
{
    const bool disabled = mode == QIcon::Disabled;
    if (svg.isEmpty()) {
        return {Variant::light, disabled};
    }
    return {IconInkRecolourer::variantFor(QGuiApplication::palette(), mode), disabled};
}

const QPixmap& IconPaletteEngine::raster(Variant variant)
{
    QPixmap& drawn = rasters[indexOf(variant)];
    if (drawn.isNull()) {
        QSvgRenderer renderer(IconInkRecolourer::recoloured(svg, variant));
        drawn = IconRasteriser::drawing(renderer);
        // The first variant drew, so this one will; should it not, any variant beats none.
        if (drawn.isNull()) {
            const auto other = std::ranges::find_if(
                rasters, [](const QPixmap& raster) { return !raster.isNull(); });
            return *other;
        }
    }
    return drawn;
}

QSize IconPaletteEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // As Qt's own engine sizes its single pixmap: reduced to fit, never enlarged.
    QSize actual = rasterSize;
    if (actual.width() > size.width() || actual.height() > size.height()) {
        actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
}

QPixmap IconPaletteEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (QGuiApplication::instance() == nullptr) {
        return {};
    }
    const Look look = lookFor(mode);
    const auto hit = std::ranges::find_if(
        scaled, [&](const Scaled& entry) { return entry.look == look && entry.size == size; });
    if (hit != scaled.end()) {
        std::rotate(scaled.begin(), hit, hit + 1);
        return scaled.front().pixmap;
    }
    const QSize actual = actualSize(size, mode, state);
    if (actual.isEmpty()) {
        return {};
    }
    QPixmap result = raster(look.variant);
    if (result.size() != actual) {
        result = result.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (look.disabled) {
        result = greyedOut(result);
    }
    if (scaled.size() == scaledKept) {
        scaled.pop_back();
    }
    scaled.insert(scaled.begin(), Scaled{look, size, result});
    return result;
}

void IconPaletteEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state)
{
    const QPaintDevice* device = painter->device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> IconPaletteEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {rasterSize};
}

QString IconPaletteEngine::key() const
{
    return QStringLiteral("IconPaletteEngine");
}

QIconEngine* IconPaletteEngine::clone() const
{
    return new IconPaletteEngine(*this);
}

bool IconPaletteEngine::isNull()
{
    return rasterSize.isEmpty();
}

} // namespace tarn::platform::qt
