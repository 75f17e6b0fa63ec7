// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Benchmarks.h"
#include "CollectionNames.h"
#include "Comparison.h"
#include "PlainCache.h"

#include <QFileInfo>

namespace tarn::bench {
namespace {

using platform::qt::IconResources;

// The service enters each icon into its maps right after rendering it, so their nodes lie
// between the rasters and the render's temporaries; the floor's maps, filled in one go, lie
// close together. A second floor, filled as the icons load, shows what that placement costs.
void addCacheHit(Workload& workload, std::size_t count, const std::string& target)
{
    // Both lists hold the same names, so each lookup below finds its icon; only the order differs.
    const std::vector<std::string> cached = spreadNames(workload.names, count);
    const std::vector<std::string> order = shuffledNames(cached);
    // The number comes from the list, not from count, because spreadNames caps count at the
    // collection's size: asking for 100 of 40 names registers "cache-hit-40".
    const std::string counted = std::to_string(cached.size());
    Comparison comparison{"cache-hit-" + counted,
                          "getQIcon hit among " + counted
                              + " cached names vs two std::map finds + QIcon copy",
                          target};
    // The benchmarks run after this function has returned, so the lambdas own copies of the name
    // lists; only workload, which outlives the run, is held by reference. Indexing starts before
    // any check, so order must not be empty.
    const auto findAll = [order](benchmark::State& state, const PlainCache& cache) {
        std::size_t index = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(cache.find(order[index]));
            index = nextIndex(index, order.size());
        }
    };
    addComparison(
        comparison,
        [&workload, cached, order](benchmark::State& state) {
            // Only the loop over state is timed, so whatever holding has to load stays out of the
            // figure.
            IconResources& service = workload.service.holding(cached);
            std::size_t index = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.getQIcon(order[index]));
                index = nextIndex(index, order.size());
            }
        },
        [&workload, cached, findAll](benchmark::State& state) {
            // The temporary cache is complete before findAll starts its loop and lives until that
            // call returns.
            findAll(state, PlainCache(workload.service.holding(cached), cached));
        });

    // The id and subject name stay as they were, so the new row points at the service figure
    // registered above. The first row is unaffected, its strings having been built already.
    comparison.label += ", the maps filled as the service loads the icons";
    comparison.target = "-";
    comparison.floorName = "floor-as-loaded";
    addFloor(comparison, [&workload, cached, findAll](benchmark::State& state) {
        // On a fresh service each icon is loaded just before the floor enters it.
        IconResources::resetInstance();
        // The instance must come after the reset, so that none of the icons is loaded yet when
        // this cache asks for them.
        const PlainCache cache(IconResources::instance(), cached);
        // The reset and the loading went past workload.service, so it is told what the new
        // instance holds before a later benchmark asks it.
        workload.service.assumeHolding(cached);
        findAll(state, cache);
    });
}

void addExists(const std::string& kind, std::vector<std::string> names)
{
    // Shuffling before the paths are made gives both sides the same sequence of files.
    names = shuffledNames(std::move(names));
    const std::vector<QString> paths = resourcePaths(names);
    addComparison(
        {"exists-" + kind, "existsIcon, " + kind + " names, vs QFileInfo(path).exists()", "<=1.1"},
        [names](benchmark::State& state) {
            IconResources& service = IconResources::instance();
            std::size_t index = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.existsIcon(names[index]));
                index = nextIndex(index, names.size());
            }
        },
        [paths](benchmark::State& state) {
            std::size_t index = 0;
            for (auto _ : state) {
                // A new QFileInfo for each query, because one object would answer repeats from the
                // file information it caches.
                benchmark::DoNotOptimize(QFileInfo(paths[index]).exists());
                index = nextIndex(index, paths.size());
            }
        });
}

} // namespace

void registerCacheBenchmarks(Workload& workload)
{
    // Only the whole collection has a ratio to meet; the two smaller caches are reported for
    // information.
    addCacheHit(workload, workload.names.size(), "<=1.3");
    addCacheHit(workload, 100, "-");
    addCacheHit(workload, 10, "-");

    addExists("existing", workload.names);
    std::vector<std::string> missing;
    for (const std::string& name : workload.names) {
        // The suffix leaves directory and file name intact, as in "/misc/Lock_16x16.svg.missing",
        // so a missing name differs from an existing one only at its end.
        missing.push_back(name + ".missing");
    }
    addExists("missing", missing);

    const std::vector<std::string> order = shuffledNames(workload.names);
    addComparison(
        {"repeated-request",
         "repeated getQIcon(name).pixmap(32) vs QIcon(\":\" + name).pixmap(32) per request",
         "speed-up", "service", benchmark::kMicrosecond},
        [&workload, order](benchmark::State& state) {
            IconResources& service = workload.service.holding(workload.names);
            std::size_t index = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.getQIcon(order[index]).pixmap(32));
                index = nextIndex(index, order.size());
            }
        },
        [order](benchmark::State& state) {
            std::size_t index = 0;
            for (auto _ : state) {
                // The QIcon is built anew on each pass, while the service's icons are obtained
                // before its loop starts.
                benchmark::DoNotOptimize(QIcon(resourcePath(order[index])).pixmap(32));
                index = nextIndex(index, order.size());
            }
        });
}

} // namespace tarn::bench
