// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "PathSuggester.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using tarn::gallery::IconCollection;
using tarn::gallery::PathSuggester;

namespace {

// Feeds tables of resource names to PathSuggester and compares its one answer for each, an empty
// string where it should offer none. Two tests take the icons from the resources, so their rows
// hold only while those icons exist in those sizes; the third takes five made-up paths to set up
// near ties. Together the rows fix the rule that an answer needs one icon nearer than the rest,
// and that a name already right gets none.
struct SuggestionRow {
    const char* name;
    QString resourceName;
    QString suggestion; // empty: none
};

// One suggester, built by the caller, answers the whole table, so a row's result must not depend
// on the rows before it.
void expectSuggestions(const PathSuggester& suggester, const std::vector<SuggestionRow>& rows)
{
    for (const SuggestionRow& row : rows) {
        // The rows share one EXPECT line, so a failure can be told apart by this name alone.
        // EXPECT carries on, and one run reports each wrong row.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(suggester.suggest(row.resourceName), row.suggestion);
    }
}

} // namespace

// One slip is a letter lost, added or changed, or two neighbours swapped. Lock_16x19 is one change
// from Lock_16x16 and gets it; Lick_16x19 is two changes away and gets nothing. Letter case is not
// counted as a slip, so LOCK_16X16.SV is still one slip from its icon.
TEST(PathSuggester, SuggestsTheIconOfTheCollectionThatWasMeant)
{
    // Extra leading colons shrink to one in the answer, while a name without a colon gets a path
    // without one.
    expectSuggestions(
        PathSuggester(IconCollection::fromResources().iconNames()),
        {
            {"file name in another letter case", "/misc/lock_16x16.svg", "/misc/Lock_16x16.svg"},
            {"whole path in capitals", "/MISC/LOCK_16X16.SVG", "/misc/Lock_16x16.svg"},
            {"letter case inside parentheses", "/mappedFromDrc/DistributionBoard(Placed)_20x20.svg",
             "/mappedFromDrc/DistributionBoard(placed)_20x20.svg"},
            {"two leading colons", "::/misc/Lock_16x16.svg", ":/misc/Lock_16x16.svg"},
            {"three colons and letter case", ":::/misc/lock_16x16.svg", ":/misc/Lock_16x16.svg"},
            {"one colon kept with a slip", ":/misc/Lock_16x16.sv", ":/misc/Lock_16x16.svg"},
            {"letter lost", "/misc/Lck_16x16.svg", "/misc/Lock_16x16.svg"},
            {"letter added", "/misc/Locks_20x20.svg", "/misc/Lock_20x20.svg"},
            {"letter changed", "/misc/Lock_16x19.svg", "/misc/Lock_16x16.svg"},
            {"neighbours swapped", "/misc/Lcok_16x16.svg", "/misc/Lock_16x16.svg"},
            {"no leading slash", "misc/Lock_16x16.svg", "/misc/Lock_16x16.svg"},
            {"space before the size left out", "/mappedFromDrc/HotWaterSubString_20x20.svg",
             "/mappedFromDrc/HotWaterSubString _20x20.svg"},
            {"slip and letter case together", "/misc/LOCK_16X16.SV", "/misc/Lock_16x16.svg"},
            {"a directory", "/misc", {}},
            {"a directory with its slash", "/misc/", {}},
            {"a directory in another letter case", "/MappedFromDRC", {}},
            {"the root", "/", {}},
            {"colons alone", "::", {}},
            {"empty", "", {}},
            {"far miss", "/misc/Gone_16x16.svg", {}},
            {"two letters changed apart", "/misc/Lick_16x19.svg", {}},
            {"file name of two directories under a third", "/Search/Lock_16x16.svg", {}},
            {"Qt's own resource", "/qt-project.org/styles/commonstyle/images/up-16.png", {}},
            {"an icon of the collection", "/misc/Lock_16x16.svg", {}},
            {"an icon with its one colon", ":/misc/Lock_16x16.svg", {}},
        });
}

// Here the directory, size or extension may be wrong altogether, and an answer depends on how many
// icons are left. Save.svg fits one size and gives Save_20x20.svg; Lock.svg fits both 16x16 and
// 20x20 and gives nothing.
TEST(PathSuggester, SuggestsTheSameIconUnderAnotherDirectorySizeOrExtension)
{
    // The answer keeps the kind of name asked for: a leading colon or qrc: gives a path with a
    // colon, and backslashes come back as slashes.
    expectSuggestions(
        PathSuggester(IconCollection::fromResources().iconNames()),
        {
            {"wrong directory, one icon of that name", "/mappedFromDrc/Lock_20x20.svg",
             "/misc/Lock_20x20.svg"},
            {"wrong directory, with its colon", ":/IFC/Save_20x20.svg",
             ":/mappedFromDrc/Save_20x20.svg"},
            {"wrong directory, two icons of that name", "/Search/Lock_16x16.svg", {}},
            {"missing size, one size", "/mappedFromDrc/Save.svg", "/mappedFromDrc/Save_20x20.svg"},
            {"missing size, two sizes", "/misc/Lock.svg", {}},
            {"wrong size, one size", "/mappedFromDrc/Open_16x16.svg",
             "/mappedFromDrc/Open_20x20.svg"},
            {"wrong size, two sizes", "/misc/Lock_24x24.svg", {}},
            {"png for svg", "/misc/Lock_16x16.png", "/misc/Lock_16x16.svg"},
            {"svg for png", "/misc/star.svg", "/misc/star.png"},
            {"backslashes", "\\misc\\Lock_16x16.svg", "/misc/Lock_16x16.svg"},
            {"backslashes and a colon", ":\\misc\\Lock_20x20.svg", ":/misc/Lock_20x20.svg"},
            {"qrc address", "qrc:/misc/Lock_16x16.svg", ":/misc/Lock_16x16.svg"},
            {"qrc address with a slip", "qrc:/misc/Lock_16x16.sv", ":/misc/Lock_16x16.svg"},
            {"bare file name, one icon", "Open_20x20.svg", "/mappedFromDrc/Open_20x20.svg"},
            {"bare file name, two icons", "Lock_16x16.svg", {}},
            {"bare name without size or extension", "Save", "/mappedFromDrc/Save_20x20.svg"},
            {"size and directory both wrong", "/misc/Save_16x16.svg",
             "/mappedFromDrc/Save_20x20.svg"},
            {"a directory alone", "/IFC/", {}},
            {"nothing like an icon", "/misc/Nothing_16x16.png", {}},
        });
}

// Pdf.svg differs in case from PDF.svg by two letters and from pdf.svg by one, so pdf.svg is
// nearer; for PDf.svg it is the reverse. Pump_36x16 is one digit from both Pump icons, so neither
// is offered.
TEST(PathSuggester, ChoosesOnlyWhereOneIconIsNearest)
{
    expectSuggestions(
        PathSuggester({"/a/PDF.svg", "/a/pdf.svg", "/a/Pump_16x16.svg", "/a/Pump_26x16.svg",
                       "/a/Valve_20x20.svg"}),
        {
            {"letter case of two icons: the nearer spelling", "/a/Pdf.svg", "/a/pdf.svg"},
            {"letter case of two icons: the other", "/a/PDf.svg", "/a/PDF.svg"},
            {"one slip from two icons", "/a/Pump_36x16.svg", {}},
            {"one slip from one icon", "/a/Valve_20x2.svg", "/a/Valve_20x20.svg"},
            {"letter case beats a slip", "/a/pump_16x16.svg", "/a/Pump_16x16.svg"},
        });
}
