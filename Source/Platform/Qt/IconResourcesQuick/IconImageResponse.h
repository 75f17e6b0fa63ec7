// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResourcesQuick/IconRenderer.h"

#include <QQuickImageResponse>

#include <memory>
#include <mutex>

namespace tarn::platform::qt {

// One request of IconImageProvider. The GUI thread reads whether the service follows the
// palette, and the palette; the thread pool renders; finished() arrives on the thread that made
// the request. Nothing of it waits for another thread: Qt Quick may delete the response at any
// step, and the steps still to run then deliver to nobody.
class IconImageResponse : public QQuickImageResponse {
public:
    IconImageResponse(const QString& id, QSize requestedSize);
    ~IconImageResponse() override;

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;

private:
    // Shared by the response and the steps it started, which may outlive it.
    struct Delivery {
        std::mutex mutex;
        IconImageResponse* response = nullptr; // null once the response is gone
        RenderedIcon result;
    };

    static std::optional<IconInkRecolourer::Variant> paletteInks();
    static void render(const std::shared_ptr<Delivery>& delivery, const QString& id,
                       QSize requestedSize, std::optional<IconInkRecolourer::Variant> inks);

    const std::shared_ptr<Delivery> delivery;
};

} // namespace tarn::platform::qt
