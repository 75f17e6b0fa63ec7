// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ContactSheetWriter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace tarn::gallery {
namespace {

// Lays out and paints the whole collection as one picture. The constructor measures the fonts and
// fixes the cell size and the top of each directory; the rectangle methods derive their positions
// from these alone, and render() paints into those rectangles. Spacing is in pixels, so a change
// to a constant here moves the layout and the sheet size together.
constexpr int margin = 16;
constexpr int cellPadding = 6;
constexpr int labelGap = 4;
constexpr int smallestCellWidth = 128;
constexpr int directoryGap = 12;

// Rounds up, so a part-filled row counts whole: 16 icons give 31 / 16 = 1 row, 17 give 32 / 16 =
// 2, and none give 0.
qsizetype rowCount(qsizetype icons)
{
    return (icons + ContactSheetWriter::columns - 1) / ContactSheetWriter::columns;
}

} // namespace

QColor ContactSheetWriter::windowColour(Background background)
{
    return background == Background::Dark ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xf0, 0xf0, 0xf0);
}

// Keeps a reference to the collection, which must outlive the writer and stay unchanged, since the
// directory tops are computed once here.
ContactSheetWriter::ContactSheetWriter(const IconCollection& collection, int iconSize,
                                       Background background, QIcon::Mode mode)
    : m_collection(collection)
    , m_iconSize(iconSize)
    , m_background(background)
    , m_mode(mode)
{
    // Pixel sizes keep the layout independent of the screen's resolution, and there may be none.
    m_headingFont.setPixelSize(16);
    m_headingFont.setBold(true);
    m_labelFont.setPixelSize(11);
    m_headingHeight = QFontMetrics(m_headingFont).height() + 8;
    m_labelHeight = QFontMetrics(m_labelFont).height();
    // The minimum leaves room for file names below small icons: at 32 pixels the icon needs 32 +
    // 12 = 44, so the cell is 128 wide. Icons above 116 pixels widen it.
    m_cellSize = QSize(std::max(iconSize + 2 * cellPadding, smallestCellWidth),
                       cellPadding + iconSize + labelGap + m_labelHeight + cellPadding);

    int top = margin;
    for (const IconCollection::Directory& directory : collection.directories()) {
        m_directoryTops.push_back(top);
        top += m_headingHeight
               + static_cast<int>(rowCount(directory.iconNames.size())) * m_cellSize.height()
               + directoryGap;
    }
    // This last entry lies one directoryGap below the last directory. It lets sheetSize() find the
    // height without adding up again, and makes back() valid for an empty collection.
    m_directoryTops.push_back(top);
}

QSize ContactSheetWriter::sheetSize() const
{
    // Swaps the gap after the last directory for the bottom margin. Cells 128 wide give a width of
    // 32 + 16 * 128 = 2080.
    return QSize(2 * margin + columns * m_cellSize.width(),
                 m_directoryTops.back() - directoryGap + margin);
}

QRect ContactSheetWriter::headingRect(std::size_t directory) const
{
    return QRect(margin, m_directoryTops.at(directory), columns * m_cellSize.width(),
                 m_headingHeight);
}

QRect ContactSheetWriter::cellRect(std::size_t directory, qsizetype index) const
{
    // Fills row by row: index 17 is column 1 of row 1, below the heading.
    const int column = static_cast<int>(index % columns);
    const int row = static_cast<int>(index / columns);
    return QRect(
        QPoint(margin + column * m_cellSize.width(),
               m_directoryTops.at(directory) + m_headingHeight + row * m_cellSize.height()),
        m_cellSize);
}

QRect ContactSheetWriter::iconRect(std::size_t directory, qsizetype index) const
{
    const QRect cell = cellRect(directory, index);
    // Centred across the cell but fixed to its top padding; a 32 pixel icon in a 128 pixel cell
    // starts 48 pixels in.
    return QRect(cell.left() + (cell.width() - m_iconSize) / 2, cell.top() + cellPadding,
                 m_iconSize, m_iconSize);
}

QRect ContactSheetWriter::labelRect(std::size_t directory, qsizetype index) const
{
    const QRect cell = cellRect(directory, index);
    // QRect::bottom() is the last row inside the rectangle, so the 1 steps just below the icon.
    // The 2 pixels left free on each side keep neighbouring names apart.
    return QRect(cell.left() + 2, iconRect(directory, index).bottom() + 1 + labelGap,
                 cell.width() - 4, m_labelHeight);
}

ContactSheetWriter::Sheet ContactSheetWriter::render() const
{
    Sheet sheet{QImage(sheetSize(), QImage::Format_RGB32), {}};
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    sheet.image.fill(windowColour(m_background));
    const bool dark = m_background == Background::Dark;
    const QColor headingColour = dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x20, 0x20, 0x20);
    const QColor labelColour = dark ? QColor(0xc0, 0xc0, 0xc0) : QColor(0x50, 0x50, 0x50);
    QPainter painter(&sheet.image);
    const QFontMetrics labelMetrics(m_labelFont);
    auto& icons = platform::qt::IconResources::instance();
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);

    const auto& directories = m_collection.directories();
    for (std::size_t d = 0; d < directories.size(); ++d) {
        const IconCollection::Directory& directory = directories[d];
        painter.setFont(m_headingFont);
        painter.setPen(headingColour);
        painter.drawText(
            headingRect(d), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 (%2)").arg(directory.name).arg(directory.iconNames.size()));

        // Set again for each directory, because the heading has changed the painter's font and
        // pen.
        painter.setFont(m_labelFont);
        painter.setPen(labelColour);
        for (qsizetype i = 0; i < directory.iconNames.size(); ++i) {
            const QString& name = directory.iconNames.at(i);
            const std::string utf8 = name.toStdString();
            // Only records the name; the icon is still painted below, so the grid keeps its
            // places.
            if (icons.getImageId(utf8).isNull()) {
                sheet.notLoaded.append(name);
            }
            if (m_mode == QIcon::Selected) {
                // Painted before the icon so that it lies behind it. The 2 extra pixels on each
                // side fit within the cell padding of 6 and the label gap of 4.
                painter.fillRect(iconRect(d, i).adjusted(-2, -2, 2, 2), highlight);
            }
            icons.getQIcon(utf8).paint(&painter, iconRect(d, i), Qt::AlignCenter, m_mode);
            const QRect label = labelRect(d, i);
            // Gives "Lock_16x16.svg" for "/misc/Lock_16x16.svg"; without a slash lastIndexOf() is
            // -1 and the whole name stays.
            const QString fileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                             labelMetrics.elidedText(fileName, Qt::ElideRight, label.width()));
        }
    }
    return sheet;
}

} // namespace tarn::gallery
