// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// The second program of the host that tools/check-package.sh builds against an installed
// package, shared and static, beside the README's own main.cpp and with the same CMake lines:
// those lines and the installed headers must be all that a host needs. Each check is a promise
// the README makes. Its argument is the PNG that the README's program wrote.
#include "Base/Assert/Assert.h"
#include "Base/Id/Guid.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"
#include "Platform/Qt/IconResources/IconResources.h"
#include "Resource/Image/Image.h"

#include <QApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tarn::platform::qt::IconNameMapper;

// A name map that is JSON but not an object: the JSON library's type error leaves init, and a
// host without the JSON headers catches it as std::exception.
bool jsonErrorReachesTheHost()
{
    const auto path = std::filesystem::temp_directory_path() / "package-consumer-array.json";
    std::ofstream(path) << R"(["not", "an", "object"])";
    std::string what;
    try {
        IconNameMapper::init(path);
    } catch (const std::exception& error) {
        what = error.what();
    }
    std::filesystem::remove(path);
    return what.find("type must be object") != std::string::npos;
}

// The README's program saved the lock's 32x32 export: the PNG holds exactly its pixels, in
// the right channel order, and they are not all transparent. Compared premultiplied, since the
// colour of a fully transparent pixel is nobody's concern.
bool pngIsTheExport(const QString& path, tarn::platform::qt::IconResources& icons)
{
    const QImage png(path);
    const auto image = icons.getTarnImage("/misc/Lock_16x16.svg", 32, 32, false);
    std::vector<std::uint8_t> pixels;
    if (png.isNull() || !image || !image->implementation()->boPixelRawDataGet(pixels)) {
        return false;
    }
    const QImage expected(pixels.data(), 32, 32, 32 * 4, QImage::Format_ARGB32);
    const QImage premultiplied = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool visible = false;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            visible = visible || qAlpha(expected.pixel(x, y)) == 255;
        }
    }
    return visible && png.convertToFormat(QImage::Format_ARGB32_Premultiplied) == premultiplied;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto& icons = tarn::platform::qt::IconResources::instance();
    if (argc != 2) {
        std::fprintf(stderr, "usage: package-consumer PNG-of-the-README-program\n");
        return 2;
    }

    // No Q_INIT_RESOURCE here: the collection registers itself, from a static library too.
    const char* name = "/misc/Lock_16x16.svg";
    const tarn::Guid id = icons.getImageId(name);
    const std::unique_ptr<tarn::Image> image = icons.getTarnImageFromId(id, 32, 16, true);
    const bool jsonError = jsonErrorReachesTheHost();
    const bool mapOutcome = IconNameMapper::get().nameMap().empty()
                            && IconNameMapper::outcome() == IconNameMapper::Outcome::wrongShape;
    const bool png = pngIsTheExport(QString::fromLocal8Bit(argv[1]), icons);

    const bool ok = jsonError && mapOutcome && png && icons.existsIcon(name) && !id.isNull()
                    && image && image->iWidth() == 32 && image->iHeight() == 16
                    && !icons.getCriticalQIcon().isNull() && tarn::assert::Assert::isEnabled();
    std::printf("package consumer: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
