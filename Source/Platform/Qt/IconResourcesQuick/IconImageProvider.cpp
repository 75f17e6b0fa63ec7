// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResourcesQuick/IconImageProvider.h"

#include "Platform/Qt/IconResourcesQuick/IconImageResponse.h"

namespace tarn::platform::qt {

// Answers each image request with a new IconImageResponse, which starts its own rendering on
// construction; the response then belongs to Qt Quick, and the provider keeps no record of it.
IconImageProvider::IconImageProvider() = default;

IconImageProvider::~IconImageProvider() = default;

QQuickImageResponse* IconImageProvider::requestImageResponse(const QString& id,
                                                             const QSize& requestedSize)
{
    return new IconImageResponse(id, requestedSize);
}

} // namespace tarn::platform::qt
