// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "MapFiles.h"
#include "RowName.h"
#include "SourceFile.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using tarn::platform::qt::IconNameMapper;
using tarn::test::AssertRecorder;
using tarn::test::MapFiles;
using tarn::test::NamesSourceFile;
using tarn::test::RecordedAssert;
using testing::StartsWith;
using namespace std::string_literals;

namespace {

using Table = std::map<std::string, std::string>;

constexpr const char* sourceFile = "Source/Platform/Qt/IconResources/IconNameMapper.cpp";
constexpr const char* initFunction = "tarn::platform::qt::IconNameMapper::init";
constexpr const char* alreadyInitialized = "IconNameMapper already initialized.";

std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

enum class Thrown { nothing, typeError, outOfRange };

struct InitOutcome {
    Thrown thrown = Thrown::nothing;
    int id = 0;
    std::string what;
};

// init, with the two JSON errors that are allowed to leave it caught; anything else fails the test.
InitOutcome initCatchingJsonErrors(const std::filesystem::path& path)
{
    try {
        IconNameMapper::init(path);
    } catch (const nlohmann::json::type_error& error) {
        return {Thrown::typeError, error.id, error.what()};
    } catch (const nlohmann::json::out_of_range& error) {
        return {Thrown::outOfRange, error.id, error.what()};
    }
    return {};
}

// Leaves a mapper with an entry of its own in the storage, silently, so that the init under
// test is a second one (one report ahead of its own) and has a table to replace.
void loadPreviousTable(const MapFiles& files)
{
    const AssertRecorder silent(false);
    IconNameMapper::init(files.write("previous.json", R"({"previous": "/previous.svg"})"));
}

// The reports of an init that followed another, after the one about the mapper already there.
std::vector<RecordedAssert> afterAlreadyInitialized(const std::vector<RecordedAssert>& records)
{
    EXPECT_FALSE(records.empty());
    if (records.empty()) {
        return {};
    }
    EXPECT_EQ(records.front().message, alreadyInitialized);
    return {records.begin() + 1, records.end()};
}

enum class Source {
    file,
    missing,
    directory,
    unreadable,
    fifo,
    socket,
    device,
    linkToFile,
    linkToFifo
};

// Opens the writing end of a FIFO unless dismissed within ten seconds, so that an init stuck in
// opening it (the fault it guards against) reads an end of file instead of hanging the suite.
class FifoRescue {
public:
    explicit FifoRescue(std::filesystem::path fifo)
        : m_dismissal(m_dismissed.get_future())
        , m_thread([this, fifo = std::move(fifo)] {
            if (m_dismissal.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
                const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                }
            }
        })
    {
    }
    ~FifoRescue()
    {
        m_dismissed.set_value();
        m_thread.join();
    }
    FifoRescue(const FifoRescue&) = delete;
    FifoRescue& operator=(const FifoRescue&) = delete;

private:
    std::promise<void> m_dismissed;
    std::future<void> m_dismissal;
    std::thread m_thread;
};

