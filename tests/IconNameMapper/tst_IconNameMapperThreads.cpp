// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "MapFiles.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

using tarn::platform::qt::IconNameMapper;

namespace {

constexpr int entryCount = 2000;

std::string nameOf(int index)
{
    return "name" + std::to_string(index);
}

std::string resourceOf(int index)
{
    return "/icons/" + std::to_string(index) + ".svg";
}

// After init, lookups, walks of the table and the outcome queries run in many threads at once
// and all see the whole table. Under ThreadSanitizer (label "threads") a write hidden in any of
// them shows as a race.
TEST(IconNameMapperThreads, ReadersAtOnceAllSeeTheWholeTable)
{
    std::string json = "{";
    for (int i = 0; i < entryCount; ++i) {
        json += (i == 0 ? "\"" : ", \"") + nameOf(i) + "\": \"" + resourceOf(i) + '"';
    }
    json += '}';
    const tarn::test::MapFiles files;
    const auto path = files.write("map.json", json);
    IconNameMapper::init(path);

    constexpr int threadCount = 8;
    std::latch start(threadCount);
    // One slot a thread, so that counting is no shared write of its own.
    std::vector<int> wrong(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int round = 0; round < 5; ++round) {
                for (int i = 0; i < entryCount; ++i) {
                    // Each thread starts elsewhere, so that threads meet on every part of the tree.
                    const int index = (i + t * entryCount / threadCount) % entryCount;
                    wrong[t] +=
                        IconNameMapper::get().getResourceName(nameOf(index)) != resourceOf(index);
                }
                wrong[t] += !IconNameMapper::get().getResourceName("unknown").empty();
                int walked = 0;
                for (const auto& entry : IconNameMapper::get().nameMap()) {
                    walked += !entry.second.empty();
                }
                wrong[t] += walked != entryCount;
                wrong[t] += IconNameMapper::outcome() != IconNameMapper::Outcome::loaded;
                wrong[t] += IconNameMapper::path() != path;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(threadCount, 0));
}

} // namespace
