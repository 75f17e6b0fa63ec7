// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include "Base/Assert/Assert.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <fstream>
#include <string_view>
#include <system_error>

namespace tarn::platform::qt {
namespace {

std::string toUtf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The JSON library quotes the whole last token in its error text, which makes the text as long
// as the file; its start tells the kind of error and where it is.
constexpr std::size_t reportedErrorBytes = 4096;

std::string boundedErrorText(std::string_view text)
{
    if (text.size() <= reportedErrorBytes) {
        return std::string(text);
    }
    std::size_t end = reportedErrorBytes;
    // Not inside a UTF-8 sequence, so that the report stays valid UTF-8.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + " [... " + std::to_string(text.size() - end)
           + " more bytes cut]";
}

} // namespace

std::unique_ptr<IconNameMapper>& IconNameMapper::instanceStorage()
{
    static std::unique_ptr<IconNameMapper> storage;
    return storage;
}

IconNameMapper& IconNameMapper::get()
{
    const auto& storage = instanceStorage();
    TARN_REPORT_IF(storage == nullptr, "tarn::platform::qt::IconNameMapper::get",
                   "tarn::platform::qt::IconNameMapper hasn't been initialized. Call init.");
    if (storage == nullptr) {
        // Kept out of the storage so that the first init is not taken for a second one.
        static IconNameMapper uninitialized;
        return uninitialized;
    }
    return *storage;
}

void IconNameMapper::init(const std::filesystem::path& path)
{
    auto& storage = instanceStorage();
    TARN_REPORT_IF(storage != nullptr, "tarn::platform::qt::IconNameMapper::init",
                   "IconNameMapper already initialized.");
    storage.reset(new IconNameMapper);

    // Opening a FIFO without a writer blocks for good, and a directory or device is no map
    // either; a symbolic link counts as what it points to.
    std::error_code statusError;
    if (!std::filesystem::is_regular_file(path, statusError)) {
        return;
    }
    std::ifstream file(path);
    if (!file.is_open()) {
        return;
    }
    // A failed first read throws from the stream buffer, which the JSON reader would let escape;
    // peek turns that into badbit.
    file.peek();
    if (file.bad()) {
        return;
    }

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        TARN_REPORT("tarn::platform::qt::IconNameMapper::init",
                    toUtf8(path) + '\n' + boundedErrorText(error.what()));
        return;
    }
    storage->table = document.get<std::map<std::string, std::string>>();
}

std::string IconNameMapper::getResourceName(std::string_view name)
{
    const auto entry = table.find(std::string(name));
    return entry != table.end() ? entry->second : std::string();
}

const std::map<std::string, std::string>& IconNameMapper::nameMap()
{
    return table;
}

} // namespace tarn::platform::qt
