// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ServiceFill.h"

namespace tarn::bench {

using platform::qt::IconResources;

IconResources& ServiceFill::holding(const std::vector<std::string>& names)
{
    if (held != names) {
        IconResources::resetInstance();
        IconResources& service = IconResources::instance();
        for (const std::string& name : names) {
            service.getQIcon(name);
        }
        assumeHolding(names);
    }
    return IconResources::instance();
}

void ServiceFill::assumeHolding(const std::vector<std::string>& names)
{
    held = names;
}

void ServiceFill::forget()
{
    held.reset();
}

} // namespace tarn::bench