// A socket file at `path`, bound and left behind.
void bindSocket(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.native().size(), sizeof(address.sun_path));
    std::copy(path.native().begin(), path.native().end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

struct FileCase {
    const char* name;
    std::string content;
    Table table = {};
    bool parseReport = false;
    Thrown thrown = Thrown::nothing;
    Source source = Source::file;
};

const FileCase fileCases[] = {
    {.name = "MissingPath", .content = "", .source = Source::missing},
    {.name = "Directory", .content = "", .source = Source::directory},
    {.name = "FifoWithoutWriter", .content = "", .source = Source::fifo},
    {.name = "Socket", .content = "", .source = Source::socket},
    {.name = "Device", .content = "", .source = Source::device},
    {.name = "LinkToFifo", .content = "", .source = Source::linkToFifo},
    {.name = "LinkToFile",
     .content = R"({"a": "b"})",
     .table = {{"a", "b"}},
     .source = Source::linkToFile},
    {.name = "UnreadableFile", .content = R"({"a": "b"})", .source = Source::unreadable},
    {.name = "EmptyFile", .content = "", .parseReport = true},
    {.name = "WhitespaceOnly", .content = " \t\r\n  \n", .parseReport = true},
    {.name = "EmptyObject", .content = "{}"},
    {.name = "PlainObject",
     .content = R"({"Lock": "/misc/Lock_16x16.svg", "Door": "/architecture/Door.svg"})",
     .table = {{"Lock", "/misc/Lock_16x16.svg"}, {"Door", "/architecture/Door.svg"}}},
    {.name = "WhitespaceAfterObject", .content = "{\"a\": \"b\"}\n \t\r\n", .table = {{"a", "b"}}},
    {.name = "ByteOrderMarkThenObject",
     .content = "\xEF\xBB\xBF{\"a\": \"b\"}",
     .table = {{"a", "b"}}},
    {.name = "TruncatedByteOrderMark", .content = "\xEF\xBB{\"a\": \"b\"}", .parseReport = true},
    {.name = "ByteOrderMarkTwice", .content = "\xEF\xBB\xBF\xEF\xBB\xBF{}", .parseReport = true},
    {.name = "LineComment", .content = "{\"a\": \"b\"} // icons\n", .parseReport = true},
    {.name = "BlockComment", .content = R"(/* icons */ {"a": "b"})", .parseReport = true},
    {.name = "TrailingValue", .content = R"({"a": "b"} {"c": "d"})", .parseReport = true},
    // The JSON reader takes a zero byte for the end of the input and never looks past it.
    {.name = "ZeroByteEndsTheInput",
     .content = "{\"a\": \"b\"}\0 {\"c\": "s,
     .table = {{"a", "b"}}},
    {.name = "TruncatedObject", .content = R"({"a": "b")", .parseReport = true},
    {.name = "IllFormedUtf8InValue", .content = "{\"a\": \"\xC3\x28\"}", .parseReport = true},
    {.name = "OverlongUtf8InKey", .content = "{\"\xC0\xAF\": \"b\"}", .parseReport = true},
    {.name = "LoneSurrogateEscape", .content = R"({"a": "\ud800"})", .parseReport = true},
    {.name = "ControlCharacterInString", .content = "{\"a\": \"tab\there\"}", .parseReport = true},
    {.name = "UnclosedNesting", .content = std::string(100000, '['), .parseReport = true},
    {.name = "TopLevelArray", .content = R"(["a", "b"])", .thrown = Thrown::typeError},
    {.name = "TopLevelString", .content = R"("a")", .thrown = Thrown::typeError},
    {.name = "DeeplyNestedArray",
     .content = std::string(100000, '[') + std::string(100000, ']'),
     .thrown = Thrown::typeError},
    {.name = "NumberValue", .content = R"({"a": "b", "n": 1})", .thrown = Thrown::typeError},
    {.name = "NullValue", .content = R"({"a": null})", .thrown = Thrown::typeError},
    {.name = "BooleanValue", .content = R"({"a": true})", .thrown = Thrown::typeError},
    {.name = "ObjectValue", .content = R"({"a": {"b": "c"}})", .thrown = Thrown::typeError},
    {.name = "ArrayValue", .content = R"({"a": ["b"]})", .thrown = Thrown::typeError},
    {.name = "OverflowNumber", .content = R"({"a": 1e999})", .thrown = Thrown::outOfRange},
    {.name = "OverflowNumberInArray", .content = R"(["a", -1e999])", .thrown = Thrown::outOfRange},
    {.name = "DuplicateKeyLastWins",
     .content = R"({"k": "first", "other": "x", "k": "second"})",
     .table = {{"k", "second"}, {"other", "x"}}},
    {.name = "TextKeptAsGiven",
     .content = "{\" Lock \": \"/misc/Lock 16.svg\", \"Gr\xC3\xB6\xC3\x9F"
                "e\": \"/\xE5\x90\x8D.svg\", "
                "\"esc\\u00e9\\ud83d\\ude00\": \"a\\u0000b\", \"LOCK\": \"/upper.svg\"}",
     .table = {{" Lock ", "/misc/Lock 16.svg"},
               {"Gr\xC3\xB6\xC3\x9F"
                "e",
                "/\xE5\x90\x8D.svg"},
               {"esc\xC3\xA9\xF0\x9F\x98\x80", "a\0b"s},
               {"LOCK", "/upper.svg"}}},
};

class IconNameMapperFile : public testing::TestWithParam<FileCase> {
protected:
    std::filesystem::path prepare(const FileCase& row) const
    {
        switch (row.source) {
        case Source::missing:
            return files.directory() / "missing.json";
        case Source::directory:
            return files.write("folder.json/inside", "").parent_path();
        case Source::unreadable: {
            const auto path = files.write("unreadable.json", row.content);
            std::filesystem::permissions(path, std::filesystem::perms::none);
            return path;
        }
        case Source::fifo:
        case Source::linkToFifo: {
            const auto fifo = files.directory() / "map.fifo";
            EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
            return row.source == Source::fifo ? fifo : linkTo(fifo);
        }
        case Source::socket: {
            const auto socket = files.directory() / "map.socket";
            bindSocket(socket);
            return socket;
        }
        case Source::device:
            return "/dev/null";
        case Source::linkToFile:
            return linkTo(files.write("target.json", row.content));
        case Source::file:
            break;
        }
        return files.write("map.json", row.content);
    }

    std::filesystem::path linkTo(const std::filesystem::path& target) const
    {
        const auto link = files.directory() / "link.json";
        std::filesystem::create_symlink(target, link);
        return link;
    }

    MapFiles files;
};

TEST_P(IconNameMapperFile, InitEndsInTheOutcomeOfItsCase)
{
    const FileCase& row = GetParam();
    if (row.source == Source::unreadable && geteuid() == 0) {
        GTEST_SKIP() << "root reads a file whatever its permissions";
    }
    const std::filesystem::path path = prepare(row);
    loadPreviousTable(files);

    std::optional<FifoRescue> rescue;
    if (row.source == Source::fifo || row.source == Source::linkToFifo) {
        rescue.emplace(files.directory() / "map.fifo");
    }
    AssertRecorder recorder;
    const InitOutcome outcome = initCatchingJsonErrors(path);
    rescue.reset();

    EXPECT_EQ(outcome.thrown, row.thrown) << outcome.what;
    if (row.thrown == Thrown::typeError) {
        EXPECT_EQ(outcome.id, 302);
    } else if (row.thrown == Thrown::outOfRange) {
        EXPECT_EQ(outcome.id, 406);
    }

    const auto reports = afterAlreadyInitialized(recorder.records());
    if (row.parseReport) {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].function, initFunction);
        EXPECT_THAT(reports[0].file, NamesSourceFile(sourceFile));
        EXPECT_EQ(reports[0].kind, 0);
        EXPECT_THAT(reports[0].message, StartsWith(utf8(path) + "\n[json.exception.parse_error.1"));
    } else {
        EXPECT_TRUE(reports.empty());
    }

    const AssertRecorder afterwards;
    IconNameMapper& mapper = IconNameMapper::get();
    EXPECT_TRUE(afterwards.records().empty());
    EXPECT_EQ(mapper.nameMap(), row.table);
    for (const auto& [key, value] : row.table) {
        EXPECT_EQ(mapper.getResourceName(key), value) << key;
    }
    EXPECT_EQ(mapper.getResourceName("previous"), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, IconNameMapperFile, testing::ValuesIn(fileCases),
                         tarn::test::RowName());

