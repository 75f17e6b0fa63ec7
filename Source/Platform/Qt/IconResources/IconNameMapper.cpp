// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include "Platform/Qt/IconResources/IconResourcesLogging.h"

#include "Base/Assert/Assert.h"

#include <nlohmann/json.hpp>

#include <cerrno>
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

// What the last failed system call said, as far as the stream let errno through.
std::string systemError(const char* fallback)
{
    return errno != 0 ? std::generic_category().message(errno) : std::string(fallback);
}

const char* fileTypeName(std::filesystem::file_type type)
{
    switch (type) {
    case std::filesystem::file_type::directory:
        return "a directory";
    case std::filesystem::file_type::fifo:
        return "a FIFO";
    case std::filesystem::file_type::socket:
        return "a socket";
    case std::filesystem::file_type::character:
        return "a character device";
    case std::filesystem::file_type::block:
        return "a block device";
    default:
        return "of an unknown type";
    }
}

// `detail` is what the outcome alone does not say: the count, the file type, the error text.
std::string describe(IconNameMapper::Outcome outcome, const std::string& detail)
{
    using Outcome = IconNameMapper::Outcome;
    switch (outcome) {
    case Outcome::loaded:
        return detail;
    case Outcome::missing:
        return "does not exist; the table is empty";
    case Outcome::notRegularFile:
        return "not a regular file but " + detail + "; the table is empty";
    case Outcome::unreadable:
        return "cannot be read (" + detail + "); the table is empty";
    case Outcome::parseError:
        return "not JSON; the table is empty: " + detail;
    case Outcome::wrongShape:
        return "not an object of strings; the table is empty: " + detail;
    case Outcome::outOfRange:
        return "a number out of range; the table is empty: " + detail;
    case Outcome::notInitialized:
        break;
    }
    return {};
}

// The texts are built only while the host has info messages of the category on.
void logOutcome(const std::filesystem::path& path, IconNameMapper::Outcome outcome,
                std::string_view detail)
{
    qCInfo(iconResourcesLog).noquote().nospace()
        << "name map \"" << QString::fromStdString(toUtf8(path))
        << "\": " << QString::fromStdString(describe(outcome, boundedErrorText(detail)));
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
    IconNameMapper& mapper = *storage;
    mapper.filePath = path;
    const auto finish = [&mapper](Outcome outcome, std::string_view detail) {
        mapper.initOutcome = outcome;
        logOutcome(mapper.filePath, outcome, detail);
    };

    // Opening a FIFO without a writer blocks for good, and a directory or device is no map
    // either; a symbolic link counts as what it points to.
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (status.type() == std::filesystem::file_type::not_found) {
        finish(Outcome::missing, {});
        return;
    }
    if (statusError) {
        finish(Outcome::unreadable, statusError.message());
        return;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        finish(Outcome::notRegularFile, fileTypeName(status.type()));
        return;
    }
    errno = 0;
    std::ifstream file(path);
    if (!file.is_open()) {
        finish(Outcome::unreadable, systemError("open failed"));
        return;
    }
    // A failed first read throws from the stream buffer, which the JSON reader would let escape;
    // peek turns that into badbit.
    errno = 0;
    file.peek();
    if (file.bad()) {
        finish(Outcome::unreadable, systemError("read failed"));
        return;
    }

    nlohmann::json document;
    try {
        document = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        TARN_REPORT("tarn::platform::qt::IconNameMapper::init",
                    toUtf8(path) + '\n' + boundedErrorText(error.what()));
        finish(Outcome::parseError, error.what());
        return;
    } catch (const nlohmann::json::out_of_range& error) {
        finish(Outcome::outOfRange, error.what());
        throw;
    }
    try {
        mapper.table = document.get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::type_error& error) {
        finish(Outcome::wrongShape, error.what());
        throw;
    }
    const std::size_t count = mapper.table.size();
    finish(Outcome::loaded, std::to_string(count) + (count == 1 ? " entry read" : " entries read"));
}

IconNameMapper::Outcome IconNameMapper::outcome()
{
    const auto& storage = instanceStorage();
    return storage != nullptr ? storage->initOutcome : Outcome::notInitialized;
}

std::filesystem::path IconNameMapper::path()
{
    const auto& storage = instanceStorage();
    return storage != nullptr ? storage->filePath : std::filesystem::path();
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
