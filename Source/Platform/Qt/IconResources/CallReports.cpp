// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/CallReports.h"

#include "Base/Assert/Assert.h"
#include "Platform/Qt/IconResources/IconResourcesLogging.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace tarn::platform::qt {
namespace {

// A thread's number for the records: thread ids are reused as soon as a thread ends.
std::uint64_t threadSerial()
{
    constinit static std::atomic<std::uint64_t> next{0};
    thread_local const std::uint64_t serial = ++next;
    return serial;
}

// A host that starts a thread per task would otherwise grow the records without end; beyond
// this many (thread, function) pairs further ones are counted, not reported.
constexpr std::size_t maxRecords = 4096;

struct Records {
    std::mutex mutex;
    // Per thread and function: the calls after the reported one.
    std::map<std::pair<std::uint64_t, std::string_view>, std::uint64_t> repeats;
    // Calls from threads beyond maxRecords, per function.
    std::map<std::string_view, std::uint64_t> uncounted;
    bool saidNotYet = false;
    bool saidGone = false;
};

// Made at load, so that it outlives the service, whose storage is made at its first use.
Records records;

constexpr std::string_view prefix = "tarn::platform::qt::IconResources::";

std::string_view shortName(std::string_view function)
{
    return function.starts_with(prefix) ? function.substr(prefix.size()) : function;
}

} // namespace

void CallReports::outsideGuiThread(std::string_view function, std::string_view consequence)
{
    if (!assert::Assert::isEnabled() && !iconResourcesLog().isWarningEnabled()) {
        return;
    }
    Records& state = records;
    {
        const std::lock_guard lock(state.mutex);
        if (state.repeats.size() >= maxRecords) {
            ++state.uncounted[function];
            return;
        }
        const auto [entry, first] = state.repeats.try_emplace({threadSerial(), function}, 0);
        if (!first) {
            ++entry->second;
            return;
        }
    }
    const std::string message =
        std::string(function) + " called outside the GUI thread: " + std::string(consequence);
    TARN_REPORT(function, message);
    qCWarning(iconResourcesLog, "%s", message.c_str());
}

void CallReports::withoutApplication(bool gone)
{
    if (!iconResourcesLog().isInfoEnabled()) {
        return;
    }
    Records& state = records;
    {
        const std::lock_guard lock(state.mutex);
        bool& said = gone ? state.saidGone : state.saidNotYet;
        if (std::exchange(said, true)) {
            return;
        }
    }
    qCInfo(iconResourcesLog, "%s",
           gone ? "The application object is gone: icons are null and images empty from now on."
                : "There is no application object yet: icons are null and images empty until "
                  "a QGuiApplication exists.");
}

void CallReports::sayRepeatsAndForget()
{
    Records& state = records;
    std::map<std::string_view, std::uint64_t> perFunction;
    {
        const std::lock_guard lock(state.mutex);
        for (const auto& [key, count] : state.repeats) {
            if (count != 0) {
                perFunction[key.second] += count;
            }
        }
        for (const auto& [function, count] : state.uncounted) {
            perFunction[function] += count;
        }
        state.repeats.clear();
        state.uncounted.clear();
        state.saidNotYet = false;
        state.saidGone = false;
    }
    if (perFunction.empty()) {
        return;
    }
    std::uint64_t total = 0;
    std::string list;
    for (const auto& [function, count] : perFunction) {
        total += count;
        list += (list.empty() ? "" : ", ") + std::string(shortName(function)) + ' '
                + std::to_string(count);
    }
    qCWarning(iconResourcesLog, "%s",
              (std::to_string(total)
               + " further calls outside the GUI thread were not reported one by one: " + list
               + '.')
                  .c_str());
}

} // namespace tarn::platform::qt
