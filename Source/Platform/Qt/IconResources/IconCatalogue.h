// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <string>
#include <vector>

namespace tarn::platform::qt {

// The paths of the icon collection, for a host that lists or browses it rather than asking for
// icons it already knows by name.
class TARN_ICONRESOURCES_EXPORT IconCatalogue {
public:
    // Every path of the collection, such as "/misc/Lock_16x16.svg", each one a name that
    // IconResources finds, sorted byte by byte; written into the library when it is built, so
    // it needs no QCoreApplication and reads no resource. Any thread may call it.
    static const std::vector<std::string>& names();
};

} // namespace tarn::platform::qt
