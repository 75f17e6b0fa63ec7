// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResourcesQuick/IconResourcesQuickExport.h"

#include <QQuickAsyncImageProvider>

namespace tarn::platform::qt {

// The icon collection for Qt Quick: registered with
// `engine.addImageProvider("tarn", new IconImageProvider)`, the QML source
// "image://tarn/misc/Lock_16x16.svg" shows the collection's /misc/Lock_16x16.svg.
//
// Icons are rendered on the thread pool, straight from the collection's files, so QML never
// waits on the GUI thread and the service's caches (GUI thread only) stay untouched. The image
// has the requested size: both sides given, the icon is fitted into it, centred, the rest
// transparent; one side given, the other follows the icon's proportions; none given, the
// icon's own size (an SVG drawing's canvas, a bitmap's pixels). A name that is not a file of the
// collection, or a side above `maximumSide`, gives an error response saying why.
//
// While the service follows the palette (IconResources::setFollowPalette), a drawing has the
// inks for the application palette at the time of the request, as the service's icons do; the
// GUI thread reads both, so a request completes once its event loop has turned.
class TARN_ICONRESOURCESQUICK_EXPORT IconImageProvider : public QQuickAsyncImageProvider {
public:
    static constexpr int maximumSide = 4096;

    IconImageProvider();
    ~IconImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;
};

} // namespace tarn::platform::qt
