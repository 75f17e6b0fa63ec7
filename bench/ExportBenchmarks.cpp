// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AlignedBytes.h"
#include "Benchmarks.h"
#include "Comparison.h"
#include "PlainCache.h"
#include "PlainIcons.h"

#include <cstdint>
#include <cstring>

namespace tarn::bench {
namespace {

using platform::qt::IconResources;

// Two rows share the service's figure: against the lower bound, the pixels written once, and
// against the least that the service must do: find the icon by name, as a cache hit does, and
// hand the pixels through the byte vector that the Image interface takes into the Image's own
// bitmap, which copies them once more.
void addUncachedExport(Workload& workload, int edge)
{
    const std::string px = std::to_string(edge);
    const std::string operation = "getTarnImage " + px + " px, useCache false, icon cached, vs ";
    Comparison comparison{
        "export-" + px,
        operation + "pixmap + pad + toImage + convertToFormat + one block copy (lower bound)", "-",
        "service", benchmark::kMicrosecond};
    addComparison(
        comparison,
        [&workload, edge](benchmark::State& state) {
            IconResources& service = workload.service.holding(workload.names);
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.getTarnImage(sampleName, edge, edge, false));
            }
        },
        [&workload, edge](benchmark::State& state) {
            const QIcon icon = workload.service.holding(workload.names).getQIcon(sampleName);
            for (auto _ : state) {
                benchmark::DoNotOptimize(exportPlain(icon, edge, edge));
            }
        });

    comparison.label =
        operation + "icon-cache hit + the same into a byte vector + the Image's bitmap copy";
    comparison.target = "<=1.05";
    comparison.floorName = "floor-image";
    addFloor(comparison, [&workload, edge](benchmark::State& state) {
        const PlainCache cache(workload.service.holding(workload.names), workload.names);
        for (auto _ : state) {
            benchmark::DoNotOptimize(exportPlainImage(cache.find(sampleName), edge, edge));
        }
    });
}

void addCachedExport(Workload& workload, int edge)
{
    const std::string px = std::to_string(edge);
    addComparison(
        {"cached-export-" + px,
         "getTarnImage " + px
             + " px, useCache true, hit, vs icon-cache hit + fresh vector + "
               "memcpy of w*h*4",
         "<=2"},
        [&workload, edge](benchmark::State& state) {
            IconResources& service = workload.service.holding(workload.names);
            service.getTarnImage(sampleName, edge, edge, true);
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.getTarnImage(sampleName, edge, edge, true));
            }
        },
        [&workload, edge](benchmark::State& state) {
            const PlainCache cache(workload.service.holding(workload.names), workload.names);
            const AlignedBytes cached = exportPlain(cache.find(sampleName), edge, edge);
            for (auto _ : state) {
                benchmark::DoNotOptimize(cache.find(sampleName));
                AlignedBytes copy(cached.size());
                std::memcpy(copy.data(), cached.data(), copy.size());
                benchmark::DoNotOptimize(copy.data());
            }
        });
}

// The copy stall that the 64-byte alignment of pixel buffers avoids, shown on its own: 16 KiB
// (a 64 px image) with the destination 16 bytes past the source modulo 4 KiB, where two
// back-to-back heap blocks of one size land, against an offset of 0.
void addCopyOffset()
{
    constexpr std::size_t bytes = 16 * 1024;
    constexpr std::size_t page = 4096;
    const auto copyAt = [](std::size_t offset) {
        return [offset](benchmark::State& state) {
            AlignedBytes block(2 * bytes + 3 * page);
            const auto address = reinterpret_cast<std::uintptr_t>(block.data());
            std::uint8_t* source = block.data() + (page - address % page) % page;
            std::uint8_t* destination = source + bytes + page + offset;
            for (auto _ : state) {
                std::memcpy(destination, source, bytes);
                benchmark::ClobberMemory();
            }
        };
    };
    addComparison({"memcpy-16KiB-offset",
                   "memcpy of 16 KiB, destination 16 B past the source modulo 4 KiB, vs 0 B", "-",
                   "offset16"},
                  copyAt(16), copyAt(0));
}

} // namespace

void registerExportBenchmarks(Workload& workload)
{
    for (const int edge : {16, 32, 64, 256}) {
        addUncachedExport(workload, edge);
    }
    for (const int edge : {32, 64, 256}) {
        addCachedExport(workload, edge);
    }
    addCopyOffset();
}

} // namespace tarn::bench
