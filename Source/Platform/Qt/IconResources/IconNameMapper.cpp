// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include "Platform/Qt/IconResources/IconResourcesLogging.h"

#include "Base/Assert/Assert.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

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

const char* fileTypeName(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    return "of an unknown type";
}

std::string systemError(int error)
{
    return std::generic_category().message(error);
}

class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

// Reads to the end of the file: the size is only a hint (files under /proc say 0). Returns 0 or
// the error of the failed read.
int readAll(int descriptor, off_t sizeHint, std::string& text)
{
    text.resize(static_cast<std::size_t>(std::max<off_t>(sizeHint, 0)) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size()) {
            text.resize(text.size() * 2);
        }
        const ssize_t count = ::read(descriptor, text.data() + used, text.size() - used);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            text.resize(used);
            return 0;
        }
        used += static_cast<std::size_t>(count);
    }
}

using Outcome = IconNameMapper::Outcome;
using Table = std::map<std::string, std::string>;

// Takes an object of strings straight from the parser into the table, with no tree between.
// Anything else stops it without a verdict, since the tree reader decides which error a wrong
// shape gives (a later syntax error wins, a repeated name may replace a wrong value).
class EntryCollector {
public:
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    explicit EntryCollector(Table& entries)
        : m_entries(entries)
    {
    }

    bool null() { return false; }
    bool boolean(bool) { return false; }
    bool number_integer(nlohmann::json::number_integer_t) { return false; }
    bool number_unsigned(nlohmann::json::number_unsigned_t) { return false; }
    bool number_float(nlohmann::json::number_float_t, const string_t&) { return false; }
    bool binary(binary_t&) { return false; }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }

    bool start_object(std::size_t)
    {
        m_inObject = !m_inObject;
        return m_inObject;
    }
    bool end_object() { return true; }
    bool key(string_t& name)
    {
        m_key = std::move(name);
        return true;
    }
    bool string(string_t& value)
    {
        if (!m_inObject) {
            return false;
        }
        // Maps written in key order go in at the end without a search.
        m_entries.insert_or_assign(m_entries.end(), std::move(m_key), std::move(value));
        return true;
    }

    template <typename Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        m_error = std::make_exception_ptr(error);
        m_outOfRange = std::is_same_v<Exception, nlohmann::json::out_of_range>;
        m_what = error.what();
        return false;
    }

    // Set once the parser found the text invalid, with what the tree reader would have thrown.
    const std::exception_ptr& error() const { return m_error; }
    bool outOfRange() const { return m_outOfRange; }
    const std::string& what() const { return m_what; }

private:
    Table& m_entries;
    std::string m_key;
    std::exception_ptr m_error;
    std::string m_what;
    bool m_inObject = false;
    bool m_outOfRange = false;
};

// A File, with what init's log line and its escaping error need beyond it.
struct Reading {
    IconNameMapper::File file;
    // What the outcome alone does not say: the file type, the error text.
    std::string detail;
    // The JSON library's type_error or out_of_range, for init to let escape.
    std::exception_ptr escaping;
};

Reading refused(Outcome outcome, std::string detail = {})
{
    Reading reading;
    reading.file.outcome = outcome;
    reading.detail = std::move(detail);
    return reading;
}

Reading jsonFailure(Outcome outcome, std::string_view what, std::exception_ptr error)
{
    Reading reading = refused(outcome, boundedErrorText(what));
    reading.file.error = reading.detail;
    if (outcome != Outcome::parseError) {
        reading.escaping = std::move(error);
    }
    return reading;
}

// The tree reader's verdict, for the texts that are not a plain object of strings.
Reading readTree(const std::string& text)
{
    Reading reading;
    try {
        reading.file.entries = nlohmann::json::parse(text).get<Table>();
    } catch (const nlohmann::json::parse_error& error) {
        return jsonFailure(Outcome::parseError, error.what(), nullptr);
    } catch (const nlohmann::json::out_of_range& error) {
        return jsonFailure(Outcome::outOfRange, error.what(), std::current_exception());
    } catch (const nlohmann::json::type_error& error) {
        return jsonFailure(Outcome::wrongShape, error.what(), std::current_exception());
    }
    reading.file.outcome = Outcome::loaded;
    return reading;
}

Reading readText(const std::string& text)
{
    Reading reading;
    EntryCollector collector(reading.file.entries);
    if (nlohmann::json::sax_parse(text, &collector)) {
        reading.file.outcome = Outcome::loaded;
        return reading;
    }
    if (collector.error()) {
        return jsonFailure(collector.outOfRange() ? Outcome::outOfRange : Outcome::parseError,
                           collector.what(), collector.error());
    }
    return readTree(text);
}

// Anything but a regular file is refused on the opened descriptor: O_NONBLOCK keeps the open
// of a FIFO from waiting for a writer, whenever one is swapped in.
Reading readMapFile(const std::filesystem::path& path)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (file.get() < 0) {
        const int openError = errno;
        if (openError == ENOENT || openError == ENOTDIR) {
            return refused(Outcome::missing);
        }
        // A socket, or a FIFO that may not be read, is still no regular file.
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
            return refused(Outcome::notRegularFile, fileTypeName(status.st_mode));
        }
        return refused(Outcome::unreadable, systemError(openError));
    }
    if (::fstat(file.get(), &status) != 0) {
        return refused(Outcome::unreadable, systemError(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refused(Outcome::notRegularFile, fileTypeName(status.st_mode));
    }
    std::string text;
    if (const int error = readAll(file.get(), status.st_size, text); error != 0) {
        return refused(Outcome::unreadable, systemError(error));
    }
    return readText(text);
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
                const std::string& detail)
{
    qCInfo(iconResourcesLog).noquote().nospace()
        << "name map \"" << QString::fromStdString(toUtf8(path))
        << "\": " << QString::fromStdString(describe(outcome, detail));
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

    Reading reading = readMapFile(path);
    mapper.table = std::move(reading.file.entries);
    mapper.initOutcome = reading.file.outcome;
    if (mapper.initOutcome == Outcome::parseError) {
        TARN_REPORT("tarn::platform::qt::IconNameMapper::init",
                    toUtf8(path) + '\n' + reading.file.error);
    }
    if (mapper.initOutcome == Outcome::loaded) {
        const std::size_t count = mapper.table.size();
        reading.detail = std::to_string(count) + (count == 1 ? " entry read" : " entries read");
    }
    logOutcome(path, mapper.initOutcome, reading.detail);
    if (reading.escaping) {
        std::rethrow_exception(reading.escaping);
    }
}

IconNameMapper::File IconNameMapper::read(const std::filesystem::path& path)
{
    return readMapFile(path).file;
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
