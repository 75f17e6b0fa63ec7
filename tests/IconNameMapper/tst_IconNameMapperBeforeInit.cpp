// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "MapFiles.h"
#include "SourceFile.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using tarn::platform::qt::IconNameMapper;
using tarn::test::AssertRecorder;
using tarn::test::MapFiles;
using tarn::test::NamesSourceFile;

// The only test of its executable: nothing else in the process may have called init.
TEST(IconNameMapperBeforeInit, GetReportsAndHandsOutAnEmptyMapperThatInitLeavesAlone)
{
    // Both queries are read ahead of the first get, so they show the state of a process where
    // neither get nor init has run.
    EXPECT_EQ(IconNameMapper::outcome(), IconNameMapper::Outcome::notInitialized);
    EXPECT_TRUE(IconNameMapper::path().empty());
    // Has to exist before the get below to catch its report, and lives to the end of the test so
    // that the later count also covers init and the second mapper.
    AssertRecorder recorder;
    IconNameMapper& early = IconNameMapper::get();

    // Fatal on a mismatch, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(recorder.records().size(), 1u);
    const auto& report = recorder.records().front();
    EXPECT_EQ(report.kind, 0);
    EXPECT_EQ(report.message,
              "tarn::platform::qt::IconNameMapper hasn't been initialized. Call init.");
    EXPECT_EQ(report.function, "tarn::platform::qt::IconNameMapper::get");
    EXPECT_THAT(report.file,
                NamesSourceFile("Source/Platform/Qt/IconResources/IconNameMapper.cpp"));
    EXPECT_TRUE(early.nameMap().empty());
    EXPECT_EQ(early.getResourceName("Lock"), "");
    {
        const AssertRecorder silent(false);
        // Compares addresses: repeated early calls must share one empty mapper. Nothing from this
        // call may reach the outer recorder, whose count must still be one at the end.
        EXPECT_EQ(&IconNameMapper::get(), &early);
    }

    EXPECT_EQ(IconNameMapper::outcome(), IconNameMapper::Outcome::notInitialized)
        << "an early get counts as an init";
    const MapFiles files;
    const auto path = files.write("map.json", R"({"Lock": "/misc/Lock_16x16.svg"})");
    IconNameMapper::init(path);
    IconNameMapper& mapper = IconNameMapper::get();
    EXPECT_EQ(IconNameMapper::outcome(), IconNameMapper::Outcome::loaded);
    EXPECT_EQ(IconNameMapper::path(), path);

    EXPECT_EQ(recorder.records().size(), 1u) << "init or get reported after the early get";
    // References taken before init stay on the empty mapper, so a caller must call get again to
    // see the loaded names.
    EXPECT_NE(&mapper, &early);
    EXPECT_EQ(mapper.getResourceName("Lock"), "/misc/Lock_16x16.svg");
    EXPECT_TRUE(early.nameMap().empty());
}
