// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconPreviewPanel.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace tarn::gallery {
namespace {

constexpr int padding = 4;
// Every cell is as large as the largest ratio's, so the backgrounds line up.
const int cellEdge = static_cast<int>(std::ceil(IconPreviewPanel::previewSize
                                                * IconPreviewPanel::devicePixelRatios.back()))
                     + 2 * padding;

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
    return {};
}

std::size_t cellIndex(std::size_t background, std::size_t mode, std::size_t ratio)
{
    return (background * IconPreviewPanel::modes.size() + mode)
               * IconPreviewPanel::devicePixelRatios.size()
           + ratio;
}

} // namespace

IconPreviewPanel::IconPreviewPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const auto ratioCount = static_cast<int>(devicePixelRatios.size());
    for (std::size_t background = 0; background < backgrounds.size(); ++background) {
        const int firstColumn = 1 + static_cast<int>(background) * ratioCount;
        const QString colour = ContactSheetWriter::windowColour(backgrounds[background]).name();
        const bool dark = backgrounds[background] == ContactSheetWriter::Background::Dark;
        grid->addWidget(
            new QLabel(dark ? tr("On dark %1").arg(colour) : tr("On light %1").arg(colour)), 0,
            firstColumn, 1, ratioCount, Qt::AlignCenter);
        for (std::size_t ratio = 0; ratio < devicePixelRatios.size(); ++ratio) {
            const int column = firstColumn + static_cast<int>(ratio);
            grid->addWidget(new QLabel(tr("%1×").arg(devicePixelRatios[ratio])), 1, column,
                            Qt::AlignCenter);
            for (std::size_t mode = 0; mode < modes.size(); ++mode) {
                auto* label = new QLabel;
                label->setFixedSize(cellEdge, cellEdge);
                label->setToolTip(tr("%1 at %2 px on a screen of device pixel ratio %3")
                                      .arg(modeName(modes[mode]))
                                      .arg(previewSize)
                                      .arg(devicePixelRatios[ratio]));
                grid->addWidget(label, 2 + static_cast<int>(mode), column);
                m_cells[cellIndex(background, mode, ratio)] = label;
            }
        }
    }
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
        grid->addWidget(new QLabel(modeName(modes[mode])), 2 + static_cast<int>(mode), 0);
    }
    grid->setColumnStretch(grid->columnCount(), 1);
}

void IconPreviewPanel::showIcon(const QIcon& icon)
{
    for (std::size_t background = 0; background < backgrounds.size(); ++background) {
        for (std::size_t mode = 0; mode < modes.size(); ++mode) {
            for (std::size_t ratio = 0; ratio < devicePixelRatios.size(); ++ratio) {
                QLabel* label = cell(background, mode, ratio);
                if (icon.isNull()) {
                    label->clear();
                    continue;
                }
                QPixmap pixmap = QPixmap::fromImage(
                    preview(icon, ContactSheetWriter::windowColour(backgrounds[background]),
                            modes[mode], devicePixelRatios[ratio]));
                pixmap.setDevicePixelRatio(label->devicePixelRatioF());
                label->setPixmap(pixmap);
            }
        }
    }
}

QLabel* IconPreviewPanel::cell(std::size_t background, std::size_t mode, std::size_t ratio) const
{
    return m_cells.at(cellIndex(background, mode, ratio));
}

QImage IconPreviewPanel::preview(const QIcon& icon, const QColor& background, QIcon::Mode mode,
                                 qreal devicePixelRatio)
{
    QImage image(cellEdge, cellEdge, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPixmap pixmap = icon.pixmap(QSize(previewSize, previewSize), devicePixelRatio, mode);
    // Drawn by its device pixels: the image stands for the screen, not for logical pixels.
    pixmap.setDevicePixelRatio(1.0);
    QPainter painter(&image);
    painter.drawPixmap((cellEdge - pixmap.width()) / 2, (cellEdge - pixmap.height()) / 2, pixmap);
    painter.end();
    return image;
}

} // namespace tarn::gallery
