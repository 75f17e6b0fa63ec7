// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Resident memory of the fully loaded collection against the bytes of its rasters, in a fresh
// process: `tarn-bench-memory service` loads every icon through the service, `tarn-bench-memory
// following` the same with the service following the application palette, `tarn-bench-memory
// plain` renders them with bare Qt and keeps them. Prints one JSON object.

#include "CollectionNames.h"
#include "PlainIcons.h"
#include "ResidentMemory.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

using tarn::platform::qt::IconResources;

long long rasterBytes(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? 0 : 4LL * sizes.front().width() * sizes.front().height();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "service";
    if (mode != "service" && mode != "following" && mode != "plain") {
        std::fprintf(stderr, "usage: tarn-bench-memory [service|following|plain]\n");
        return 2;
    }
    IconResources::instance().setFollowPalette(mode == "following");
    const std::vector<std::string> names = tarn::bench::collectionNames();
    const std::vector<QString> paths = tarn::bench::resourcePaths(names);
    if (names.empty()) {
        std::fprintf(stderr, "The icon collection is not in the resource system.\n");
        return 1;
    }
    // The first render sets up the painter, the SVG module and their caches once per process.
    tarn::bench::renderPlain(paths.front());

    std::vector<QIcon> icons;
    icons.reserve(names.size());
    const long long before = tarn::bench::residentBytes();
    for (std::size_t i = 0; i < names.size(); ++i) {
        icons.push_back(mode == "plain" ? tarn::bench::renderPlain(paths[i])
                                        : IconResources::instance().getQIcon(names[i]));
    }
    const long long after = tarn::bench::residentBytes();

    long long raster = 0;
    for (const QIcon& icon : icons) {
        raster += rasterBytes(icon);
    }
    std::printf("{\"mode\": \"%s\", \"icons\": %zu, \"raster_bytes\": %lld, "
                "\"resident_bytes\": %lld}\n",
                mode.data(), icons.size(), raster, after - before);
    icons.clear();
    IconResources::resetInstance();
    return 0;
}
