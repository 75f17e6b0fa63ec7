// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Platform/Qt/IconResources/IconResourcesExport.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tarn::platform::qt {

// The host's table from its own icon names to resource names, read once from a JSON file
// holding one object of string members ({"name": "/misc/Lock_16x16.svg", ...}).
//
// One table per process: call init, then get(). No locks: init must not overlap any other
// call; lookups may run side by side once init has returned.
class TARN_ICONRESOURCES_EXPORT IconNameMapper {
public:
    IconNameMapper(const IconNameMapper&) = delete;
    IconNameMapper& operator=(const IconNameMapper&) = delete;

    // Replaces the table with the one read from `path` (reported when one exists already).
    // Anything but a regular file or a link to one (a directory, FIFO, socket or device), and a
    // file that cannot be opened or read, gives an empty table at once; one that is not JSON
    // gives an empty table and a report, whose error text is cut after 4 KiB with a marker.
    // Valid JSON of the wrong shape lets the JSON library's
    // type_error (302) escape, and a number too large for a double its out_of_range (406);
    // the table is then empty too.
    static void init(const std::filesystem::path& path);
    // The table of the latest init. Before any init: a report, and an empty table that a
    // later init does not fill.
    static IconNameMapper& get();

    // The resource name for exactly the bytes of `name`; empty when it is not in the table.
    std::string getResourceName(std::string_view name);
    // Valid until the next init.
    const std::map<std::string, std::string>& nameMap();

private:
    IconNameMapper() = default;
    static std::unique_ptr<IconNameMapper>& instanceStorage();

    std::map<std::string, std::string> table;
};

} // namespace tarn::platform::qt
