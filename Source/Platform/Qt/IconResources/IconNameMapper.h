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
// call. Once init has returned, get(), getResourceName, nameMap, outcome and path only read,
// so any number of threads may call them at the same time.
//
// Every init says what it did through the logging category "tarn.iconresources" at info level
// (off unless the host turns it on): the path and the number of entries, or why the table is
// empty. read() reads a file the same way without the table, reports or log lines, for a
// program that checks a map of its own.
class TARN_ICONRESOURCES_EXPORT IconNameMapper {
public:
    // What the latest init made of its file.
    enum class Outcome {
        notInitialized, // init has not run yet
        loaded,         // the table holds the file's entries (none for "{}")
        missing,        // nothing at the path, or a symbolic link to nothing
        notRegularFile, // a directory, FIFO, socket or device: never opened
        unreadable,     // cannot be opened or read, or not even examined (a link loop)
        parseError,     // not JSON: reported through the assertion facility
        wrongShape,     // JSON but not an object of strings: init threw type_error (302)
        outOfRange,     // a number too large for a double: init threw out_of_range (406)
    };

    // What a file holds, as init would take it.
    struct File {
        Outcome outcome = Outcome::notInitialized;
        // The object's members (a repeated name with its last value); empty unless loaded.
        std::map<std::string, std::string> entries;
        // The JSON library's error text for parseError, wrongShape and outOfRange, cut after
        // 4 KiB with a marker; empty otherwise.
        std::string error;
    };

    IconNameMapper(const IconNameMapper&) = delete;
    IconNameMapper& operator=(const IconNameMapper&) = delete;

    // Replaces the table with the one read from `path` (reported when one exists already).
    // Anything but a regular file or a link to one (a directory, FIFO, socket or device), and a
    // file that cannot be opened or read, gives an empty table at once; one that is not JSON
    // gives an empty table and a report, whose error text is cut after 4 KiB with a marker.
    // Valid JSON of the wrong shape lets the JSON library's
    // type_error (302) escape, and a number too large for a double its out_of_range (406);
    // the table is then empty too.
    // The file is opened without blocking and its type checked on the opened file, so a FIFO
    // or device put in its place at any moment is refused, never waited on.
    static void init(const std::filesystem::path& path);
    // Reads `path` exactly as init does into a File of its own, leaving the table alone. Reports
    // nothing, logs nothing and throws nothing but std::bad_alloc; any thread may call it.
    static File read(const std::filesystem::path& path);
    // The table of the latest init. Before any init: a report, and an empty table that a
    // later init does not fill.
    static IconNameMapper& get();
    // The outcome of the latest init, set before init returns or throws; notInitialized before.
    static Outcome outcome();
    // The path that the latest init was given, as given; empty before any init.
    static std::filesystem::path path();

    // The resource name for exactly the bytes of `name`; empty when it is not in the table.
    std::string getResourceName(std::string_view name);
    // Valid until the next init.
    const std::map<std::string, std::string>& nameMap();

private:
    IconNameMapper() = default;
    TARN_ICONRESOURCES_NO_EXPORT static std::unique_ptr<IconNameMapper>& instanceStorage();

    std::map<std::string, std::string> table;
    std::filesystem::path filePath;
    // What a failure that no check names (memory running out while reading) leaves.
    Outcome initOutcome = Outcome::unreadable;
};

} // namespace tarn::platform::qt
