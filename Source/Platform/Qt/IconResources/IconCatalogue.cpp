// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconCatalogue.h"

#include <iterator>

namespace tarn::platform::qt {
namespace {

// Written from IconCatalogue.txt when the build is configured, as the resource description is.
constexpr const char* cataloguePaths[] = {
#include "Platform/Qt/IconResources/IconCatalogueNames.inc"
};

} // namespace

const std::vector<std::string>& IconCatalogue::names()
{
    static const std::vector<std::string> names(std::begin(cataloguePaths),
                                                std::end(cataloguePaths));
    return names;
}

} // namespace tarn::platform::qt
