#include "AssertRecorder.h"

#include "Base/Assert/Assert.h"

#include <gtest/gtest.h>

using tarn::assert::Assert;
using tarn::assert::AssertInfo;
using tarn::test::AssertRecorder;

TEST(Assert, IsEnabledByDefault)
{
    EXPECT_TRUE(Assert::isEnabled());
}

TEST(Assert, CheckReportsItsOwnPlace)
{
    AssertRecorder recorder;
    const int line = __LINE__ + 1;
    TARN_CHECK(true, "tarn::test::function", "broken");

    ASSERT_EQ(recorder.records().size(), 1u);
    const auto& record = recorder.records().front();
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(record.message, "broken");
    EXPECT_EQ(record.function, "tarn::test::function");
    EXPECT_EQ(record.file, "tests/Assert/tst_Assert.cpp");
    EXPECT_EQ(record.line, line);
}

TEST(Assert, HeldExpectationReportsNothing)
{
    AssertRecorder recorder;
    TARN_CHECK(false, "f", "m");
    EXPECT_TRUE(recorder.records().empty());
}

TEST(Assert, DisabledCheckDoesNotEvaluateItsCondition)
{
    AssertRecorder recorder(false);
    int evaluations = 0;
    TARN_CHECK((++evaluations, true), "f", "m");
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(recorder.records().empty());
}

TEST(Assert, SetHandlerReturnsThePreviousOne)
{
    int first = 0;
    int second = 0;
    const auto original = Assert::setHandler([&](const AssertInfo&) { ++first; });
    auto previous = Assert::setHandler([&](const AssertInfo&) { ++second; });
    Assert::addAssert({});
    previous({});
    Assert::setHandler(original);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(Assert, EmptyHandlerRestoresThePrintingDefault)
{
    const auto original = Assert::setHandler([](const AssertInfo&) {});
    Assert::setHandler({});
    testing::internal::CaptureStderr();
    Assert::addAssert({0, "message text", "ns::function", "dir/file.cpp", 42});
    const std::string printed = testing::internal::GetCapturedStderr();
    Assert::setHandler(original);
    EXPECT_EQ(printed, "dir/file.cpp:42: ns::function: message text\n");
}
