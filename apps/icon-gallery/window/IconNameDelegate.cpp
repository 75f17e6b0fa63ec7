// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconNameDelegate.h"

#include "IconFilterModel.h"

#include <QFontMetrics>
#include <QPainter>

namespace tarn::gallery {

// Prepares icon names for two-line display and marks where partial matches begin. initStyleOption
// rewrites the text the base delegate is about to draw: a name of up to two line widths gets
// invisible break points from withLineBreaks, a longer one is elided into two fixed lines. paint
// lets the base class draw the item first and then adds the divider and caption over it.
QString IconNameDelegate::withLineBreaks(const QString& name)
{
    constexpr QChar zeroWidthSpace(0x200B);
    QString text;
    // At most one break goes between two characters, as a separator is never a small letter, so
    // twice the length is enough.
    text.reserve(name.size() * 2);
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (i > 0 && name[i - 1].isLower() && name[i].isUpper()) {
            text.append(zeroWidthSpace);
        }
        text.append(name[i]);
        if (i + 1 < name.size() && QStringView(u"._-/)").contains(name[i])) {
            text.append(zeroWidthSpace);
        }
    }
    return text;
}

void IconNameDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // What the style leaves of an item's width for its text.
    const int width = option->rect.width() - 8;
    const QFontMetrics& metrics = option->fontMetrics;
    // An item 100 pixels wide leaves 92, so names up to 184 pixels are wrapped whole. A width of
    // zero or less also comes here, since nothing could be elided into it.
    if (width <= 0 || metrics.horizontalAdvance(option->text) <= 2 * width) {
        option->text = withLineBreaks(option->text);
        return;
    }
    option->text = metrics.elidedText(option->text, Qt::ElideRight, width) + QChar::LineSeparator
                   + metrics.elidedText(option->text, Qt::ElideLeft, width);
}

void IconNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The role is read from the index, so the model decides which item carries the divider.
    if (!index.data(IconFilterModel::StartsPartialMatchesRole).toBool()) {
        return;
    }
    // In a grid the divider runs down the cell's left edge, the caption beside it.
    painter->save();
    const QRect cell = option.rect;
    painter->setPen(QPen(option.palette.color(QPalette::Mid), 2));
    painter->drawLine(cell.topLeft() + QPoint(1, 0), cell.bottomLeft() + QPoint(1, 0));
    QFont caption = option.font;
    caption.setPointSizeF(caption.pointSizeF() * 0.8);
    painter->setFont(caption);
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(cell.adjusted(5, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                      tr("Partial matches"));
    painter->restore();
}

} // namespace tarn::gallery
