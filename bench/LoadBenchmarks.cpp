// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Benchmarks.h"
#include "CollectionNames.h"
#include "Comparison.h"
#include "PlainIcons.h"

#include <QPixmapCache>

namespace tarn::bench {

using platform::qt::IconResources;

// Both caches are emptied before the first icon is requested, and the instance is fetched only
// after the reset, since a reference taken earlier would belong to the old one. The palette
// setting precedes the loop so that it applies to each icon loaded.
void loadCold(const std::vector<std::string>& names, bool followingPalette)
{
    QPixmapCache::clear();
    IconResources::resetInstance();
    IconResources& service = IconResources::instance();
    service.setFollowPalette(followingPalette);
    for (const std::string& name : names) {
        benchmark::DoNotOptimize(service.getQIcon(name));
    }
}

void registerLoadBenchmarks(Workload& workload)
{
    // Cold means nothing cached anywhere: Qt's pixmap cache keeps the bitmaps that QPixmap read
    // from a file. Each iteration also destroys the icons of the previous one: the service on
    // reset, the floor when its vector goes.
    const std::vector<QString> paths = resourcePaths(workload.names);
    addComparison(
        {"cold-load",
         "cold load of the whole collection through getQIcon vs QSvgRenderer/QPixmap + QIcon",
         "<=1.05", "service", benchmark::kMillisecond},
        [&workload](benchmark::State& state) {
            // Fills the service before timing starts, so that the first iteration's reset has a
            // full set of icons to destroy, like the later ones.
            workload.service.holding(workload.names);
            for (auto _ : state) {
                loadCold(workload.names, false);
            }
            // loadCold replaced the instance directly, so workload.service is told that the last
            // iteration left the whole collection loaded.
            workload.service.assumeHolding(workload.names);
        },
        [paths](benchmark::State& state) {
            for (auto _ : state) {
                QPixmapCache::clear();
                // Declared inside the loop so that destroying the icons is timed too.
                std::vector<QIcon> icons;
                icons.reserve(paths.size());
                for (const QString& path : paths) {
                    icons.push_back(renderPlain(path));
                }
                benchmark::DoNotOptimize(icons.data());
            }
        });

    // Built once outside the loop, so the floor is not charged for the conversion.
    const QString samplePath = resourcePath(sampleName);
    addComparison(
        {"first-export-32",
         "first export at 32 px through a fresh service vs QIcon(\":/x.svg\").pixmap(32) cold", "-",
         "service", benchmark::kMicrosecond},
        [&workload](benchmark::State& state) {
            for (auto _ : state) {
                IconResources::resetInstance();
                benchmark::DoNotOptimize(
                    IconResources::instance().getTarnImage(sampleName, 32, 32, false));
            }
            // The last instance has been asked for the sample icon alone, so what workload.service
            // noted about earlier fills no longer applies.
            workload.service.forget();
        },
        [samplePath](benchmark::State& state) {
            for (auto _ : state) {
                benchmark::DoNotOptimize(QIcon(samplePath).pixmap(32));
            }
        });
}

} // namespace tarn::bench
