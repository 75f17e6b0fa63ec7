// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "LogRecorder.h"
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
using tarn::test::LogRecorder;
using tarn::test::MapFiles;
using tarn::test::NamesSourceFile;
using tarn::test::RecordedAssert;
using testing::StartsWith;
using namespace std::string_literals;

namespace {

using Table = std::map<std::string, std::string>;
using Outcome = IconNameMapper::Outcome;

// What an assertion report from init has to carry; the tests compare recorded reports with these.
constexpr const char* sourceFile = "Source/Platform/Qt/IconResources/IconNameMapper.cpp";
constexpr const char* initFunction = "tarn::platform::qt::IconNameMapper::init";
constexpr const char* alreadyInitialized = "IconNameMapper already initialized.";
// A logging rule that switches on the info messages of one category. Tests that read the log line
// pass it to their LogRecorder.
const QString infoOn = QStringLiteral("tarn.iconresources.info=true");

// u8string() gives UTF-8 whatever the locale, but as char8_t; the bytes are copied so that they
// can be compared with messages held in std::string.
std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// How init was left. Parse errors have no value here because init reports them instead of
// throwing.
enum class Thrown { nothing, typeError, outOfRange };

// The defaults stand for an init that returned normally.
struct InitOutcome {
    Thrown thrown = Thrown::nothing;
    int id = 0;
    std::string what;
};

// init, with the two JSON errors that are allowed to leave it caught; anything else fails the test.
InitOutcome initCatchingJsonErrors(const std::filesystem::path& path)
{
    // The text is copied into the result, because the error object is gone once its handler ends.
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
    // Lives until the function returns, so reports of this init do not reach a test. Callers
    // create their own recorders after this call.
    const AssertRecorder silent(false);
    IconNameMapper::init(files.write("previous.json", R"({"previous": "/previous.svg"})"));
}

// The reports of an init that followed another, after the one about the mapper already there.
std::vector<RecordedAssert> afterAlreadyInitialized(const std::vector<RecordedAssert>& records)
{
    // A function that returns a value cannot use ASSERT, so the empty case is noted as a failure
    // and then left before front() is called on an empty vector.
    EXPECT_FALSE(records.empty());
    if (records.empty()) {
        return {};
    }
    EXPECT_EQ(records.front().message, alreadyInitialized);
    // Drops the first report only: for a parse error, two records become the one about the file.
    return {records.begin() + 1, records.end()};
}

// What prepare() puts at the path of a case.
enum class Source {
    file,
    missing,
    directory,
    unreadable,
    fifo,
    socket,
    device,
    linkToFile,
    linkToFifo,
    linkLoop,
    readFails
};

// Opens the writing end of a FIFO unless dismissed within ten seconds, so that an init stuck in
// opening it (the fault it guards against) reads an end of file instead of hanging the suite.
class FifoRescue {
public:
    // Members are initialised in the order of their declaration: the promise, the future taken
    // from it, then the thread that waits on that future. The thread has to stay last, or it could
    // start before the other two exist. It owns its copy of the path.
    explicit FifoRescue(std::filesystem::path fifo)
        : m_dismissal(m_dismissed.get_future())
        , m_thread([this, fifo = std::move(fifo)] {
            if (m_dismissal.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
                // With O_NONBLOCK, opening the writing end fails at once if nobody is reading, so
                // this thread cannot get stuck itself. If a reader is waiting, the open succeeds
                // and lets it go on, and the close gives it the end of file.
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
        // The promise is set before the join; the other way round, each destruction would wait out
        // the ten seconds. The join is required, since destroying a thread that is still joinable
        // ends the process.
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
    // Strictly less, so that a zero byte from the initialisation above remains as terminator. The
    // field is short, about a hundred bytes, so a long temporary directory makes the test fail
    // here instead of overrunning it.
    ASSERT_LT(path.native().size(), sizeof(address.sun_path));
    std::copy(path.native().begin(), path.native().end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    // bind is what creates the file; closing the descriptor does not remove it.
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(socket);
}

// The defaults describe a regular file that loads as an empty table, so a row states only where it
// differs. EmptyObject, for example, gives just a name and its content.
struct FileCase {
    const char* name;
    std::string content;
    Table table = {};
    // The outcome also decides the expected exception, log text and report, so a row does not
    // repeat them.
    Outcome outcome = Outcome::loaded;
    Source source = Source::file;
    // What the log line names beyond the outcome: the file type, the system's error text.
    const char* detail = "";
};

const FileCase fileCases[] = {
    {.name = "MissingPath", .content = "", .outcome = Outcome::missing, .source = Source::missing},
    {.name = "Directory",
     .content = "",
     .outcome = Outcome::notRegularFile,
     .source = Source::directory,
     .detail = "a directory"},
    {.name = "FifoWithoutWriter",
     .content = "",
     .outcome = Outcome::notRegularFile,
     .source = Source::fifo,
     .detail = "a FIFO"},
    {.name = "Socket",
     .content = "",
     .outcome = Outcome::notRegularFile,
     .source = Source::socket,
     .detail = "a socket"},
    {.name = "Device",
     .content = "",
     .outcome = Outcome::notRegularFile,
     .source = Source::device,
     .detail = "a character device"},
    {.name = "LinkToFifo",
     .content = "",
     .outcome = Outcome::notRegularFile,
     .source = Source::linkToFifo,
     .detail = "a FIFO"},
    {.name = "LinkToFile",
     .content = R"({"a": "b"})",
     .table = {{"a", "b"}},
     .source = Source::linkToFile},
    {.name = "LinkLoop",
     .content = "",
     .outcome = Outcome::unreadable,
     .source = Source::linkLoop,
     .detail = "Too many levels of symbolic links"},
    {.name = "UnreadableFile",
     .content = R"({"a": "b"})",
     .outcome = Outcome::unreadable,
     .source = Source::unreadable,
     .detail = "Permission denied"},
    // A regular file whose first read fails, whoever runs the test.
    {.name = "ReadFails",
     .content = "",
     .outcome = Outcome::unreadable,
     .source = Source::readFails,
     .detail = "Input/output error"},
    {.name = "EmptyFile", .content = "", .outcome = Outcome::parseError},
    {.name = "WhitespaceOnly", .content = " \t\r\n  \n", .outcome = Outcome::parseError},
    {.name = "EmptyObject", .content = "{}"},
    {.name = "PlainObject",
     .content = R"({"Lock": "/misc/Lock_16x16.svg", "Door": "/architecture/Door.svg"})",
     .table = {{"Lock", "/misc/Lock_16x16.svg"}, {"Door", "/architecture/Door.svg"}}},
    {.name = "WhitespaceAfterObject", .content = "{\"a\": \"b\"}\n \t\r\n", .table = {{"a", "b"}}},
    {.name = "ByteOrderMarkThenObject",
     .content = "\xEF\xBB\xBF{\"a\": \"b\"}",
     .table = {{"a", "b"}}},
    {.name = "TruncatedByteOrderMark",
     .content = "\xEF\xBB{\"a\": \"b\"}",
     .outcome = Outcome::parseError},
    {.name = "ByteOrderMarkTwice",
     .content = "\xEF\xBB\xBF\xEF\xBB\xBF{}",
     .outcome = Outcome::parseError},
    {.name = "LineComment", .content = "{\"a\": \"b\"} // icons\n", .outcome = Outcome::parseError},
    {.name = "BlockComment",
     .content = R"(/* icons */ {"a": "b"})",
     .outcome = Outcome::parseError},
    {.name = "TrailingValue",
     .content = R"({"a": "b"} {"c": "d"})",
     .outcome = Outcome::parseError},
    // The JSON reader takes a zero byte for the end of the input and never looks past it.
    {.name = "ZeroByteEndsTheInput",
     .content = "{\"a\": \"b\"}\0 {\"c\": "s,
     .table = {{"a", "b"}}},
    {.name = "TruncatedObject", .content = R"({"a": "b")", .outcome = Outcome::parseError},
    {.name = "IllFormedUtf8InValue",
     .content = "{\"a\": \"\xC3\x28\"}",
     .outcome = Outcome::parseError},
    {.name = "OverlongUtf8InKey",
     .content = "{\"\xC0\xAF\": \"b\"}",
     .outcome = Outcome::parseError},
    {.name = "LoneSurrogateEscape",
     .content = R"({"a": "\ud800"})",
     .outcome = Outcome::parseError},
    {.name = "ControlCharacterInString",
     .content = "{\"a\": \"tab\there\"}",
     .outcome = Outcome::parseError},
    {.name = "UnclosedNesting",
     .content = std::string(100000, '['),
     .outcome = Outcome::parseError},
    {.name = "TopLevelArray", .content = R"(["a", "b"])", .outcome = Outcome::wrongShape},
    {.name = "TopLevelString", .content = R"("a")", .outcome = Outcome::wrongShape},
    {.name = "DeeplyNestedArray",
     .content = std::string(100000, '[') + std::string(100000, ']'),
     .outcome = Outcome::wrongShape},
    {.name = "NumberValue", .content = R"({"a": "b", "n": 1})", .outcome = Outcome::wrongShape},
    {.name = "NullValue", .content = R"({"a": null})", .outcome = Outcome::wrongShape},
    {.name = "BooleanValue", .content = R"({"a": true})", .outcome = Outcome::wrongShape},
    {.name = "ObjectValue", .content = R"({"a": {"b": "c"}})", .outcome = Outcome::wrongShape},
    {.name = "ArrayValue", .content = R"({"a": ["b"]})", .outcome = Outcome::wrongShape},
    {.name = "OverflowNumber", .content = R"({"a": 1e999})", .outcome = Outcome::outOfRange},
    {.name = "OverflowNumberInArray",
     .content = R"(["a", -1e999])",
     .outcome = Outcome::outOfRange},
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

// The start of the line that init logs after `name map "<path>": `.
std::string expectedLog(const FileCase& row)
{
    const std::string empty = "; the table is empty";
    switch (row.outcome) {
    case Outcome::loaded:
        // Only a count of one takes the singular, so an empty object is logged as "0 entries
        // read".
        return std::to_string(row.table.size())
               + (row.table.size() == 1 ? " entry read" : " entries read");
    case Outcome::missing:
        return "does not exist" + empty;
    case Outcome::notRegularFile:
        return "not a regular file but " + std::string(row.detail) + empty;
    case Outcome::unreadable:
        return "cannot be read (" + std::string(row.detail) + ")" + empty;
    case Outcome::parseError:
        // Stops before the number, because the parse errors of the rows differ in it; the two
        // cases below have one fixed number each.
        return "not JSON" + empty + ": [json.exception.parse_error.";
    case Outcome::wrongShape:
        return "not an object of strings" + empty + ": [json.exception.type_error.302]";
    case Outcome::outOfRange:
        return "a number out of range" + empty + ": [json.exception.out_of_range.406]";
    // Listed without a default branch, so that a compiler can warn when an outcome is added and
    // not handled here.
    case Outcome::notInitialized:
        break;
    }
    ADD_FAILURE() << "no init ends in notInitialized";
    return {};
}

// Runs each row of fileCases, once through init and once through read. Both need the same
// arrangement, which the helpers below provide.
class IconNameMapperFile : public testing::TestWithParam<FileCase> {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running at all.
        if (GetParam().source == Source::unreadable && geteuid() == 0) {
            GTEST_SKIP() << "root reads a file whatever its permissions";
        }
    }

    // The row's path, with a previous table in place and, for a FIFO, a rescue running.
    std::filesystem::path arrange(const FileCase& row)
    {
        // The order matters: the FIFO must exist before the rescue is given its path, and the
        // rescue starts last so that its ten seconds are not spent on the preparation.
        const std::filesystem::path path = prepare(row);
        loadPreviousTable(files);
        if (row.source == Source::fifo || row.source == Source::linkToFifo) {
            // The rescue opens the FIFO itself in both cases, also where the test goes through a
            // link.
            rescue.emplace(files.directory() / "map.fifo");
        }
        return path;
    }

    // Returns the path to give to init or read. Apart from the missing file, the device and the
    // /proc entry, whatever it names is created in the temporary directory.
    std::filesystem::path prepare(const FileCase& row) const
    {
        switch (row.source) {
        case Source::missing:
            return files.directory() / "missing.json";
        case Source::directory:
            // Writing a file inside creates the folder on the way; its parent path is then the
            // directory wanted.
            return files.write("folder.json/inside", "").parent_path();
        case Source::unreadable: {
            const auto path = files.write("unreadable.json", row.content);
            // Permissions are taken away after the content is written. The file can still be
            // removed at the end, which needs rights on its directory and not on the file.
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
        case Source::linkLoop: {
            const auto link = files.directory() / "loop.json";
            // A link that names itself never resolves, and the system gives up with ELOOP.
            std::filesystem::create_symlink(link, link);
            return link;
        }
        case Source::readFails:
            // Linux presents this as a regular file that can be opened, but reading at offset 0
            // asks for an address that is not mapped and fails with EIO. That reaches the read
            // error without special rights.
            return "/proc/self/mem";
        case Source::linkToFile:
            return linkTo(files.write("target.json", row.content));
        case Source::file:
            // Leaves the switch for the plain write below.
            break;
        }
        return files.write("map.json", row.content);
    }

    // The link lies in the same directory as its target and has one fixed name, so a test can make
    // only one.
    std::filesystem::path linkTo(const std::filesystem::path& target) const
    {
        const auto link = files.directory() / "link.json";
        std::filesystem::create_symlink(target, link);
        return link;
    }

    // Declared before the rescue and therefore destroyed after it: the thread is joined before the
    // directory with its FIFO goes away.
    MapFiles files;
    std::optional<FifoRescue> rescue;
};

TEST_P(IconNameMapperFile, InitEndsInTheOutcomeOfItsCase)
{
    const FileCase& row = GetParam();
    const std::filesystem::path path = arrange(row);
    // Created after arrange(), so that only the init under test is recorded.
    AssertRecorder recorder;
    const LogRecorder log(infoOn);
    const InitOutcome escaped = initCatchingJsonErrors(path);
    // Ends the rescue as soon as init is back, before an assertion can leave the test.
    rescue.reset();

    // Read after the exception has left init, so that it was set before.
    EXPECT_EQ(IconNameMapper::outcome(), row.outcome);
    EXPECT_EQ(IconNameMapper::path(), path);

    // Only these two outcomes leave init as exceptions; the others, parse errors included, must
    // return normally.
    const Thrown expectedThrow = row.outcome == Outcome::wrongShape   ? Thrown::typeError
                                 : row.outcome == Outcome::outOfRange ? Thrown::outOfRange
                                                                      : Thrown::nothing;
    EXPECT_EQ(escaped.thrown, expectedThrow) << escaped.what;
    if (expectedThrow == Thrown::typeError) {
        EXPECT_EQ(escaped.id, 302);
    } else if (expectedThrow == Thrown::outOfRange) {
        EXPECT_EQ(escaped.id, 406);
    }

    const auto& logged = log.messages();
    // One line for each init, good or bad. The assertion also protects the indexing that follows.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, QtInfoMsg);
    EXPECT_THAT(logged[0].text, StartsWith("name map \"" + utf8(path) + "\": " + expectedLog(row)));

    const auto reports = afterAlreadyInitialized(recorder.records());
    // Only text that is not JSON is reported as an assertion. A missing or unreadable file is just
    // logged, and the two remaining JSON errors are thrown.
    if (row.outcome == Outcome::parseError) {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].function, initFunction);
        EXPECT_THAT(reports[0].file, NamesSourceFile(sourceFile));
        EXPECT_EQ(reports[0].kind, 0);
        // The report is the path, a newline and the library's text. Only the first digit of the
        // error number is fixed, as it varies between the rows.
        EXPECT_THAT(reports[0].message, StartsWith(utf8(path) + "\n[json.exception.parse_error.1"));
    } else {
        EXPECT_TRUE(reports.empty());
    }

    // A new recorder shows that get() is silent after init, even after one that failed or threw.
    const AssertRecorder afterwards;
    IconNameMapper& mapper = IconNameMapper::get();
    EXPECT_TRUE(afterwards.records().empty());
    // Compares the whole table, so an entry of the previous one or a half-read file would show.
    // After a failure it must be empty.
    EXPECT_EQ(mapper.nameMap(), row.table);
    for (const auto& [key, value] : row.table) {
        EXPECT_EQ(mapper.getResourceName(key), value) << key;
    }
    // The entry from the previous table must be gone, whatever the outcome.
    EXPECT_EQ(mapper.getResourceName("previous"), "");
}

// read() takes the file as init does, silently and without touching the table.
TEST_P(IconNameMapperFile, ReadGivesTheSameAsInitAndLeavesTheTable)
{
    const FileCase& row = GetParam();
    const std::filesystem::path path = arrange(row);
    const AssertRecorder recorder;
    const LogRecorder log(infoOn);
    const IconNameMapper::File file = IconNameMapper::read(path);
    rescue.reset();

    EXPECT_EQ(file.outcome, row.outcome);
    EXPECT_EQ(file.entries, row.table);
    const bool jsonError = row.outcome == Outcome::parseError || row.outcome == Outcome::wrongShape
                           || row.outcome == Outcome::outOfRange;
    // The error text is filled exactly for the three JSON outcomes; for trouble with the file
    // itself it stays empty.
    EXPECT_EQ(file.error.empty(), !jsonError) << file.error;
    EXPECT_TRUE(recorder.records().empty());
    EXPECT_TRUE(log.messages().empty());
    // Still the outcome of the previous init, and below it the previous entry: read() has changed
    // neither, even where its own result is a failure.
    EXPECT_EQ(IconNameMapper::outcome(), Outcome::loaded);
    EXPECT_EQ(IconNameMapper::get().getResourceName("previous"), "/previous.svg");
}

INSTANTIATE_TEST_SUITE_P(Cases, IconNameMapperFile, testing::ValuesIn(fileCases),
                         tarn::test::RowName());

class IconNameMapperTest : public testing::Test {
protected:
    MapFiles files;
    // Keeps the reports that a test does not look at off stderr.
    AssertRecorder unexamined;
};

// Holds no expected outcome: the test works it out from the content with the JSON library.
struct VerdictCase {
    const char* name;
    std::string content;
};

// Texts where the first wrong thing in the file is not what decides: a later syntax error, a
// repeated name or the key order of the table does. init must end as the tree reader does.
const VerdictCase verdictCases[] = {
    {"WrongValueReplacedByString", R"({"a": 1, "a": "x"})"},
    {"StringReplacedByWrongValue", R"({"a": "x", "a": 1})"},
    {"NestedValueReplacedByString", R"({"a": {"b": [1]}, "a": "x"})"},
    {"SyntaxErrorAfterWrongValue", R"({"a": 1, "b": })"},
    {"OverflowAfterWrongValue", R"({"a": null, "b": [1e999]})"},
    {"OverflowAfterStrings", R"({"a": "b", "c": 1e999})"},
    {"FirstWrongValueInKeyOrder", R"({"c": 1, "b": "x", "a": null})"},
    {"TrailingTextAfterArray", R"(["a"] x)"},
    {"ValueAfterClosedObject", R"({"a": "b"} "c")"},
    {"EmptyKeyReplaced", R"({"": "x", "": "y"})"},
};

// Without a recorder as a member, because the test makes its own just before init.
class IconNameMapperVerdict : public testing::TestWithParam<VerdictCase> {
protected:
    MapFiles files;
};

TEST_P(IconNameMapperVerdict, InitEndsAsTheTreeReaderWithItsText)
{
    const VerdictCase& row = GetParam();
    Outcome expected = Outcome::loaded;
    std::string expectedText;
    Table expectedTable;
    try {
        // The library parses the whole text before it converts, which sets the precedence. In
        // {"a": 1, "b": } the syntax error wins over the number. In {"a": 1, "a": "x"} the later
        // value replaces the number before conversion, so the file loads. Objects are kept sorted
        // by key, so {"c": 1, "b": "x", "a": null} fails on the null of "a", not on the 1 that
        // comes first in the text.
        expectedTable = nlohmann::json::parse(row.content).get<Table>();
    } catch (const nlohmann::json::parse_error& error) {
        expected = Outcome::parseError;
        expectedText = error.what();
    } catch (const nlohmann::json::type_error& error) {
        expected = Outcome::wrongShape;
        expectedText = error.what();
    } catch (const nlohmann::json::out_of_range& error) {
        expected = Outcome::outOfRange;
        expectedText = error.what();
    }

    const auto path = files.write("map.json", row.content);
    const IconNameMapper::File file = IconNameMapper::read(path);
    EXPECT_EQ(file.outcome, expected);
    // The full text is compared, so the same kind of error at another position or for another type
    // does not pass. For a loaded file both are empty.
    EXPECT_EQ(file.error, expectedText);
    EXPECT_EQ(file.entries, expectedTable);

    AssertRecorder recorder;
    const InitOutcome escaped = initCatchingJsonErrors(path);
    EXPECT_EQ(IconNameMapper::outcome(), expected);
    EXPECT_EQ(IconNameMapper::get().nameMap(), expectedTable);
    if (expected == Outcome::parseError) {
        const auto reports = recorder.records();
        ASSERT_FALSE(reports.empty());
        // The last report is the one about the file; whether one about an earlier mapper precedes
        // it depends on which tests ran before in the process.
        EXPECT_EQ(reports.back().message, utf8(path) + '\n' + expectedText);
    } else {
        // Covers the loaded case as well, where nothing escaped and both texts are empty.
        EXPECT_EQ(escaped.what, expectedText);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IconNameMapperVerdict, testing::ValuesIn(verdictCases),
                         tarn::test::RowName());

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

    // Views into this text are not terminated where they end. A lookup that read on would search
    // for "LockAndKey" instead of "Lock". The text has 10 characters, so substr(10) is empty but
    // still points into it, unlike a default view, whose pointer is null.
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
        // An unknown name gives an empty string, and letter case and spaces count: "LOCK" and "
        // Lock" are not found beside "Lock".
        EXPECT_EQ(mapper.getResourceName(lookup.view), lookup.expected);
    }
}

TEST_F(IconNameMapperTest, EmptyViewWithoutEmptyKeyGivesEmptyString)
{
    IconNameMapper::init(files.write("map.json", R"({"Lock": "/misc/Lock_16x16.svg"})"));
    // Here the empty string means not found, whereas the test above has an entry under the empty
    // key.
    EXPECT_EQ(IconNameMapper::get().getResourceName(""), "");
}

TEST_F(IconNameMapperTest, SecondInitReportsOnceAndKeepsOnlyItsOwnTable)
{
    IconNameMapper::init(
        files.write("first.json", R"({"first": "/1.svg", "shared": "/first.svg"})"));

    // Made between the two calls, so whatever the first init reports because of earlier tests goes
    // to the fixture's recorder.
    AssertRecorder recorder;
    IconNameMapper::init(
        files.write("second.json", R"({"second": "/2.svg", "shared": "/second.svg"})"));

    ASSERT_EQ(recorder.records().size(), 1u);
    const RecordedAssert& report = recorder.records().front();
    EXPECT_EQ(report.kind, 0);
    EXPECT_EQ(report.message, alreadyInitialized);
    EXPECT_EQ(report.function, initFunction);
    EXPECT_THAT(report.file, NamesSourceFile(sourceFile));
    // Nothing is merged: "first" is gone, and "shared" has the value of the second file.
    EXPECT_EQ(IconNameMapper::get().nameMap(),
              (Table{{"second", "/2.svg"}, {"shared", "/second.svg"}}));
    // Counted again to show that get() has added no report.
    EXPECT_EQ(recorder.records().size(), 1u);
}

TEST_F(IconNameMapperTest, ChecksSwitchedOffReportNothingAndChangeNoOutcome)
{
    // With checks on, the second init below would give two reports, one for the mapper already
    // there and one for the empty file.
    const AssertRecorder recorder(false);
    IconNameMapper::init(files.write("map.json", R"({"a": "b"})"));
    IconNameMapper::init(files.write("empty.json", ""));
    // The failed parse must still empty the table, although nobody is told.
    EXPECT_TRUE(IconNameMapper::get().nameMap().empty());

    IconNameMapper::init(files.write("map.json", R"({"a": "b"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("a"), "b");
    EXPECT_TRUE(recorder.records().empty());
}

TEST_F(IconNameMapperTest, InitSaysNothingUnlessTheHostTurnsInfoOn)
{
    // Made without the rule in infoOn. The three calls then end as missing, parse error and
    // loaded, and each of them would log a line with that rule.
    const LogRecorder log{QString()};
    IconNameMapper::init(files.directory() / "missing.json");
    IconNameMapper::init(files.write("empty.json", ""));
    IconNameMapper::init(files.write("map.json", R"({"a": "b"})"));
    EXPECT_TRUE(log.messages().empty());
}

// The token is the text of an unfinished JSON string, without its opening quote.
struct TokenCase {
    const char* name;
    std::string token;
};

// Adds the parameter to the common fixture, so that its files and its recorder are there as well.
class LargeToken : public IconNameMapperTest, public testing::WithParamInterface<TokenCase> {};

// The JSON library quotes the whole last token, a megabyte here: the report keeps the start of
// its text, cut after 4 KiB with a marker and never inside a UTF-8 sequence.
TEST_P(LargeToken, ParseReportKeepsTheStartOfTheErrorText)
{
    // The control character is not allowed inside a string, so parsing stops while the token is
    // still open and the library's message quotes it from the start.
    const std::string content = "{\"" + GetParam().token + '\x01';
    std::string libraryText;
    try {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(content);
    } catch (const nlohmann::json::parse_error& error) {
        libraryText = error.what();
    }
    // Makes sure that the library does quote the token; with a short message there would be
    // nothing to cut.
    ASSERT_GT(libraryText.size(), GetParam().token.size());

    const auto path = files.write("large.json", content);
    loadPreviousTable(files);
    AssertRecorder recorder;
    const LogRecorder log(infoOn);
    IconNameMapper::init(path);
    ASSERT_EQ(log.messages().size(), 1u);
    // The log line is cut as well: 4096 bytes of error text, with 128 to spare for the fixed words
    // and the marker.
    EXPECT_LE(log.messages()[0].text.size(), path.native().size() + 4096 + 128);
    const auto reports = afterAlreadyInitialized(recorder.records());
    ASSERT_EQ(reports.size(), 1u);
    const std::string& message = reports[0].message;

    const std::string start = utf8(path) + '\n';
    // Compares 4000 bytes and not 4096, because the cut may move back a little to keep a character
    // whole.
    EXPECT_THAT(message, StartsWith(start + libraryText.substr(0, 4000)));
    EXPECT_LE(message.size(), start.size() + 4096 + 64);
    // Searched from the end, since the marker follows the text that was kept.
    const std::size_t marker = message.rfind(" [... ");
    ASSERT_NE(marker, std::string::npos);
    EXPECT_THAT(message, testing::EndsWith(" more bytes cut]"));
    // The number starts 6 characters after the marker's first, behind " [... ". Bytes kept plus
    // bytes cut must give the full length: with 4096 kept of 1048676, the marker has to say
    // 1044580.
    EXPECT_EQ(marker - start.size() + std::stoul(message.substr(marker + 6)), libraryText.size());
    // 0xC3 is the first byte of the two-byte character in the rows. As last byte kept it would
    // mean that its second byte was cut off.
    EXPECT_NE(static_cast<unsigned char>(message[marker - 1]), 0xC3u) << "cut inside a character";
}

// Used with a two-byte text and 1 << 19 copies, which makes 1048576 bytes, the length of the ASCII
// row.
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
    // The literal is split because "\x9Fe" would be read as one hex escape.
    const std::string folder = "Gr\xC3\xB6\xC3\x9F"
                               "e-\xE5\x90\x8D\xE5\x89\x8D";
    // Built from char8_t, so the bytes are taken as UTF-8 and not in the encoding of the locale.
    const std::filesystem::path folderPath(std::u8string(folder.begin(), folder.end()));

    IconNameMapper::init(files.write(folderPath / "map.json", R"({"a": "b"})"));
    EXPECT_EQ(IconNameMapper::get().getResourceName("a"), "b");

    AssertRecorder recorder;
    // A lone brace is cut-off JSON, so the report has to carry the path, and its bytes can be
    // compared with those of the folder name.
    IconNameMapper::init(files.write(folderPath / "broken.json", "{"));
    const auto reports = afterAlreadyInitialized(recorder.records());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].message, StartsWith(files.directory().string() + "/" + folder
                                               + "/broken.json\n[json.exception."));
}

} // namespace
