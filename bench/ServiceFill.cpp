// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ServiceFill.h"

namespace tarn::bench {

using platform::qt::IconResources;

// Resets and refills the one service instance when the recorded names or mode differ from those
// asked for. An unknown record equals no list, not even an empty one, so it forces a fill.
IconResources& ServiceFill::holding(const std::vector<std::string>& names, bool followingPalette)
{
    if (held != names || heldFollowing != followingPalette) {
        IconResources::resetInstance();
        IconResources& service = IconResources::instance();
        // Set before the first request, so that every icon is loaded in this mode.
        service.setFollowPalette(followingPalette);
        for (const std::string& name : names) {
            service.getQIcon(name);
        }
        assumeHolding(names, followingPalette);
    }
    return IconResources::instance();
}

void ServiceFill::assumeHolding(const std::vector<std::string>& names, bool followingPalette)
{
    held = names;
    heldFollowing = followingPalette;
}

void ServiceFill::forget()
{
    held.reset();
}

} // namespace tarn::bench
