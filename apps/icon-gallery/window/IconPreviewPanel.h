// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ContactSheetWriter.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <array>

class QLabel;

namespace tarn::gallery {

// An icon as Qt draws it where it is used: on the light and the dark window colour, in each
// mode, for screens of several device pixel ratios. A ratio's pixmap is shown pixel for pixel,
// so the 2x preview is twice as large as the 1x one on a 1x screen.
class IconPreviewPanel : public QWidget {
    Q_OBJECT

public:
    // The logical size the previews are drawn at, as a toolbar would ask for.
    static constexpr int previewSize = 24;
    static constexpr std::array<QIcon::Mode, 4> modes{QIcon::Normal, QIcon::Disabled, QIcon::Active,
                                                      QIcon::Selected};
    static constexpr std::array<qreal, 3> devicePixelRatios{1.0, 1.5, 2.0};
    // The window colours of the contact sheet.
    static constexpr std::array<ContactSheetWriter::Background, 2> backgrounds{
        ContactSheetWriter::Background::Light, ContactSheetWriter::Background::Dark};

    explicit IconPreviewPanel(QWidget* parent = nullptr);

    // Shows `icon` in every cell; a null icon clears them.
    void showIcon(const QIcon& icon);

    // The cell for a background, a mode and a ratio, by their indices in the arrays above.
    QLabel* cell(std::size_t background, std::size_t mode, std::size_t ratio) const;
    // What a cell shows: Qt's pixmap of the icon for that mode and ratio, centred on the
    // background, one image pixel for each device pixel.
    static QImage preview(const QIcon& icon, const QColor& background, QIcon::Mode mode,
                          qreal devicePixelRatio);

private:
    static constexpr std::size_t cellCount =
        backgrounds.size() * modes.size() * devicePixelRatios.size();
    std::array<QLabel*, cellCount> m_cells{};
};

} // namespace tarn::gallery
