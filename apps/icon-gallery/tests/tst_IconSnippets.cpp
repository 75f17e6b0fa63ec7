// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconSnippets.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using tarn::gallery::IconSnippets;

// Checks the texts made from an icon name for use elsewhere: a host name, one member of a JSON
// name map and a line of C++ code. The functions take strings and return a string, so the tests
// need no fixture and no icons.
TEST(IconSnippets, HostNameIsTheFileNameWithoutSuffixOrDesignSize)
{
    // Only a size at the very end goes, together with the underscores before it: "Grid_x_x__20x20"
    // becomes "Grid_x_x". The suffix starts at the last dot, so "archive.tar.svg" keeps ".tar".
    const struct {
        const char* name;
        QString iconName;
        QString hostName;
    } rows[] = {
        {"design size dropped", "/misc/Lock_16x16.svg", "Lock"},
        {"bitmap without a size", "/misc/star.png", "star"},
        {"only the last size goes", "/misc/WispSignedInStatusBar_Win_120x16.svg",
         "WispSignedInStatusBar_Win"},
        {"a size inside the name stays", "/mappedFromDrc/Object grid 10x10m_20x20.svg",
         "Object grid 10x10m"},
        {"doubled underscore before the size", "/mappedFromDrc/Grid_x_x__20x20.svg", "Grid_x_x"},
        {"a name that is only a size keeps it", "/misc/16x16.svg", "16x16"},
        {"dots before the suffix stay", "/file-types/archive.tar.svg", "archive.tar"},
        {"resource path", ":/misc/star.png", "star"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IconSnippets::hostName(row.iconName), row.hostName);
    }
}

TEST(IconSnippets, MapEntryIsOneJsonMemberThatReadsBackAsItsNames)
{
    // Names such as "50%2off" and "%1" would be changed if the entry were put together with one
    // QString::arg() after another.
    const struct {
        const char* name;
        QString hostName;
        QString resourceName;
    } rows[] = {
        {"plain", "Lock", "/misc/Lock_16x16.svg"},
        {"quote and backslash", R"(Say "hi"\now)", "/misc/star.png"},
        {"percent and digits", "50%2off", "/misc/%1.svg"},
        {"beyond ASCII and a control character", "Schlo\u00df\t", "/misc/\u00e4.svg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString entry = IconSnippets::nameMapEntry(row.hostName, row.resourceName);
        EXPECT_FALSE(entry.contains('\n'));
        // The entry comes without braces, so they are added to make a JSON object; parse() throws
        // on invalid text, which fails the test. Comparing the whole map also shows that there is
        // exactly one member. In the second row the backslash before "now" must come back as a
        // backslash, not as part of a line break.
        const auto map = nlohmann::json::parse("{" + entry.toStdString() + "}")
                             .get<std::map<std::string, std::string>>();
        EXPECT_EQ(map, (std::map<std::string, std::string>{
                           {row.hostName.toStdString(), row.resourceName.toStdString()}}));
    }
    // Fixes the exact spelling, such as the space after the colon, which reading back as JSON
    // would not notice.
    EXPECT_EQ(IconSnippets::nameMapEntry("Lock", "/misc/Lock_16x16.svg"),
              R"("Lock": "/misc/Lock_16x16.svg")");
}

TEST(IconSnippets, CodeLineGetsTheIconFromTheService)
{
    EXPECT_EQ(IconSnippets::codeLine("/misc/Lock_16x16.svg"),
              R"(tarn::platform::qt::IconResources::instance().getQIcon("/misc/Lock_16x16.svg"))");
    // The literal stays one string whatever the name holds.
    EXPECT_EQ(IconSnippets::codeLine(R"(/a"b\c)"),
              R"(tarn::platform::qt::IconResources::instance().getQIcon("/a\"b\\c"))");
}
