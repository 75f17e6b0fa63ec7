// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "SourceFile.h"

#include "Base/Assert/Assert.h"
#include "Base/Assert/ScopedHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using tarn::assert::Assert;
using tarn::assert::AssertInfo;
using tarn::assert::ScopedHandler;
using tarn::test::AssertRecorder;
using tarn::test::NamesSourceFile;

// Tests what a broken expectation reports, how the switch silences it, and how handlers are
// replaced and put back. Handler and switch are set through static functions, so a change would
// carry over into the next test; tests that call setHandler themselves therefore keep the original
// and hand it back before they end. The first test relies on this too, as it expects the switch to
// be on.
TEST(Assert, IsEnabledByDefault)
{
    EXPECT_TRUE(Assert::isEnabled());
}

TEST(Assert, ReportIfReportsItsOwnPlace)
{
    AssertRecorder recorder;
    // The macro has to stay on the very next line, because __LINE__ + 1 is the line number the
    // record must show.
    const int line = __LINE__ + 1;
    TARN_REPORT_IF(true, "tarn::test::function", "broken");

    // ASSERT rather than EXPECT: it leaves the test at once, since front() on an empty list is
    // undefined.
    ASSERT_EQ(recorder.records().size(), 1u);
    const auto& record = recorder.records().front();
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(record.message, "broken");
    EXPECT_EQ(record.function, "tarn::test::function");
    EXPECT_THAT(record.file, NamesSourceFile("tests/Assert/tst_Assert.cpp"));
    EXPECT_EQ(record.line, line);
}

// The report tests accept whatever prefix a build's path mapping leaves, and nothing else.
TEST(Assert, ReportedFileIsMatchedBelowAnyBuildPrefix)
{
    struct Row {
        const char* name;
        const char* file;
        bool names;
    };
    // To match, the wanted path must end the given one and start at its beginning or after a
    // slash. "/src/MySource/Base/Assert/Assert.cpp" ends in the right text, but a 'y' stands
    // before it.
    const Row rows[] = {
        {"as mapped to the source root", "Source/Base/Assert/Assert.cpp", true},
        {"mapped to dot", "./Source/Base/Assert/Assert.cpp", true},
        {"absolute", "/home/dev/tarn/Source/Base/Assert/Assert.cpp", true},
        {"mapped build path", "/usr/src/tarn-1.0.0/Source/Base/Assert/Assert.cpp", true},
        {"another file", "./Source/Base/Assert/ScopedHandler.cpp", false},
        {"another directory", "./Source/Base/Id/Assert.cpp", false},
        {"only the file name", "Assert.cpp", false},
        {"longer directory name", "/src/MySource/Base/Assert/Assert.cpp", false},
        {"longer file name", "Source/Base/Assert/MyAssert.cpp", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tarn::test::namesSourceFile(row.file, "Source/Base/Assert/Assert.cpp"),
                  row.names);
    }
}

TEST(Assert, HeldExpectationReportsNothing)
{
    AssertRecorder recorder;
    TARN_REPORT_IF(false, "f", "m");
    EXPECT_TRUE(recorder.records().empty());
}

TEST(Assert, DisabledCheckDoesNotEvaluateItsCondition)
{
    AssertRecorder recorder(false);
    int evaluations = 0;
    // The inner parentheses make the comma expression a single macro argument. Its value is true,
    // so evaluating it would both raise the count and give a report.
    TARN_REPORT_IF((++evaluations, true), "f", "m");
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(recorder.records().empty());
}

TEST(Assert, PlainReportRespectsTheSwitch)
{
    int messagesBuilt = 0;
    // Counts how often the message is built, which shows whether the macro evaluates its argument:
    // not at all while switched off, once while switched on.
    const auto message = [&] {
        ++messagesBuilt;
        return std::string("built");
    };
    {
        AssertRecorder recorder(false);
        TARN_REPORT("f", message());
        EXPECT_TRUE(recorder.records().empty());
    }
    EXPECT_EQ(messagesBuilt, 0);

    AssertRecorder recorder;
    TARN_REPORT("f", message());
    ASSERT_EQ(recorder.records().size(), 1u);
    EXPECT_EQ(recorder.records().front().message, "built");
    EXPECT_EQ(messagesBuilt, 1);
}

TEST(Assert, ScopedHandlerRestoresHandlerAndSwitch)
{
    int outer = 0;
    int inner = 0;
    const auto original = Assert::setHandler([&](const AssertInfo&) { ++outer; });
    Assert::setEnabled(true);
    {
        ScopedHandler scope([&](const AssertInfo&) { ++inner; }, false);
        EXPECT_FALSE(Assert::isEnabled());
        // Called directly, addAssert reaches the inner handler although the switch is off, which
        // gives `inner` its 1.
        Assert::addAssert({});
        // previous() is the handler the scope replaced, so this raises `outer` to 1; the addAssert
        // after the block, with that handler back in place, makes it 2.
        scope.previous()({});
    }
    EXPECT_TRUE(Assert::isEnabled());
    Assert::addAssert({});
    Assert::setHandler(original);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 2);
}

TEST(Assert, SetHandlerReturnsThePreviousOne)
{
    int first = 0;
    int second = 0;
    const auto original = Assert::setHandler([&](const AssertInfo&) { ++first; });
    // `previous` must be a working copy of the first handler: addAssert then counts only in
    // `second`, and the direct call only in `first`.
    auto previous = Assert::setHandler([&](const AssertInfo&) { ++second; });
    Assert::addAssert({});
    previous({});
    // The handlers capture local counters by reference, so none may stay installed once the test
    // returns.
    Assert::setHandler(original);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Assert, EmptyHandlerRestoresThePrintingDefault)
{
    // A handler that does nothing goes in first, so the empty one has something other than the
    // default to replace.
    const auto original = Assert::setHandler([](const AssertInfo&) {});
    Assert::setHandler({});
    testing::internal::CaptureStderr();
    Assert::addAssert({0, "message text", "ns::function", "dir/file.cpp", 42});
    const std::string printed = testing::internal::GetCapturedStderr();
    Assert::setHandler(original);
    // File and line come first and the message last, unlike the order in which the fields are
    // given; the leading 0 is not printed.
    EXPECT_EQ(printed, "dir/file.cpp:42: ns::function: message text\n");
}