class IconNameMapperTest : public testing::Test {
protected:
    MapFiles files;
    // Keeps the reports that a test does not look at off stderr.
    AssertRecorder unexamined;
};

TEST_F(IconNameMapperTest, LookupUsesExactlyTheBytesOfTheView)
{
    IconNameMapper::init(files.write("map.json", R"({
        "Lock": "/misc/Lock_16x16.svg",
        "lock": "/misc/lock_lower.svg",
        "Lo": "/misc/Lo.svg",
        "": "/misc/empty_key.svg",
        "a\u0000b": "/misc/zero_byte.svg"
    })"));
    IconNameMapper& mapper = IconNameMapper::get();

    const std::string longer = "LockAndKey";
    const struct {
        const char* name;
        std::string_view view;
        std::string expected;
    } lookups[] = {
        {"PrefixOfLongerText", std::string_view(longer).substr(0, 4), "/misc/Lock_16x16.svg"},
        {"ShorterPrefix", std::string_view(longer).substr(0, 2), "/misc/Lo.svg"},
        {"WholeLongerText", longer, ""},
        {"LowerCase", "lock", "/misc/lock_lower.svg"},
        {"UpperCase", "LOCK", ""},
        {"EmptyView", std::string_view(), "/misc/empty_key.svg"},
        {"EmptyViewOfText", std::string_view(longer).substr(10), "/misc/empty_key.svg"},
        {"EmbeddedZeroByte", std::string_view("a\0b", 3), "/misc/zero_byte.svg"},
        {"StopsAtZeroByte", std::string_view("a\0b", 1), ""},
        {"LeadingSpace", " Lock", ""},
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.name);
        EXPECT_EQ(mapper.getResourceName(lookup.view), lookup.expected);
    }
}

