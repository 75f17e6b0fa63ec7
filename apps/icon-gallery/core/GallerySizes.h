// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <array>

namespace tarn::gallery {

// The sizes the window draws icons at; here rather than in the window so that the command
// line's help can name them without widgets.
struct GallerySizes {
    static constexpr int smallestIconSize = 16;
    static constexpr int largestIconSize = 64;
    static constexpr std::array<int, 5> previewSizes{16, 20, 24, 32, 48};
};

} // namespace tarn::gallery
