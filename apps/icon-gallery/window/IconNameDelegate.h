// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QStyledItemDelegate>

namespace tarn::gallery {

// Draws an icon's name on two lines: wrapped where its words meet, as in
// "IfcValveTypeEnum.CHECK_16X16.svg", which has no space for a view to break it at, and a
// name too long for that as its start and its end, the end telling it from its neighbours.
// Before the first icon that matches only part of a search, a line and a caption divide it
// from the icons that match all of it.
class IconNameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // `name` with a zero-width space where a line may break: after a dot, underscore, hyphen,
    // slash or closing parenthesis, and before a capital that follows a small letter.
    static QString withLineBreaks(const QString& name);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace tarn::gallery
