// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapModel.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using tarn::gallery::NameMapModel;

namespace {

// Checks how a table model of name map entries sorts, filters and answers its roles. Entries go in
// once through setEntries(), in the map's order; sort(), setHostNameFilter() and setMissingOnly()
// then decide which rows show and in what order. This helper reads one column from top to bottom
// through index() and data(), so a comparison covers both the order and the number of rows. The
// tables of cases reuse one model, so each case starts from the state that the case before it
// left.
QStringList column(const NameMapModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.append(model.index(row, column).data().toString());
    }
    return texts;
}

class NameMapModelTest : public testing::Test {
protected:
    // An entry holds the host name, the resource name, whether that resolves, and a suggestion.
    // Beta and "Gamma lock" do not resolve, and only the latter has a suggestion. In byte order
    // "alphabet" comes last, after all the capitals, so a sort that ignores letter case gives a
    // visibly different order.
    NameMapModelTest()
    {
        // In the map's order, which is the host names' bytes.
        model.setEntries({
            {"Alpha", "/misc/Lock_16x16.svg", true, {}},
            {"Beta", "/b/Gone.svg", false, {}},
            {"Gamma lock", "/misc/lock_16x16.svg", false, "/misc/Lock_16x16.svg"},
            {"alphabet", "/misc/Lock_16x16.svg", true, {}},
        });
    }

    NameMapModel model;
};

} // namespace

