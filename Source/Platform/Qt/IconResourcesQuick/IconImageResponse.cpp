// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResourcesQuick/IconImageResponse.h"

#include <QThreadPool>

namespace tarn::platform::qt {

IconImageResponse::IconImageResponse(const QString& id, QSize requestedSize)
{
    QThreadPool::globalInstance()->start([this, id, requestedSize] {
        RenderedIcon rendered = IconRenderer::render(id, requestedSize);
        {
            const std::lock_guard lock(resultMutex);
            result = std::move(rendered);
        }
        // Queued: Qt Quick connects to finished() only once this constructor has returned.
        QMetaObject::invokeMethod(this, &QQuickImageResponse::finished, Qt::QueuedConnection);
        jobDone.release();
    });
}

IconImageResponse::~IconImageResponse()
{
    jobDone.acquire();
}

QQuickTextureFactory* IconImageResponse::textureFactory() const
{
    const std::lock_guard lock(resultMutex);
    return result.image.isNull() ? nullptr
                                 : QQuickTextureFactory::textureFactoryForImage(result.image);
}

QString IconImageResponse::errorString() const
{
    const std::lock_guard lock(resultMutex);
    return result.error;
}

} // namespace tarn::platform::qt
