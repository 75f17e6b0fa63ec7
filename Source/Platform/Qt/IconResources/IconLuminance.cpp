// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconLuminance.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tarn::platform::qt {

// Converts sRGB channels to linear light and back, and weighs three linear channels into one
// luminance. The way there reads a table, the way back computes the power at each call.
double IconLuminance::linear(int channel)
{
    // Every pixmap an icon gives asks for the window's luminance; a table spares the powers.
    static const auto table = [] {
        // Filled once, at the first call; later calls only read it, so threads can share it.
        std::array<double, 256> values{};
        for (std::size_t index = 0; index < values.size(); ++index) {
            const double value = static_cast<double>(index) / 255.0;
            values[index] =
                value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    // Clamped to stay inside the table: 300 reads entry 255.
    return table[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

int IconLuminance::encoded(double linearValue)
{
    const double value = linearValue <= 0.0031308 ? linearValue * 12.92
                                                  : 1.055 * std::pow(linearValue, 1 / 2.4) - 0.055;
    // Rounds to the nearest channel: 0.5 encodes to about 0.7354, times 255 is 187.5, giving 188.
    return std::clamp(static_cast<int>(std::lround(value * 255.0)), 0, 255);
}

double IconLuminance::of(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

} // namespace tarn::platform::qt
