// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QIcon>
#include <QPalette>

namespace tarn::gallery {

// The palettes a host's window is looked at with: Qt Fusion's standard light palette, and a
// dark Fusion palette with window #2b2b2b and highlight #2a82da.
enum class PaletteName { Light, Dark };

// How a host's window shows an icon: the palette it is drawn for, its mode, and whether the
// drawing's inks are the files' own or follow the palette.
struct IconLook {
    enum class Scheme { AsDrawn, FollowPalette };

    QPalette palette;
    QIcon::Mode mode = QIcon::Normal;
    Scheme scheme = Scheme::AsDrawn;
};

// While it lives, the application palette and the icon service's palette mode are those of a
// look, so that QIcon gives its pixmaps as a host with that palette would see them; both come
// back as they were when it ends. GUI thread only.
class IconLookScope {
public:
    explicit IconLookScope(const IconLook& look);
    ~IconLookScope();
    IconLookScope(const IconLookScope&) = delete;
    IconLookScope& operator=(const IconLookScope&) = delete;

private:
    QPalette m_palette;
    bool m_followedPalette;
};

} // namespace tarn::gallery
