// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QPixmap>
#include <QString>

class QSvgRenderer;

namespace tarn::platform::qt {

// The one raster of about 160 px that the service keeps of an icon, drawn the same way whether
// the drawing's colours are the file's or the palette's.
class IconRasteriser {
public:
    // The drawing fitted into its square (a whole multiple of a narrow drawing's width); null
    // for an invalid drawing or one thinner than a pixel.
    static QPixmap drawing(QSvgRenderer& renderer);
    // The bitmap at `path` scaled smoothly into the 160 px square; null when it does not read.
    static QPixmap bitmap(const QString& path);
};

} // namespace tarn::platform::qt
