// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconInkRecolourer.h"

#include <QByteArray>
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace tarn::platform::qt {

// The engine behind the service's icons while it follows the palette: every pixmap and every
// paint is made for QGuiApplication::palette() as it is at that moment, so that a palette
// changed at run time shows the next time an icon is painted. A drawing's inks come from the
// palette table; a bitmap, or a drawing with colours outside the table, keeps its colours. Each
// variant of the inks is rasterised once, when first drawn, at the service's raster size, and
// the few sizes last asked for are kept scaled, apart from Qt's shared pixmap cache.
//
// Disabled is grey and half transparent over the window's variant; Active is Normal; Selected
// draws a drawing's inks for the highlight and leaves a fixed-colour icon as it is, since tinting
// it towards the highlight would wash it out. GUI thread only, as every pixmap is.
class IconPaletteEngine final : public QIconEngine {
public:
    // A drawing whose inks follow the palette, with its raster for `variant` already drawn.
    static QIcon following(QByteArray svg, IconInkRecolourer::Variant variant, QPixmap raster);
    // An icon whose colours stay as they are.
    static QIcon fixed(QPixmap raster);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    // What a pixmap looks like: the inks' variant, and whether it is greyed out.
    struct Look {
        IconInkRecolourer::Variant variant;
        bool disabled;
        bool operator==(const Look&) const = default;
    };
    struct Scaled {
        Look look;
        QSize size;
        QPixmap pixmap;
    };

    IconPaletteEngine(QByteArray svg, QPixmap raster, IconInkRecolourer::Variant variant);

    Look lookFor(QIcon::Mode mode) const;
    const QPixmap& raster(IconInkRecolourer::Variant variant);

    // Empty for a fixed-colour icon.
    QByteArray svg;
    // By variant; a fixed-colour icon has its one raster under every variant.
    std::array<QPixmap, 3> rasters;
    QSize rasterSize;
    // Most recent first.
    std::vector<Scaled> scaled;
};

} // namespace tarn::platform::qt
