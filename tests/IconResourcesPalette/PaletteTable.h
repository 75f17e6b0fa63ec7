// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarn::test {

// One row of the palette table, read from the source tree as the build reads it.
struct InkRow {
    std::string role;
    std::string kind;
    // A colour is invalid, not black, when its cell is missing or is no colour name that QColor
    // knows.
    QColor asDrawn;
    QColor light;
    QColor dark;
    QColor selected;
};

// An empty result means that the file did not open or that it holds no data rows, so a caller
// should check for rows before looping over them.
inline std::vector<InkRow> readInkTable()
{
    QFile file(QStringLiteral(TARN_PALETTE_TABLE));
    std::vector<InkRow> rows;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rows;
    }
    QStringList columns;
    while (!file.atEnd()) {
        // Text mode has already turned CR LF into a single line feed, so dropping one character
        // removes the line ending.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The first line that is neither blank nor a comment names the columns. Cells are then
        // found by name, so columns may be reordered freely.
        if (columns.isEmpty()) {
            columns = fields;
            continue;
        }
        // An unknown column gives index -1, for which value() returns an empty string instead of
        // failing.
        const auto field = [&](const char* name) { return fields.value(columns.indexOf(name)); };
        rows.push_back({field("role").toStdString(), field("kind").toStdString(),
                        QColor(field("as-drawn")), QColor(field("light")), QColor(field("dark")),
                        QColor(field("selected"))});
    }
    return rows;
}

// Undoes the sRGB curve for a channel from 0 to 255. A value of 10 gives 0.0392, which is on the
// straight part, so the result is about 0.003; 255 gives 1.
inline double linearChannel(double value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1. Alpha is ignored.
inline double luminance(const QColor& colour)
{
    return 0.2126 * linearChannel(colour.red()) + 0.7152 * linearChannel(colour.green())
           + 0.0722 * linearChannel(colour.blue());
}

// Contrast as WCAG 2.1 counts it, 1:1 to 21:1.
inline double contrast(const QColor& first, const QColor& second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the larger value on top makes the argument order irrelevant. White on black gives
    // 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What a host shows: Fusion's own palette, and Fusion's with the dark window colours.
inline QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is returned by value, so it outlives the style, which is destroyed here.
    return fusion->standardPalette();
}

inline QPalette darkPalette()
{
    QPalette palette = lightPalette();
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor text(0xf0, 0xf0, 0xf0);
    // Roles not set here keep Fusion's own colours. The disabled group is left out and gets only
    // its window colour below, so disabled text stays as Fusion has it.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        palette.setColor(group, QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    return palette;
}

} // namespace tarn::test
