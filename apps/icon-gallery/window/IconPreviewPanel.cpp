// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconPreviewPanel.h"

#include "GalleryPalettes.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarn::gallery {
namespace {

// Renders one icon in a grid of palettes, modes and device pixel ratios. The constructor creates
// the labels and stores them in the flat array m_cells, which cellIndex addresses. showIcon works
// out one box from the aspect ratio, then for each palette puts a look in force, fetches the icon
// and has preview paint each cell's image. The name is remembered, so that toggling the ink switch
// can draw the same icon again. This constant is the margin in image pixels around the largest
// pixmap in a cell.
constexpr int padding = 4;

QString modeName(QIcon::Mode mode)
{
    switch (mode) {
    case QIcon::Normal:
        return IconPreviewPanel::tr("Normal");
    case QIcon::Disabled:
        return IconPreviewPanel::tr("Disabled");
    case QIcon::Active:
        return IconPreviewPanel::tr("Active");
    case QIcon::Selected:
        return IconPreviewPanel::tr("Selected");
    }
    // Reached just for a value outside the four modes; the text is then empty.
    return {};
}

std::size_t cellIndex(std::size_t palette, std::size_t mode, std::size_t ratio)
{
    // The ratio varies fastest, then the mode, then the palette. With 4 modes and 3 ratios,
    // palette 1, mode 2, ratio 1 is (1 * 4 + 2) * 3 + 1 = 19, and the last cell is 23.
    return (palette * IconPreviewPanel::modes.size() + mode)
               * IconPreviewPanel::devicePixelRatios.size()
           + ratio;
}

QSize cellSize(QSize box)
{
    // Sized for the last ratio, which must stay the largest in the array. A 24 × 24 box at 2.0
    // gives 48 + 2 * 4 = 56 pixels each way.
    const qreal ratio = IconPreviewPanel::devicePixelRatios.back();
    return QSize(static_cast<int>(std::ceil(box.width() * ratio)) + 2 * padding,
                 static_cast<int>(std::ceil(box.height() * ratio)) + 2 * padding);
}

} // namespace

IconPreviewPanel::IconPreviewPanel(QWidget* parent)
    : QWidget(parent)
    , m_followPalette(new QCheckBox(tr("Inks &follow the palette")))
{
    m_followPalette->setToolTip(
        tr("As a host sees the icons after IconResources::setFollowPalette(true); unchecked, "
           "the drawings' own inks"));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // A palette's modes one below the other, the ratios side by side: narrow enough for the
    // details beside the grid, also for a wide drawing's cells.
    const QSize square = cellSize(previewBox(1.0));
    for (std::size_t ratio = 0; ratio < devicePixelRatios.size(); ++ratio) {
        grid->addWidget(new QLabel(tr("%1×").arg(devicePixelRatios[ratio])), 0,
                        1 + static_cast<int>(ratio), Qt::AlignCenter);
    }
    // Row 0 holds the ratio headings. Each palette then takes one row for its own heading and four
    // for its modes: light uses rows 1 to 5, dark rows 6 to 10.
    int row = 1;
    for (std::size_t palette = 0; palette < palettes.size(); ++palette) {
        const QString window =
            GalleryPalettes::palette(palettes[palette]).color(QPalette::Window).name();
        grid->addWidget(new QLabel(palettes[palette] == PaletteName::Dark
                                       ? tr("Dark palette, window %1").arg(window)
                                       : tr("Light palette, window %1").arg(window)),
                        row++, 0, 1, 1 + static_cast<int>(devicePixelRatios.size()));
        for (std::size_t mode = 0; mode < modes.size(); ++mode, ++row) {
            grid->addWidget(new QLabel(modeName(modes[mode])), row, 0);
            for (std::size_t ratio = 0; ratio < devicePixelRatios.size(); ++ratio) {
                auto* label = new QLabel;
                label->setFixedSize(square);
                label->setToolTip(tr("%1 at %2 px on a screen of device pixel ratio %3")
                                      .arg(modeName(modes[mode]))
                                      .arg(previewSize)
                                      .arg(devicePixelRatios[ratio]));
                grid->addWidget(label, row, 1 + static_cast<int>(ratio));
                m_cells[cellIndex(palette, mode, ratio)] = label;
            }
        }
    }
    // columnCount() is the index after the last used column, so an empty column takes the spare
    // width and the cells stay together on the left.
    grid->setColumnStretch(grid->columnCount(), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_followPalette);
    layout->addLayout(grid);
    connect(m_followPalette, &QCheckBox::toggled, this, [this] { showIcon(m_name); });
}

