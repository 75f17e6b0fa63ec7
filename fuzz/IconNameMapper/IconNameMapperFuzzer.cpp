// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// Feeds arbitrary bytes to IconNameMapper::init as a name-map file. init must end in one of its
// outcomes, and say which through outcome(): the table the JSON reader makes of the same bytes,
// an empty table with one parse report of bounded size, or the reader's type error (302) or
// out-of-range error (406) with an empty table. IconNameMapper::read must make the same of the
// bytes without a report. Anything else aborts.

#include "Base/Assert/Assert.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

using tarn::assert::Assert;
using tarn::assert::AssertInfo;
using tarn::platform::qt::IconNameMapper;

namespace {

using Table = std::map<std::string, std::string>;

enum class Outcome { table, parseReport, typeError, outOfRange };

struct Result {
    Outcome outcome = Outcome::table;
    Table table;
};

void require(bool held, const char* what)
{
    if (!held) {
        std::fprintf(stderr, "IconNameMapperFuzzer: %s\n", what);
        std::abort();
    }
}

std::vector<std::string>& reports()
{
    static std::vector<std::string> messages;
    return messages;
}

// A name outside ASCII, so that every parse report shows the path carried over in UTF-8.
class MapFile {
public:
    MapFile()
        : m_path(std::filesystem::temp_directory_path() / u8"IconNameMapperFuzzer-gr\u00f6\u00dfe")
    {
        m_path += "-" + std::to_string(getpid()) + ".json";
    }
    ~MapFile()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    std::string utf8Path() const
    {
        const std::u8string text = m_path.u8string();
        return std::string(text.begin(), text.end());
    }

    void write(std::string_view bytes) const
    {
        std::ofstream file(m_path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        require(static_cast<bool>(file), "cannot write the name-map file");
    }

private:
    std::filesystem::path m_path;
};

// What the JSON reader alone makes of the bytes.
Result readDirectly(std::string_view bytes)
{
    try {
        return {Outcome::table, nlohmann::json::parse(bytes).get<Table>()};
    } catch (const nlohmann::json::parse_error&) {
        return {Outcome::parseReport, {}};
    } catch (const nlohmann::json::type_error&) {
        return {Outcome::typeError, {}};
    } catch (const nlohmann::json::out_of_range&) {
        return {Outcome::outOfRange, {}};
    }
}

// How init ended: returned (Outcome::table, whatever it reported) or let a JSON error escape.
Outcome initCatchingJsonErrors(const std::filesystem::path& path)
{
    try {
        IconNameMapper::init(path);
    } catch (const nlohmann::json::type_error& error) {
        require(error.id == 302, "init let a type error other than 302 escape");
        return Outcome::typeError;
    } catch (const nlohmann::json::out_of_range& error) {
        require(error.id == 406, "init let a range error other than 406 escape");
        return Outcome::outOfRange;
    }
    return Outcome::table;
}

// What outcome() must say after init ended so.
IconNameMapper::Outcome reportedOutcome(Outcome outcome)
{
    switch (outcome) {
    case Outcome::table:
        return IconNameMapper::Outcome::loaded;
    case Outcome::parseReport:
        return IconNameMapper::Outcome::parseError;
    case Outcome::typeError:
        return IconNameMapper::Outcome::wrongShape;
    case Outcome::outOfRange:
        return IconNameMapper::Outcome::outOfRange;
    }
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Assert::setHandler([](const AssertInfo& info) { reports().emplace_back(info.message); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MapFile file;
    static bool initialized = false;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    file.write(bytes);

    reports().clear();
    Outcome outcome = initCatchingJsonErrors(file.path());
    // A further init reports the mapper that was there first, whatever its words.
    if (initialized) {
        require(!reports().empty(), "a further init did not report the mapper that was there");
        reports().erase(reports().begin());
    }
    initialized = true;
    if (outcome == Outcome::table && !reports().empty()) {
        outcome = Outcome::parseReport;
    }

    const Result expected = readDirectly(bytes);
    require(outcome == expected.outcome, "init ended unlike the JSON reader on the same bytes");
    require(IconNameMapper::outcome() == reportedOutcome(outcome),
            "outcome() says otherwise than how init ended");
    if (outcome == Outcome::parseReport) {
        require(reports().size() == 1, "a parse error was reported more than once");
        require(reports().front().starts_with(file.utf8Path() + '\n'),
                "the parse report does not start with the path and a line feed");
        // The error text is cut after 4 KiB, with a marker of a few dozen bytes.
        require(reports().front().size() <= file.utf8Path().size() + 1 + 4096 + 64,
                "the parse report grows with the file");
    } else {
        require(reports().empty(), "init reported without a parse error");
    }

    // read makes the same of the file as init, and reports nothing.
    reports().clear();
    const IconNameMapper::File read = IconNameMapper::read(file.path());
    require(reports().empty(), "read reported");
    require(read.outcome == reportedOutcome(outcome), "read ended unlike init");
    require(read.entries == expected.table, "read's table differs from the file's object");
    require(read.error.empty() == (outcome == Outcome::table), "read's error text is amiss");

    reports().clear();
    IconNameMapper& mapper = IconNameMapper::get();
    require(reports().empty(), "get() reported after init");
    require(mapper.nameMap() == expected.table, "the table differs from the file's object");
    for (const auto& [key, value] : expected.table) {
        require(mapper.getResourceName(key) == value, "a lookup missed its own key");
    }
    return 0;
}