TEST_F(IconNameMapperTest, EmptyViewWithoutEmptyKeyGivesEmptyString)
{
    IconNameMapper::init(files.write("map.json", R"({"Lock": "/misc/Lock_16x16.svg"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName(""), "");
}

TEST_F(IconNameMapperTest, SecondInitReportsOnceAndKeepsOnlyItsOwnTable)
{
    IconNameMapper::init(
        files.write("first.json", R"({"first": "/1.svg", "shared": "/first.svg"})"));

    AssertRecorder recorder;
    IconNameMapper::init(
        files.write("second.json", R"({"second": "/2.svg", "shared": "/second.svg"})"));

    ASSERT_EQ(recorder.records().size(), 1u);
    const RecordedAssert& report = recorder.records().front();
    EXPECT_EQ(report.kind, 0);
    EXPECT_EQ(report.message, alreadyInitialized);
    EXPECT_EQ(report.function, initFunction);
    EXPECT_THAT(report.file, NamesSourceFile(sourceFile));
    EXPECT_EQ(IconNameMapper::get().nameMap(),
              (Table{{"second", "/2.svg"}, {"shared", "/second.svg"}}));
    EXPECT_EQ(recorder.records().size(), 1u);
}

TEST_F(IconNameMapperTest, ChecksSwitchedOffReportNothingAndChangeNoOutcome)
{
    const AssertRecorder recorder(false);
    IconNameMapper::init(files.write("map.json", R"({"a": "b"})"));
    IconNameMapper::init(files.write("empty.json", ""));
    EXPECT_TRUE(IconNameMapper::get().nameMap().empty());

    IconNameMapper::init(files.write("map.json", R"({"a": "b"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("a"), "b");
    EXPECT_TRUE(recorder.records().empty());
}

struct TokenCase {
    const char* name;
    std::string token;
};

class LargeToken : public IconNameMapperTest, public testing::WithParamInterface<TokenCase> {};

// The JSON library quotes the whole last token, a megabyte here: the report keeps the start of
// its text, cut after 4 KiB with a marker and never inside a UTF-8 sequence.
TEST_P(LargeToken, ParseReportKeepsTheStartOfTheErrorText)
{
    const std::string content = "{\"" + GetParam().token + '\x01';
    std::string libraryText;
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
        libraryText = error.what();
    }
    ASSERT_GT(libraryText.size(), GetParam().token.size());

    const auto path = files.write("large.json", content);
    loadPreviousTable(files);
    AssertRecorder recorder;
    IconNameMapper::init(path);
    const auto reports = afterAlreadyInitialized(recorder.records());
    ASSERT_EQ(reports.size(), 1u);
    const std::string& message = reports[0].message;

    const std::string start = utf8(path) + '\n';
    EXPECT_THAT(message, StartsWith(start + libraryText.substr(0, 4000)));
    EXPECT_LE(message.size(), start.size() + 4096 + 64);
    const std::size_t marker = message.rfind(" [... ");
    ASSERT_NE(marker, std::string::npos);
    EXPECT_THAT(message, testing::EndsWith(" more bytes cut]"));
    EXPECT_EQ(marker - start.size() + std::stoul(message.substr(marker + 6)), libraryText.size());
    EXPECT_NE(static_cast<unsigned char>(message[marker - 1]), 0xC3u) << "cut inside a character";
}

std::string repeated(std::string_view text, std::size_t times)
{
    std::string result;
    for (std::size_t i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The two rows of two-byte characters put the cut on either byte of one.
INSTANTIATE_TEST_SUITE_P(
    Tokens, LargeToken,
    testing::Values(TokenCase{"ascii", std::string(1 << 20, 'a')},
                    TokenCase{"two_byte_characters", repeated("\xC3\xA9", 1 << 19)},
                    TokenCase{"two_byte_characters_shifted", "a" + repeated("\xC3\xA9", 1 << 19)}),
    tarn::test::RowName());

TEST_F(IconNameMapperTest, PathWithNonAsciiCharacters)
{
    const std::string folder = "Gr\xC3\xB6\xC3\x9F"
                               "e-\xE5\x90\x8D\xE5\x89\x8D";
    const std::filesystem::path folderPath(std::u8string(folder.begin(), folder.end()));

    IconNameMapper::init(files.write(folderPath / "map.json", R"({"a": "b"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("a"), "b");

    AssertRecorder recorder;
    IconNameMapper::init(files.write(folderPath / "broken.json", "{"));
    const auto reports = afterAlreadyInitialized(recorder.records());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].message, StartsWith(files.directory().string() + "/" + folder
                                               + "/broken.json\n[json.exception."));
}

} // namespace
