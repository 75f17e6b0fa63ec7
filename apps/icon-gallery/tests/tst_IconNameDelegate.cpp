// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconNameDelegate.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using tarn::gallery::IconNameDelegate;

// Checks where withLineBreaks() puts zero-width spaces (U+200B) into a name, by turning each into
// a visible '|'.
TEST(IconNameDelegate, BreaksNamesWhereTheirWordsMeet)
{
    // A break follows a slash, dot, underscore or hyphen but comes before an opening parenthesis.
    // No input holds a '|' of its own, so each one in a result marks an inserted break.
    const struct {
        const char* name;
        QString text;
        QString shown; // '|' where a line may break
    } rows[] = {
        {"camel case, dot and underscore", "IfcValveTypeEnum.CHECK_16X16.svg",
         "Ifc|Valve|Type|Enum.|CHECK_|16X16.|svg"},
        {"directory, hyphen and parenthesis", "misc/Grid(x)-1.svg", "misc/|Grid(x)|-|1.|svg"},
        {"capitals in a row stay together", "IFCFile.svg", "IFCFile.|svg"},
        {"nothing after the last character", "a_", "a_"},
        {"spaces break already", "Hatch area", "Hatch area"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IconNameDelegate::withLineBreaks(row.text).replace(QChar(0x200B), '|'),
                  row.shown);
    }
}
