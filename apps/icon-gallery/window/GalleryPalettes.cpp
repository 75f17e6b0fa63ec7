// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryPalettes.h"

#include <QColor>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <utility>

namespace tarn::gallery {
namespace {

// Makes the gallery's palettes from a newly created Fusion style, so they do not depend on the
// style the application runs with. The palette for a name is either Fusion's standard one or a
// copy of it with most roles overwritten by dark colours.
QPalette fusionStandardPalette()
{
    // The factory hands over ownership of the style, which may go at the end of the function
    // because its palette is returned by value. It returns null for a style it cannot make; a
    // default palette then stands in.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette();
}

// Roles not set here, such as LinkVisited and BrightText, keep Fusion's colours.
QPalette darkPalette()
{
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor text(0xf0, 0xf0, 0xf0);
    const QColor disabledText(0x80, 0x80, 0x80);
    QPalette palette = fusionStandardPalette();
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::Button, window},
                                       {QPalette::Base, QColor(0x1e, 0x1e, 0x1e)},
                                       {QPalette::AlternateBase, QColor(0x35, 0x35, 0x35)},
                                       {QPalette::ToolTipBase, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Text, text},
                                       {QPalette::ButtonText, text},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::PlaceholderText, disabledText},
                                       {QPalette::Light, QColor(0x45, 0x45, 0x45)},
                                       {QPalette::Midlight, QColor(0x3a, 0x3a, 0x3a)},
                                       {QPalette::Mid, QColor(0x24, 0x24, 0x24)},
                                       {QPalette::Dark, QColor(0x1a, 0x1a, 0x1a)},
                                       {QPalette::Shadow, QColor(0x10, 0x10, 0x10)},
                                       {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                       {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
                                       {QPalette::Link, QColor(0x2a, 0x82, 0xda)}}) {
        // Without a group, setColor sets Active, Inactive and Disabled alike, so the Disabled
        // colours must come after this loop: WindowText is f0 grey from here and 80 grey once
        // disabled.
        palette.setColor(role, colour);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    // A selection in a disabled widget turns grey instead of keeping the blue set for all groups
    // above.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}

} // namespace

QPalette GalleryPalettes::palette(PaletteName name)
{
    return name == PaletteName::Dark ? darkPalette() : fusionStandardPalette();
}

} // namespace tarn::gallery
