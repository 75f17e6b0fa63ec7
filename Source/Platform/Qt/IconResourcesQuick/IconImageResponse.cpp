// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResourcesQuick/IconImageResponse.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QGuiApplication>
#include <QPalette>
#include <QThreadPool>

namespace tarn::platform::qt {

namespace {

// Qt hands work to another thread (its event queue, its thread pool) through synchronisation
// that ThreadSanitizer cannot see, Qt not being built with it. Holding this lock over the hand-over
// and taking it before the work starts shows the tool the order that Qt guarantees.
std::mutex handOverMutex;

template <typename Work>
auto handedOver(Work work)
{
    return [work = std::move(work)]() mutable {
        {
            const std::lock_guard lock(handOverMutex);
        }
        work();
    };
}

} // namespace

IconImageResponse::IconImageResponse(const QString& id, QSize requestedSize)
    : delivery(std::make_shared<Delivery>())
{
    delivery->response = this;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        render(delivery, id, requestedSize, std::nullopt);
        return;
    }
    // The service and the palette belong to the GUI thread; only what they say goes on.
    const std::lock_guard lock(handOverMutex);
    QMetaObject::invokeMethod(
        application, handedOver([delivery = delivery, id, requestedSize] {
            const std::optional<IconInkRecolourer::Variant> inks = paletteInks();
            const std::lock_guard lock(handOverMutex);
            QThreadPool::globalInstance()->start(handedOver([delivery, id, requestedSize, inks] {
                render(delivery, id, requestedSize, inks);
            }));
        }),
        Qt::QueuedConnection);
}

IconImageResponse::~IconImageResponse()
{
    const std::lock_guard lock(delivery->mutex);
    delivery->response = nullptr;
}

std::optional<IconInkRecolourer::Variant> IconImageResponse::paletteInks()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        || !IconResources::instance().followsPalette()) {
        return std::nullopt;
    }
    return IconInkRecolourer::variantFor(QGuiApplication::palette(), QIcon::Normal);
}

void IconImageResponse::render(const std::shared_ptr<Delivery>& delivery, const QString& id,
                               QSize requestedSize, std::optional<IconInkRecolourer::Variant> inks)
{
    RenderedIcon rendered = IconRenderer::render(id, requestedSize, inks);
    const std::lock_guard lock(delivery->mutex);
    delivery->result = std::move(rendered);
    if (IconImageResponse* response = delivery->response) {
        // Queued: Qt Quick connects to finished() only once the constructor has returned, and
        // a response deleted before the call is made drops it.
        const std::lock_guard handOver(handOverMutex);
        QMetaObject::invokeMethod(response, handedOver([response] { emit response->finished(); }),
                                  Qt::QueuedConnection);
    }
}

QQuickTextureFactory* IconImageResponse::textureFactory() const
{
    const std::lock_guard lock(delivery->mutex);
    return delivery->result.image.isNull()
               ? nullptr
               : QQuickTextureFactory::textureFactoryForImage(delivery->result.image);
}

QString IconImageResponse::errorString() const
{
    const std::lock_guard lock(delivery->mutex);
    return delivery->result.error;
}

} // namespace tarn::platform::qt
