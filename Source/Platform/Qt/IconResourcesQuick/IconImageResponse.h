// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResourcesQuick/IconRenderer.h"

#include <QQuickImageResponse>

#include <mutex>
#include <semaphore>

namespace tarn::platform::qt {

// One request of IconImageProvider: rendered on the global thread pool, delivered with
// finished() on the thread that made the request.
class IconImageResponse : public QQuickImageResponse {
public:
    IconImageResponse(const QString& id, QSize requestedSize);
    // Waits for the rendering job, which refers to this object until it ends.
    ~IconImageResponse() override;

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private:
    mutable std::mutex resultMutex;
    RenderedIcon result;
    std::binary_semaphore jobDone{0};
};

} // namespace tarn::platform::qt
