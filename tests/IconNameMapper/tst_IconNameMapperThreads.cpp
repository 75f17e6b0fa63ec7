// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "MapFiles.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <latch>
#include <map>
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

// Another thread swaps the map for a FIFO and back by rename while init runs: each init sees a
// regular file or a FIFO, and must read the one or refuse the other, never wait for a writer.
TEST(IconNameMapperThreads, FifoSwappedInAtAnyMomentIsRefusedNotWaitedOn)
{
    const tarn::test::MapFiles files;
    const auto path = files.write("map.json", R"({"a": "b"})");
    const auto regular = files.write("regular.json", R"({"a": "b"})");
    const auto fifo = files.directory() / "map.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    std::atomic<bool> done = false;
    std::atomic<int> swaps = 0;
    // Puts a hard link of `source` at the map's path in one step, so that it is never missing.
    const auto swapIn = [&](const std::filesystem::path& source) {
        const auto staged = files.directory() / "staged";
        if (::link(source.c_str(), staged.c_str()) == 0
            && std::rename(staged.c_str(), path.c_str()) == 0) {
            ++swaps;
        }
    };
    std::thread swapper([&] {
        while (!done) {
            swapIn(fifo);
            swapIn(regular);
        }
    });
    // An init stuck on the FIFO (the fault) would hang the suite: a writer that comes and goes
    // lets it read an end of file, which the outcome check then catches.
    std::thread rescuer([&] {
        while (!done) {
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                ::close(writer);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    std::map<IconNameMapper::Outcome, int> outcomes;
    for (int round = 0; round < 2000 || swaps < 100; ++round) {
        IconNameMapper::init(path);
        ++outcomes[IconNameMapper::outcome()];
    }
    done = true;
    swapper.join();
    rescuer.join();

    using Outcome = IconNameMapper::Outcome;
    int other = 0;
    for (const auto& [outcome, count] : outcomes) {
        other += outcome != Outcome::loaded && outcome != Outcome::notRegularFile ? count : 0;
    }
    EXPECT_EQ(other, 0);
    EXPECT_GT(outcomes[Outcome::loaded], 0);
}

} // namespace
