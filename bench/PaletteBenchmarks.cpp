// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Benchmarks.h"
#include "CollectionNames.h"
#include "Comparison.h"
#include "PlainCache.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleFactory>

#include <memory>
#include <vector>

namespace tarn::bench {
namespace {

using platform::qt::IconResources;

// Fusion's own palette and Fusion's with a dark window, as a host with a dark theme sets them.
QPalette lightPalette()
{
    // The caller owns the style that create() returns, hence the unique_ptr. The palette comes
    // back by value and outlives it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette darkPalette()
{
    QPalette palette = lightPalette();
    // A QPalette keeps its colours per group, so each role is set for all three. Only Window and
    // Highlight change; the other roles stay those of the light palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    }
    return palette;
}

// Qt's shared pixmap cache as a host's style and other icons keep it: full, and taking a new
// pixmap of 64 x 64 with every request, so that what sits there least recently goes. The keys
// are made beforehand, so that the request's figure is not the key's formatting.
class CrowdedPixmapCache {
public:
    // Leaves the cache full and ready for crowd(). cacheLimit() is in KiB and a 64 x 64 pixmap of
    // 4 bytes a pixel takes 16 KiB, so a limit of 10240 KiB gives 2 * 10240 / 16 = 1280 keys, of
    // which about 640 fit at a time.
    CrowdedPixmapCache()
        : pixmap(64, 64)
    {
        pixmap.fill(Qt::gray);
        // Twice as many 16 KiB pixmaps as the cache holds: a key comes round again only long
        // after the cache dropped it.
        const int count = 2 * QPixmapCache::cacheLimit() / 16;
        for (int key = 0; key < count; ++key) {
            keys.push_back(QStringLiteral("other-%1").arg(key));
        }
        // Cleared first, so that pixmaps left by whatever ran before take no room in the full
        // cache.
        QPixmapCache::clear();
        for (std::size_t filled = 0; filled < keys.size(); ++filled) {
            crowd();
        }
    }
    // Inserts the one shared pixmap under the next key. QPixmap shares its pixels implicitly, so
    // an insert copies none, yet the cache counts the full 16 KiB for each key and drops older
    // entries to make room.
    void crowd()
    {
        QPixmapCache::insert(keys[next], pixmap);
        next = nextIndex(next, keys.size());
    }

private:
    QPixmap pixmap;
    std::vector<QString> keys;
    std::size_t next = 0;
};

// Adds one row; the flag picks its name, its target and the mode the service is filled in. The
// lambdas hold workload by reference, so it must outlive the benchmarks, while the order is copied
// into both and gives them the same sequence of requests.
void addRepeatedRequest(Workload& workload, bool followingPalette)
{
    const std::vector<std::string> order = shuffledNames(workload.names);
    const std::string mode = followingPalette ? "following the palette" : "as drawn";
    addComparison(
        {followingPalette ? "palette-repeated-request" : "palette-repeated-request-as-drawn",
         "repeated getQIcon(name).pixmap(32), " + mode
             + ", vs QIcon(\":\" + name).pixmap(32) per request, Qt's pixmap cache full of "
               "other pixmaps",
         followingPalette ? "speed-up>=50" : "speed-up", "service", benchmark::kMicrosecond},
        [&workload, order, followingPalette](benchmark::State& state) {
            // Set before the service is filled, so that icons following the palette are loaded
            // under the light one.
            QApplication::setPalette(lightPalette());
            IconResources& service = workload.service.holding(workload.names, followingPalette);
            // Made after the fill, because its constructor clears the pixmap cache: nothing that
            // loading the icons put there can help the requests below.
            CrowdedPixmapCache crowded;
            std::size_t index = 0;
            for (auto _ : state) {
                // Timed on both sides alike. It adds the same cost to each, so the ratio shown is
                // somewhat nearer to 1 than that of the requests alone.
                crowded.crowd();
                benchmark::DoNotOptimize(service.getQIcon(order[index]).pixmap(32));
                index = nextIndex(index, order.size());
            }
        },
        [order](benchmark::State& state) {
            CrowdedPixmapCache crowded;
            std::size_t index = 0;
            for (auto _ : state) {
                crowded.crowd();
                // The QIcon is built anew for each request, so only what Qt's pixmap cache still
                // holds can carry over from an earlier request for the same name.
                benchmark::DoNotOptimize(QIcon(resourcePath(order[index])).pixmap(32));
                index = nextIndex(index, order.size());
            }
        });
}

} // namespace

// Registers the rows that compare following the palette with drawing as is or with plain Qt. Name
// lists and paths are prepared here, outside the timed loops. Every benchmark has to leave the
// light palette set and the service's contents recorded in workload.service, since the others rely
// on both.
void registerPaletteBenchmarks(Workload& workload)
{
    addComparison(
        {"palette-cold-load",
         "cold load of the whole collection through getQIcon, following the palette vs as drawn",
         "<=1.1", "following", benchmark::kMillisecond, "as-drawn"},
        [&workload](benchmark::State& state) {
            QApplication::setPalette(lightPalette());
            for (auto _ : state) {
                loadCold(workload.names, true);
            }
            // loadCold fills the service without going through ServiceFill, so its outcome is
            // recorded by hand. Otherwise a later holding() would compare with an outdated record
            // and could skip a fill that is needed.
            workload.service.assumeHolding(workload.names, true);
        },
        [&workload](benchmark::State& state) {
            for (auto _ : state) {
                loadCold(workload.names, false);
            }
            workload.service.assumeHolding(workload.names);
        });

    const std::vector<std::string> order = shuffledNames(workload.names);
    addComparison(
        {"palette-cache-hit",
         "getQIcon hit among " + std::to_string(workload.names.size())
             + " cached names, following the palette, vs two std::map finds + QIcon "
               "copy",
         "<=1.3"},
        [&workload, order](benchmark::State& state) {
            // Filled before the loop, so the loop times hits alone. The baseline below asks for
            // the same names and mode and needs no second fill if it runs next.
            IconResources& service = workload.service.holding(workload.names, true);
            std::size_t index = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(service.getQIcon(order[index]));
                index = nextIndex(index, order.size());
            }
        },
        [&workload, order](benchmark::State& state) {
            // Built from the service's own icons, so both sides copy handles of the same icons and
            // differ only in the way to them.
            const PlainCache cache(workload.service.holding(workload.names, true), workload.names);
            std::size_t index = 0;
            for (auto _ : state) {
                benchmark::DoNotOptimize(cache.find(order[index]));
                index = nextIndex(index, order.size());
            }
        });

