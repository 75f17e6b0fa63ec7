// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv); // first, and the service is used on its thread
    auto& icons = tarn::platform::qt::IconResources::instance();
    application.setWindowIcon(icons.getQIcon("/misc/Lock_16x16.svg"));

    // false: a one-off size stays out of the export cache.
    const std::unique_ptr<tarn::Image> image =
        icons.getTarnImage("/misc/Lock_16x16.svg", 32, 32, false);
    std::vector<std::uint8_t> pixels;
    if (!image || !image->implementation()->boPixelRawDataGet(pixels)) {
        return 1;
    }
    // The bytes are QImage::Format_ARGB32, rows without gaps; the QImage only borrows them.
    const QImage view(pixels.data(), image->iWidth(), image->iHeight(), image->iWidth() * 4,
                      QImage::Format_ARGB32);
    return view.save("lock.png") ? 0 : 1;
}