TEST_F(NameMapModelTest, SortsByAnyColumnInAnyLetterCaseKeepingTheMapsOrderForEqualTexts)
{
    // Descending is not ascending turned round. Three resource names are equal once case is
    // ignored, and Alpha, "Gamma lock", alphabet keep that order both ways; only Beta moves from
    // the front to the end. Column -1 gives the host names ascending, even though descending is
    // asked for.
    const struct {
        const char* name;
        int column;
        Qt::SortOrder order;
        QStringList hostNames;
    } rows[] = {
        {"host names",
         NameMapModel::HostNameColumn,
         Qt::AscendingOrder,
         {"Alpha", "alphabet", "Beta", "Gamma lock"}},
        {"host names, descending",
         NameMapModel::HostNameColumn,
         Qt::DescendingOrder,
         {"Gamma lock", "Beta", "alphabet", "Alpha"}},
        {"resource names",
         NameMapModel::ResourceNameColumn,
         Qt::AscendingOrder,
         {"Beta", "Alpha", "Gamma lock", "alphabet"}},
        {"resource names, descending",
         NameMapModel::ResourceNameColumn,
         Qt::DescendingOrder,
         {"Alpha", "Gamma lock", "alphabet", "Beta"}},
        {"suggestions",
         NameMapModel::SuggestionColumn,
         Qt::DescendingOrder,
         {"Gamma lock", "Alpha", "Beta", "alphabet"}},
        {"no column", -1, Qt::DescendingOrder, {"Alpha", "alphabet", "Beta", "Gamma lock"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The earlier sorts must leave no trace: equal texts go back to the map's order, not to
        // the order that the previous row produced.
        model.sort(row.column, row.order);
        EXPECT_EQ(column(model, NameMapModel::HostNameColumn), row.hostNames);
    }
}

// Letter case folds away, accents do not: an accented letter sorts after every plain one, and
// texts equal once folded keep the map's order, whichever way a column is sorted.
TEST(NameMapModelOrder, SortsEachColumnByFoldedTextsWithEqualTextsInTheMapsOrder)
{
    NameMapModel model;
    // This list is not in byte order, so it shows that equal texts follow the order in which the
    // entries were given.
    model.setEntries({
        {"ÉTAGE", "/a/Zone.svg", false, "/a/Éclair.svg"},
        {"etage", "/a/zone.svg", false, "/a/eclair.svg"},
        {"Étage", "/a/ZONE.svg", false, {}},
        {"Straße", "/a/Öl.svg", false, "/a/éclair.svg"},
        {"STRASSE", "/a/ol.svg", true, {}},
        {"zeta", "/a/Ol.svg", false, "/a/ÉCLAIR.svg"},
        {"Zeta", "/a/öl.svg", true, {}},
    });
    // Each column has texts that differ only in case, such as Zone, zone and ZONE, which form one
    // group, and an accented form that sorts after z. "Straße" comes after "STRASSE" because ß is
    // not folded to ss and is greater than s. Empty suggestions are equal to each other and come
    // first when ascending.
    const struct {
        const char* name;
        int column;
        Qt::SortOrder order;
        QStringList hostNames;
    } rows[] = {
        {"host names",
         NameMapModel::HostNameColumn,
         Qt::AscendingOrder,
         {"etage", "STRASSE", "Straße", "zeta", "Zeta", "ÉTAGE", "Étage"}},
        {"host names, descending",
         NameMapModel::HostNameColumn,
         Qt::DescendingOrder,
         {"ÉTAGE", "Étage", "zeta", "Zeta", "Straße", "STRASSE", "etage"}},
        {"resource names",
         NameMapModel::ResourceNameColumn,
         Qt::AscendingOrder,
         {"STRASSE", "zeta", "ÉTAGE", "etage", "Étage", "Straße", "Zeta"}},
        {"resource names, descending",
         NameMapModel::ResourceNameColumn,
         Qt::DescendingOrder,
         {"Straße", "Zeta", "ÉTAGE", "etage", "Étage", "STRASSE", "zeta"}},
        {"suggestions",
         NameMapModel::SuggestionColumn,
         Qt::AscendingOrder,
         {"Étage", "STRASSE", "Zeta", "etage", "ÉTAGE", "Straße", "zeta"}},
        {"suggestions, descending",
         NameMapModel::SuggestionColumn,
         Qt::DescendingOrder,
         {"ÉTAGE", "Straße", "zeta", "etage", "Étage", "STRASSE", "Zeta"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        model.sort(row.column, row.order);
        EXPECT_EQ(column(model, NameMapModel::HostNameColumn), row.hostNames);
    }
}

TEST_F(NameMapModelTest, FilterWidensAgainWhenTextIsTakenBack)
{
    // The steps build on each other and their order matters. After "alphab" has left one row, "a"
    // must show all four again, so the filter has to look at every entry and not only at the rows
    // still shown. With "lock" and missing only, an entry must meet both conditions, which leaves
    // out Beta.
    const struct {
        const char* name;
        QString filter;
        bool missingOnly;
        QStringList hostNames;
    } steps[] = {
        {"typed", "ALPHA", false, {"Alpha", "alphabet"}},
        {"typed on", "alphab", false, {"alphabet"}},
        {"taken back", "a", false, {"Alpha", "alphabet", "Beta", "Gamma lock"}},
        {"missing only", "lock", true, {"Gamma lock"}},
        {"filter cleared under missing only", "", true, {"Beta", "Gamma lock"}},
        {"all again", "", false, {"Alpha", "alphabet", "Beta", "Gamma lock"}},
    };
    // Sorted once, before the steps: each later change of the filter must keep this order, as
    // alphabet is expected before Beta.
    model.sort(NameMapModel::HostNameColumn, Qt::AscendingOrder);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        model.setHostNameFilter(step.filter);
        model.setMissingOnly(step.missingOnly);
        EXPECT_EQ(column(model, NameMapModel::HostNameColumn), step.hostNames);
    }
}

TEST_F(NameMapModelTest, AnEntryThatDoesNotResolveChoosesAndCopiesItsSuggestion)
{
    // Puts the rows in a known order for the numbers below: 0 is Alpha, 1 alphabet, 2 Beta and 3
    // "Gamma lock".
    model.sort(NameMapModel::HostNameColumn, Qt::AscendingOrder);
    const auto at = [&](int row, int role) { return model.index(row, 0).data(role).toString(); };
    EXPECT_EQ(at(3, NameMapModel::IconNameRole), "/misc/Lock_16x16.svg");
    // The corrected entry keeps the host name and takes the suggestion in place of the resource
    // name, which here differs only in the case of one letter.
    EXPECT_EQ(at(3, NameMapModel::CorrectedEntryRole), R"("Gamma lock": "/misc/Lock_16x16.svg")");
    EXPECT_EQ(at(2, NameMapModel::IconNameRole), "");
    // Without a suggestion there is no icon to choose, and the entry is copied with the resource
    // name it already had.
    EXPECT_EQ(at(2, NameMapModel::CorrectedEntryRole), R"("Beta": "/b/Gone.svg")");
    // The whole texts, which the view may cut in the middle.
    EXPECT_EQ(model.index(0, NameMapModel::ResourceNameColumn).data(Qt::ToolTipRole).toString(),
              "/misc/Lock_16x16.svg");
    EXPECT_EQ(model.index(3, NameMapModel::SuggestionColumn).data(Qt::ToolTipRole).toString(),
              "/misc/Lock_16x16.svg");
}