void IconPreviewPanel::showIcon(const QString& name)
{
    // Stored before the check for an empty name, so that toggling the switch on a cleared panel
    // does not bring the previous icon back.
    m_name = name;
    if (name.isEmpty()) {
        for (QLabel* label : m_cells) {
            label->clear();
        }
        return;
    }
    auto& icons = platform::qt::IconResources::instance();
    // One box serves the whole grid, which keeps the cells of all palettes, modes and ratios the
    // same size.
    const QSize box = previewBox(icons.getAspectRatio(name.toStdString()));
    const IconLook::Scheme scheme =
        m_followPalette->isChecked() ? IconLook::Scheme::FollowPalette : IconLook::Scheme::AsDrawn;
    for (std::size_t palette = 0; palette < palettes.size(); ++palette) {
        const QPalette colours = GalleryPalettes::palette(palettes[palette]);
        // Qt makes the Disabled and Selected pixmaps for the application palette, and a
        // palette-following icon its inks: both are asked while that palette is in force.
        const IconLookScope look({colours, QIcon::Normal, scheme});
        // Fetched anew for each palette, and its pixmaps are made before the scope ends with this
        // pass. The labels hold finished pixels and need nothing from the scope afterwards.
        const QIcon icon = icons.getQIcon(name.toStdString());
        for (std::size_t mode = 0; mode < modes.size(); ++mode) {
            for (std::size_t ratio = 0; ratio < devicePixelRatios.size(); ++ratio) {
                QLabel* label = cell(palette, mode, ratio);
                QPixmap pixmap =
                    QPixmap::fromImage(preview(icon, backgroundOf(colours, modes[mode]),
                                               modes[mode], devicePixelRatios[ratio], box));
                // One image pixel a logical pixel, whatever the screen's own scale factor:
                // the cell is as large as the image, and lines up with its neighbours.
                pixmap.setDevicePixelRatio(1.0);
                // The size follows the icon: a square one needs 56 × 56, one of aspect ratio 3 has
                // a box of 48 × 16 and needs 104 × 40.
                label->setFixedSize(pixmap.size());
                label->setPixmap(pixmap);
            }
        }
    }
}

QLabel* IconPreviewPanel::cell(std::size_t palette, std::size_t mode, std::size_t ratio) const
{
    // Each index must be within its own array. at() checks just the combined index, so a ratio of
    // 3 in mode 0 would name the first cell of mode 1.
    return m_cells.at(cellIndex(palette, mode, ratio));
}

QSize IconPreviewPanel::previewBox(double aspectRatio)
{
    return boxFor(previewSize, aspectRatio);
}

QSize IconPreviewPanel::boxFor(int size, double aspectRatio)
{
    // Written as a negation so that NaN lands here too, along with zero, square and tall drawings.
    // Below this point the ratio is above 1 and can be divided by.
    if (!(aspectRatio > 1.0)) {
        return QSize(size, size);
    }
    // As wide as the proportions want up to `widest` sizes, and no higher than they need.
    const double width = size * std::min(aspectRatio, static_cast<double>(widest));
    // For size 24, a ratio of 1.5 gives 36 × 24, and a ratio of 3 is held to 48 wide and so 16
    // high. However wide the drawing, the height stays at least one pixel.
    return QSize(static_cast<int>(std::lround(width)),
                 std::max(1, static_cast<int>(std::ceil(width / aspectRatio))));
}

QImage IconPreviewPanel::preview(const QIcon& icon, const QColor& background, QIcon::Mode mode,
                                 qreal devicePixelRatio, QSize box)
{
    // The image size does not depend on devicePixelRatio, so a smaller ratio just leaves a wider
    // margin: in a 56 pixel cell a 24 pixel pixmap starts at 16, a 48 pixel one at 4.
    const QSize size = cellSize(box);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPixmap pixmap = icon.pixmap(box, devicePixelRatio, mode);
    // Drawn by its device pixels: the image stands for the screen, not for logical pixels.
    pixmap.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    painter.drawPixmap((size.width() - pixmap.width()) / 2, (size.height() - pixmap.height()) / 2,
                       pixmap);
    // Painting has to end before the image is returned, since the painter would otherwise still be
    // active on it at that moment.
    painter.end();
    return image;
}

QColor IconPreviewPanel::backgroundOf(const QPalette& palette, QIcon::Mode mode)
{
    // Disabled and Active share the window colour with Normal.
    return palette.color(mode == QIcon::Selected ? QPalette::Highlight : QPalette::Window);
}

} // namespace tarn::gallery
