// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconInkRecolourer.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace tarn::platform::qt {

// An icon drawn for Qt Quick, or why there is none.
struct RenderedIcon {
    QImage image;  // null when error says why
    QString error; // empty when image holds the icon
};

// Draws a file of the icon collection into a QImage. Uses only the file and Qt's thread-safe
// paint classes, so any thread may call it at any time.
class IconRenderer {
public:
    // `name` is a path in the collection, with or without its leading '/'
    // ("misc/Lock_16x16.svg"); `requestedSize` as IconImageProvider describes it. With `inks`,
    // a drawing has the palette table's inks for that variant, as the service draws it when it
    // follows the palette.
    static RenderedIcon render(const QString& name, QSize requestedSize,
                               std::optional<IconInkRecolourer::Variant> inks);

private:
    static QString refusalOf(const QString& name);
    static QSize sizeFor(QSize ownSize, QSize requestedSize);
    static RenderedIcon renderDrawing(const QString& name, const QByteArray& drawing,
                                      QSize requestedSize);
    static RenderedIcon renderBitmap(const QString& name, const QByteArray& bitmap,
                                     QSize requestedSize);
    // A transparent image of the size to draw, or why there is none.
    static RenderedIcon blankCanvas(const QString& name, QSize ownSize, QSize requestedSize);
    static QRectF fittedInto(QSizeF ownSize, QSize canvas);
};

} // namespace tarn::platform::qt
