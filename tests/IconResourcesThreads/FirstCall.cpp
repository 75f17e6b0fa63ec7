// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// One fresh process of the first-call race: workers make their first instance().existsIcon(...)
// while the GUI thread makes its first instance() and loads an icon, then keep calling while
// the application object is destroyed and made again. Exit 0 when every thread saw one service
// per round and every answer was right; a crash, 1 or a sanitizer's report otherwise.

#include "Base/Assert/Assert.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <atomic>
#include <cstdio>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

using tarn::platform::qt::IconResources;

namespace {

constexpr const char* lock = "/misc/Lock_16x16.svg";
constexpr int workerCount = 6;
constexpr int rounds = 3;

} // namespace

int main(int argc, char** argv)
{
    // Workers break the thread rule on purpose; their reports are not what this looks at.
    QLoggingCategory::setFilterRules(QStringLiteral("tarn.iconresources.warning=false"));
    tarn::assert::Assert::setHandler([](const tarn::assert::AssertInfo&) {});
    std::atomic<int> wrong{0};
    for (int round = 0; round < rounds; ++round) {
        auto application = std::make_unique<QGuiApplication>(argc, argv);
        std::latch start(workerCount + 1);
        std::atomic<bool> stop{false};
        std::vector<IconResources*> seen(workerCount, nullptr);
        std::vector<std::thread> workers;
        for (int worker = 0; worker < workerCount; ++worker) {
            workers.emplace_back([&, worker] {
                start.arrive_and_wait();
                seen[worker] = &IconResources::instance();
                wrong += seen[worker]->existsIcon(lock) ? 0 : 1;
                while (!stop) {
                    IconResources& service = IconResources::instance();
                    wrong += &service == seen[worker] ? 0 : 1;
                    wrong += service.existsIcon(lock) ? 0 : 1;
                    wrong += service.getImageId(lock).isNull() ? 0 : 1;
                }
            });
        }
        start.arrive_and_wait();
        IconResources& service = IconResources::instance();
        wrong += service.getQIcon(lock).isNull() ? 1 : 0;
        // Workers still call while the application goes and the next one comes.
        application.reset();
        application = std::make_unique<QGuiApplication>(argc, argv);
        wrong += service.getImageId(lock).isNull() ? 1 : 0;
        stop = true;
        for (std::thread& worker : workers) {
            worker.join();
        }
        for (IconResources* other : seen) {
            wrong += other == &service ? 0 : 1;
        }
        IconResources::resetInstance();
        application.reset();
    }
    if (wrong != 0) {
        std::fprintf(stderr, "%d wrong answers\n", wrong.load());
        return 1;
    }
    return 0;
}
