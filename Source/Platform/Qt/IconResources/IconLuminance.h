// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

class QColor;

namespace tarn::platform::qt {

// Relative luminance as contrast ratios count it (sRGB, WCAG 2.1).
class IconLuminance {
public:
    // A channel of 0-255 in linear light, 0-1.
    static double linear(int channel);
    // The channel of 0-255 whose linear light is closest to `linearValue`.
    static int encoded(double linearValue);
    static double of(const QColor& colour);
};

} // namespace tarn::platform::qt
