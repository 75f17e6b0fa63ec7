// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Base/Id/Guid.h"
#include "Platform/Qt/IconResources/IconResources.h"

#include <benchmark/benchmark.h>

#include <QIcon>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::bench {

// The floor of an icon-cache hit: two ordered maps keyed by name, as the service keeps, and a
// lookup in both that copies the icon handle out.
class PlainCache {
public:
    // Filled with the service's own icons and identifiers for `names`.
    PlainCache(platform::qt::IconResources& service, const std::vector<std::string>& names);

    QIcon find(std::string_view name) const
    {
        const auto icon = icons.find(name);
        const auto id = ids.find(name);
        benchmark::DoNotOptimize(id->second);
        return icon->second;
    }

private:
    std::map<std::string, QIcon, std::less<>> icons;
    std::map<std::string, Guid, std::less<>> ids;
};

} // namespace tarn::bench
