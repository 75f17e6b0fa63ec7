// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconNameDelegate.h"

#include <QFontMetrics>

namespace tarn::gallery {

QString IconNameDelegate::withLineBreaks(const QString& name)
{
    constexpr QChar zeroWidthSpace(0x200B);
    QString text;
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
    if (width <= 0 || metrics.horizontalAdvance(option->text) <= 2 * width) {
        option->text = withLineBreaks(option->text);
        return;
    }
    option->text = metrics.elidedText(option->text, Qt::ElideRight, width) + QChar::LineSeparator
                   + metrics.elidedText(option->text, Qt::ElideLeft, width);
}

} // namespace tarn::gallery
