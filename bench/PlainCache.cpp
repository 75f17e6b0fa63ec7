// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PlainCache.h"

namespace tarn::bench {

// Copies each name's icon and identifier out of the service once, so that find() later needs only
// the two maps.
PlainCache::PlainCache(platform::qt::IconResources& service, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        icons.emplace(name, service.getQIcon(name));
        ids.emplace(name, service.getImageId(name));
    }
}

} // namespace tarn::bench
