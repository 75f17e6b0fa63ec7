// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AlignedBytes.h"

#include "Resource/Image/Image.h"

#include <QIcon>
#include <QString>

#include <memory>

namespace tarn::bench {

// What the service does, done with bare Qt and nothing around it: the floors of the benchmarks
// and of the memory probe.

// The icon at `path` rasterised as the service rasterises it: a drawing rendered into a
// transparent pixmap fitted into the smallest whole multiple of its default width not below
// 160 px, a bitmap scaled smoothly into 160 x 160.
QIcon renderPlain(const QString& path);

// The icon as width x height ARGB32 pixels: its pixmap at that size, padded at the bottom and
// right with transparency when the icon gives a smaller one, converted and copied in one block.
AlignedBytes exportPlain(const QIcon& icon, int width, int height);

// The same pixels handed to a new Image as its interface takes them: converted into a byte
// vector, which the Image's bitmap then copies. The least that an export into an Image costs.
std::unique_ptr<Image> exportPlainImage(const QIcon& icon, int width, int height);

} // namespace tarn::bench
