// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconLook.h"

#include <QPalette>

namespace tarn::gallery {

// The palettes that PaletteName names, made from Qt's Fusion style. Needs a QApplication.
class GalleryPalettes {
public:
    static QPalette palette(PaletteName name);
};

} // namespace tarn::gallery
