// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::bench {

// Every file of the icon collection as the service names it ("/misc/Lock_16x16.svg"), found
// through Qt's resource system, sorted byte-wise, without the resources of Qt itself.
std::vector<std::string> collectionNames();

// `count` names taken at even steps through `names`, so that a small cache still spans the
// whole collection.
std::vector<std::string> spreadNames(const std::vector<std::string>& names, std::size_t count);

// The names in a fixed pseudo-random order: lookups that follow the sorted order would walk
// the map's tree along one path and flatter every search.
std::vector<std::string> shuffledNames(std::vector<std::string> names);

// ":" + name, the path under which Qt's resource system holds the file.
QString resourcePath(std::string_view name);
std::vector<QString> resourcePaths(const std::vector<std::string>& names);

} // namespace tarn::bench
