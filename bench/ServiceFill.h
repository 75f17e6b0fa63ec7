// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResources.h"

#include <optional>
#include <string>
#include <vector>

namespace tarn::bench {

// Keeps track of which icons the service holds. Benchmarks run in random order, so each asks
// for the state it needs; the service is reset and filled only when that state changes.
class ServiceFill {
public:
    // The service holding the icons of exactly `names`, following the palette or not.
    platform::qt::IconResources& holding(const std::vector<std::string>& names,
                                         bool followingPalette = false);
    // Records that the service holds `names`, loaded by the caller.
    void assumeHolding(const std::vector<std::string>& names, bool followingPalette = false);
    // Records that the service was reset behind this object's back.
    void forget();

private:
    // Empty while unknown.
    std::optional<std::vector<std::string>> held;
    bool heldFollowing = false;
};

} // namespace tarn::bench
