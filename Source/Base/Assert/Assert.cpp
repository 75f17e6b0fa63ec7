// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Base/Assert/Assert.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tarn::assert {
namespace {

// Holds a process-wide switch and one current handler. addAssert runs that handler on the calling
// thread and does not look at the switch itself; the reporting macros ask isEnabled first. The
// switch is a lone atomic that orders no other data, while the handler is read and replaced under
// a mutex.
std::atomic<bool> enabled{true};

void printToStderr(const AssertInfo& info)
{
    // The views need not end in a null, so each is printed with its size as the precision.
    std::fprintf(stderr, "%.*s:%d: %.*s: %.*s\n", static_cast<int>(info.file.size()),
                 info.file.data(), info.line, static_cast<int>(info.function.size()),
                 info.function.data(), static_cast<int>(info.message.size()), info.message.data());
}

struct HandlerSlot {
    std::mutex mutex;
    Assert::Handler handler = printToStderr;
};

HandlerSlot& handlerSlot()
{
    static HandlerSlot slot;
    return slot;
}

} // namespace

bool Assert::isEnabled()
{
    return enabled.load(std::memory_order_relaxed);
}

void Assert::setEnabled(bool on)
{
    enabled.store(on, std::memory_order_relaxed);
}

void Assert::addAssert(const AssertInfo& info)
{
    Handler handler;
    {
        // Called outside the lock, so a handler may itself install another handler.
        std::lock_guard lock(handlerSlot().mutex);
        handler = handlerSlot().handler;
    }
    handler(info);
}

Assert::Handler Assert::setHandler(Handler handler)
{
    // Calling an empty std::function throws, so the slot never holds one.
    if (!handler) {
        handler = printToStderr;
    }
    std::lock_guard lock(handlerSlot().mutex);
    return std::exchange(handlerSlot().handler, std::move(handler));
}

} // namespace tarn::assert