    // Icons on screen when the host switches to a dark theme: each handed out and drawn under the
    // light palette, then drawn again under the dark one, its dark inks rasterised then.
    const std::vector<std::string> shown = spreadNames(workload.names, 300);
    const std::vector<QString> shownPaths = resourcePaths(shown);
    addComparison(
        {"palette-redraw-300",
         "redraw of 300 icons at 32 px after a switch to a dark palette vs 300 QIcon(\":\" + "
         "name).pixmap(32), Qt's pixmap cache cleared",
         "-", "service", benchmark::kMillisecond},
        [&workload, shown](benchmark::State& state) {
            for (auto _ : state) {
                // Untimed: a fresh service whose icons have been drawn under the light palette
                // only. Without the reset, dark pixmaps kept from the previous iteration could be
                // reused and the redraw would cost less.
                state.PauseTiming();
                // From the second iteration on, the dark palette of the previous one is still set
                // here.
                QApplication::setPalette(lightPalette());
                IconResources::resetInstance();
                IconResources& service = IconResources::instance();
                service.setFollowPalette(true);
                std::vector<QIcon> icons;
                for (const std::string& name : shown) {
                    // The handles are kept, as widgets keep theirs, so the timed part redraws
                    // these same icons and does not ask the service for them again.
                    icons.push_back(service.getQIcon(name));
                    benchmark::DoNotOptimize(icons.back().pixmap(32));
                }
                state.ResumeTiming();
                // The switch itself is inside the timed part, together with the redraw it causes.
                QApplication::setPalette(darkPalette());
                for (const QIcon& icon : icons) {
                    benchmark::DoNotOptimize(icon.pixmap(32));
                }
            }
            // The loop ends with the dark palette set, and palette-cache-hit does not set one
            // itself.
            QApplication::setPalette(lightPalette());
            workload.service.assumeHolding(shown, true);
        },
        [shownPaths](benchmark::State& state) {
            for (auto _ : state) {
                // Without this, iterations after the first would find their pixmaps in the cache
                // and draw nothing.
                QPixmapCache::clear();
                for (const QString& path : shownPaths) {
                    benchmark::DoNotOptimize(QIcon(path).pixmap(32));
                }
            }
        });

    addRepeatedRequest(workload, true);
    addRepeatedRequest(workload, false);
}

} // namespace tarn::bench
