// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Base/Id/Guid.h"

#include <atomic>
#include <random>

namespace tarn {
namespace {

// Eight random bytes fixed per process, so identifiers of different processes differ too.
std::array<std::uint8_t, 8> processPart()
{
    std::random_device device;
    std::array<std::uint8_t, 8> part{};
    for (auto& byte : part) {
        byte = static_cast<std::uint8_t>(device());
    }
    return part;
}

} // namespace

Guid Guid::generate()
{
    static const std::array<std::uint8_t, 8> random = processPart();
    // Starts at 1 and never wraps within a process, so the counter half alone keeps every
    // value unique and none of them all-zero.
    static std::atomic<std::uint64_t> counter{0};
    const std::uint64_t serial = counter.fetch_add(1, std::memory_order_relaxed) + 1;

    Bytes bytes{};
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(serial >> (8 * i));
    }
    for (int i = 0; i < 8; ++i) {
        bytes[8 + i] = random[i];
    }
    return Guid(bytes);
}

} // namespace tarn
