// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconLook.h"

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace tarn::gallery {

// An icon as a host's window shows it: for a light and a dark palette, in each mode (Selected
// on the palette's highlight), for screens of several device pixel ratios, with the drawing's
// inks as drawn or following the palette. A ratio's pixmap is shown one image pixel for each of
// its device pixels, so the 2x preview is twice as large as the 1x one, on any screen.
class IconPreviewPanel : public QWidget {
    Q_OBJECT

public:
    // The logical height the previews are drawn at, as a toolbar would ask for.
    static constexpr int previewSize = 24;
    // A wide drawing is asked for at its own proportions up to this many times as wide.
    static constexpr int widest = 2;
    static constexpr std::array<QIcon::Mode, 4> modes{QIcon::Normal, QIcon::Disabled, QIcon::Active,
                                                      QIcon::Selected};
    static constexpr std::array<qreal, 3> devicePixelRatios{1.0, 1.5, 2.0};
    static constexpr std::array<PaletteName, 2> palettes{PaletteName::Light, PaletteName::Dark};

    explicit IconPreviewPanel(QWidget* parent = nullptr);

    // Shows the icon of that name in every cell; an empty name clears them.
    void showIcon(const QString& name);

    // Checked: the inks follow the palette, as after IconResources::setFollowPalette(true).
    QCheckBox* schemeSwitch() const { return m_followPalette; }
    // The cell for a palette, a mode and a ratio, by their indices in the arrays above.
    QLabel* cell(std::size_t palette, std::size_t mode, std::size_t ratio) const;

    // The logical size an icon of that aspect ratio is asked for in a cell.
    static QSize previewBox(double aspectRatio);
    // The same for an icon `size` pixels high: a wide drawing at its own proportions.
    static QSize boxFor(int size, double aspectRatio);
    // What a cell shows: Qt's pixmap of the icon for that mode and ratio within `box`, centred
    // on the background, one image pixel for each device pixel. Every cell of one box is as
    // large as the largest ratio's, so that the cells line up.
    static QImage preview(const QIcon& icon, const QColor& background, QIcon::Mode mode,
                          qreal devicePixelRatio, QSize box);
    // What a cell's icon is drawn on: the palette's highlight for Selected, else its window.
    static QColor backgroundOf(const QPalette& palette, QIcon::Mode mode);

private:
    static constexpr std::size_t cellCount =
        palettes.size() * modes.size() * devicePixelRatios.size();
    std::array<QLabel*, cellCount> m_cells{};
    QCheckBox* m_followPalette;
    QString m_name;
};

} // namespace tarn::gallery
