// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace tarn::gallery {

// One picture of the whole collection: a heading per directory, then its icons in a grid,
// each with its file name below it, drawn in one QIcon mode for the application palette in
// force. Selected icons sit on the palette's highlight, as a view draws a selected item.
class ContactSheetWriter {
public:
    static constexpr int defaultIconSize = 32;
    static constexpr int columns = 16;

    // The window colours that the icons must read on.
    enum class Background { Light, Dark };
    static QColor windowColour(Background background);

    struct Sheet {
        QImage image;
        // Names that did not load; the sheet shows the service's critical icon for them.
        QStringList notLoaded;
    };

    ContactSheetWriter(const IconCollection& collection, int iconSize,
                       Background background = Background::Light, QIcon::Mode mode = QIcon::Normal);

    QSize sheetSize() const;
    QRect headingRect(std::size_t directory) const;
    // Where icon `index` of a directory is drawn, and its name below it.
    QRect iconRect(std::size_t directory, qsizetype index) const;
    QRect labelRect(std::size_t directory, qsizetype index) const;

    // Draws every icon through the icon service.
    Sheet render() const;

private:
    QRect cellRect(std::size_t directory, qsizetype index) const;

    const IconCollection& m_collection;
    int m_iconSize;
    Background m_background;
    QIcon::Mode m_mode;
    QFont m_headingFont;
    QFont m_labelFont;
    int m_headingHeight;
    int m_labelHeight;
    QSize m_cellSize;
    // Top of each directory's heading; one more entry for the bottom of the last one.
    std::vector<int> m_directoryTops;
};

} // namespace tarn::gallery
