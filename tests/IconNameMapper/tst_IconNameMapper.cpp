#include "AssertRecorder.h"
#include "MapFiles.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

using tarn::platform::qt::IconNameMapper;
using tarn::test::AssertRecorder;
using tarn::test::MapFiles;
using tarn::test::RecordedAssert;
using testing::HasSubstr;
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

enum class Source { file, missing, directory, unreadable };

struct FileCase {
    const char* name;
    std::string content;
    Table table = {};
    bool parseReport = false;
    Thrown thrown = Thrown::nothing;
    const char* whatContains = "";
    Source source = Source::file;
};

const FileCase fileCases[] = {
    {.name = "MissingPath", .content = "", .source = Source::missing},
    {.name = "Directory", .content = "", .source = Source::directory},
    {.name = "UnreadableFile", .content = R"({"a": "b"})", .source = Source::unreadable},
    {.name = "EmptyFile", .content = "", .parseReport = true},
    {.name = "WhitespaceOnly", .content = " \t\r\n  \n", .parseReport = true},
    {.name = "EmptyObject", .content = "{}"},
    {.name = "PlainObject",
     .content = R"({"Lock": "/misc/Lock_16x16.svg", "Door": "/architecture/Door.svg"})",
     .table = {{"Lock", "/misc/Lock_16x16.svg"}, {"Door", "/architecture/Door.svg"}}},
    {.name = "WhitespaceAfterObject", .content = "{\"a\": \"b\"}\n \t\r\n", .table = {{"a", "b"}}},
    {.name = "ByteOrderMarkThenObject", .content = "\xEF\xBB\xBF{\"a\": \"b\"}", .table = {{"a", "b"}}},
    {.name = "TruncatedByteOrderMark", .content = "\xEF\xBB{\"a\": \"b\"}", .parseReport = true},
    {.name = "ByteOrderMarkTwice", .content = "\xEF\xBB\xBF\xEF\xBB\xBF{}", .parseReport = true},
    {.name = "LineComment", .content = "{\"a\": \"b\"} // icons\n", .parseReport = true},
    {.name = "BlockComment", .content = R"(/* icons */ {"a": "b"})", .parseReport = true},
    {.name = "TrailingValue", .content = R"({"a": "b"} {"c": "d"})", .parseReport = true},
    // The JSON reader takes a zero byte for the end of the input and never looks past it.
    {.name = "ZeroByteEndsTheInput", .content = "{\"a\": \"b\"}\0 {\"c\": "s, .table = {{"a", "b"}}},
    {.name = "TruncatedObject", .content = R"({"a": "b")", .parseReport = true},
    {.name = "IllFormedUtf8InValue", .content = "{\"a\": \"\xC3\x28\"}", .parseReport = true},
    {.name = "OverlongUtf8InKey", .content = "{\"\xC0\xAF\": \"b\"}", .parseReport = true},
    {.name = "LoneSurrogateEscape", .content = R"({"a": "\ud800"})", .parseReport = true},
    {.name = "ControlCharacterInString", .content = "{\"a\": \"tab\there\"}", .parseReport = true},
    {.name = "UnclosedNesting", .content = std::string(100000, '['), .parseReport = true},
    {.name = "TopLevelArray", .content = R"(["a", "b"])", .thrown = Thrown::typeError,
     .whatContains = "type must be object, but is array"},
    {.name = "TopLevelString", .content = R"("a")", .thrown = Thrown::typeError,
     .whatContains = "type must be object, but is string"},
    {.name = "DeeplyNestedArray", .content = std::string(100000, '[') + std::string(100000, ']'),
     .thrown = Thrown::typeError, .whatContains = "type must be object, but is array"},
    {.name = "NumberValue", .content = R"({"a": "b", "n": 1})", .thrown = Thrown::typeError,
     .whatContains = "type must be string, but is number"},
    {.name = "NullValue", .content = R"({"a": null})", .thrown = Thrown::typeError,
     .whatContains = "type must be string, but is null"},
    {.name = "BooleanValue", .content = R"({"a": true})", .thrown = Thrown::typeError,
     .whatContains = "type must be string, but is boolean"},
    {.name = "ObjectValue", .content = R"({"a": {"b": "c"}})", .thrown = Thrown::typeError,
     .whatContains = "type must be string, but is object"},
    {.name = "ArrayValue", .content = R"({"a": ["b"]})", .thrown = Thrown::typeError,
     .whatContains = "type must be string, but is array"},
    {.name = "OverflowNumber", .content = R"({"a": 1e999})", .thrown = Thrown::outOfRange,
     .whatContains = "number overflow parsing '1e999'"},
    {.name = "OverflowNumberInArray", .content = R"(["a", -1e999])", .thrown = Thrown::outOfRange,
     .whatContains = "number overflow parsing '-1e999'"},
    {.name = "DuplicateKeyLastWins", .content = R"({"k": "first", "other": "x", "k": "second"})",
     .table = {{"k", "second"}, {"other", "x"}}},
    {.name = "TextKeptAsGiven",
     .content = "{\" Lock \": \"/misc/Lock 16.svg\", \"Gr\xC3\xB6\xC3\x9F" "e\": \"/\xE5\x90\x8D.svg\", "
                "\"esc\\u00e9\\ud83d\\ude00\": \"a\\u0000b\", \"LOCK\": \"/upper.svg\"}",
     .table = {{" Lock ", "/misc/Lock 16.svg"},
               {"Gr\xC3\xB6\xC3\x9F" "e", "/\xE5\x90\x8D.svg"},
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
        case Source::file:
            break;
        }
        return files.write("map.json", row.content);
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

    AssertRecorder recorder;
    const InitOutcome outcome = initCatchingJsonErrors(path);

    EXPECT_EQ(outcome.thrown, row.thrown) << outcome.what;
    if (row.thrown == Thrown::typeError) {
        EXPECT_EQ(outcome.id, 302);
    } else if (row.thrown == Thrown::outOfRange) {
        EXPECT_EQ(outcome.id, 406);
    }
    EXPECT_THAT(outcome.what, HasSubstr(row.whatContains));

    const auto reports = afterAlreadyInitialized(recorder.records());
    if (row.parseReport) {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].function, initFunction);
        EXPECT_EQ(reports[0].file, sourceFile);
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
    IconNameMapper::init(files.write("first.json", R"({"first": "/1.svg", "shared": "/first.svg"})"));

    AssertRecorder recorder;
    IconNameMapper::init(files.write("second.json", R"({"second": "/2.svg", "shared": "/second.svg"})"));

    ASSERT_EQ(recorder.records().size(), 1u);
    const RecordedAssert& report = recorder.records().front();
    EXPECT_EQ(report.kind, 0);
    EXPECT_EQ(report.message, alreadyInitialized);
    EXPECT_EQ(report.function, initFunction);
    EXPECT_EQ(report.file, sourceFile);
    EXPECT_EQ(IconNameMapper::get().nameMap(), (Table{{"second", "/2.svg"}, {"shared", "/second.svg"}}));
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

TEST_F(IconNameMapperTest, PathWithNonAsciiCharacters)
{
    const std::string folder = "Gr\xC3\xB6\xC3\x9F" "e-\xE5\x90\x8D\xE5\x89\x8D";
    const std::filesystem::path folderPath(std::u8string(folder.begin(), folder.end()));

    IconNameMapper::init(files.write(folderPath / "map.json", R"({"a": "b"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("a"), "b");

    AssertRecorder recorder;
    IconNameMapper::init(files.write(folderPath / "broken.json", "{"));
    const auto reports = afterAlreadyInitialized(recorder.records());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].message,
                StartsWith(files.directory().string() + "/" + folder + "/broken.json\n[json.exception."));
}

} // namespace
