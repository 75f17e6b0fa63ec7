// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "IconFilterModel.h"
#include "IconListModel.h"
#include "IconSearch.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

using tarn::gallery::IconCollection;
using tarn::gallery::IconSearch;

namespace {

struct QueryRow {
    const char* name;
    QString query;
    QStringList mustFind;    // as good matches
    QStringList mustNotFind; // as good matches; they may come after them
};

class IconSearchTest : public testing::Test {
protected:
    QStringList goodMatches(const QString& query) const
    {
        QStringList names;
        const auto found = search.find(query);
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            if (it.value().isGood()) {
                names.append(it.key());
            }
        }
        return names;
    }

    const IconCollection collection = IconCollection::fromResources();
    const IconSearch search = IconSearch::fromResources(collection.iconNames());
};

} // namespace

TEST_F(IconSearchTest, FindsWhatEachQueryMeans)
{
    const QueryRow rows[] = {
        {"directory with its slash",
         "misc/",
         {"/misc/Lock_16x16.svg", "/misc/star.png"},
         {"/mappedFromDrc/Lock_16x16.svg"}},
        {"whole path", "/misc/Lock_16x16.svg", {"/misc/Lock_16x16.svg"}, {"/misc/Lock_20x20.svg"}},
        {"a word, not a word inside another",
         "lock",
         {"/misc/Lock_16x16.svg", "/misc/Lock_20x20.svg", "/mappedFromDrc/Lock_16x16.svg"},
         {"/mappedFromDrc/RotateClockwise_20x20.svg", "/mappedFromDrc/PurgeTitleBlock_20x20.svg",
          "/mappedFromDrc/RotateCounterClockwise_20x20.svg"}},
        {"everyday word for delete and remove",
         "trash",
         {"/misc/Delete_20x20.svg", "/mappedFromDrc/Delete_16x16.svg",
          "/mappedFromDrc/Delete_20x20.svg", "/mappedFromDrc/DeleteHelpGeometryLine_20x20.svg",
          "/mappedFromDrc/DeleteLast_20x20.svg", "/mappedFromDrc/DeleteNode_20x20.svg",
          "/mappedFromDrc/DeleteOutsideWindow_20x20.svg", "/mappedFromDrc/DeleteSegment_20x20.svg",
          "/mappedFromDrc/HelpGeometryDeleteAll_20x20.svg", "/misc/DeleteDatabase_20x20.svg",
          "/mappedFromDrc/RemoveDistributionPoint_20x20.svg",
          "/mappedFromDrc/RemovePageBreak_20x20.svg"},
         {"/mappedFromDrc/Save_20x20.svg"}},
        {"camel-case word", "block", {"/mappedFromDrc/PurgeTitleBlock_20x20.svg"}, {}},
        {"words run together across camel case",
         "titleblock",
         {"/mappedFromDrc/PurgeTitleBlock_20x20.svg"},
         {}},
        {"capitals before a word", "browser", {"/mappedFromDrc/IFCFileBrowser_20x20.svg"}, {}},
        {"word between underscores",
         "ortho",
         {"/mappedFromDrc/Increase_Ortho_Angle_20x20.svg"},
         {}},
        {"word after a space", "blue", {"/mappedFromDrc/Hatch area blue_20x20.svg"}, {}},
        {"digits apart from letters",
         "90",
         {"/mappedFromDrc/Rotate90_20x20.svg", "/mappedFromDrc/Spin90_20x20.svg"},
         {}},
        {"type part of an IFC name",
         "diffuser",
         {"/IFC/IfcAirTerminalTypeEnum.DIFFUSER_20x20.svg"},
         {}},
        {"start of a word", "diffus", {"/IFC/IfcAirTerminalTypeEnum.DIFFUSER_16x16.svg"}, {}},
        {"synonym group", "duplicate", {"/mappedFromDrc/Copy_20x20.svg"}, {}},
        {"pictogram", "helpline", {"/mappedFromDrc/DeleteHelpGeometryLine_20x20.svg"}, {}},
        {"badge", "cross", {"/mappedFromDrc/PurgeTitleBlock_20x20.svg"}, {}},
        {"every word must be found",
         "lock 16",
         {"/misc/Lock_16x16.svg", "/mappedFromDrc/Lock_16x16.svg"},
         {"/misc/Lock_20x20.svg"}},
        {"letter case ignored", "LoCk", {"/misc/Lock_16x16.svg"}, {}},
        {"characters that mean something to a pattern",
         "(asxref)",
         {"/mappedFromDrc/PDF(asXref)_20x20.svg"},
         {"/mappedFromDrc/PDF_20x20.svg"}},
    };
    for (const QueryRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList found = goodMatches(row.query);
        for (const QString& name : row.mustFind) {
            EXPECT_TRUE(found.contains(name)) << name.toStdString();
        }
        for (const QString& name : row.mustNotFind) {
            EXPECT_FALSE(found.contains(name)) << name.toStdString();
        }
    }
}

TEST_F(IconSearchTest, RanksWordsBeforeWordStartsAliasesAndInnerMatches)
{
    const auto found = search.find("lamp");
    const char* const bestFirst[] = {
        "/IFC/IfcLamp_16x16.svg",                // a word of the name
        "/mappedFromDrc/Lamps_20x20.svg",        // the start of one
        "/IFC/IfcAlarmTypeEnum.LIGHT_20x20.svg", // what the drawing shows
        "/mappedFromDrc/GroundClamps_20x20.svg", // inside a word
    };
    for (const char* name : bestFirst) {
        ASSERT_TRUE(found.contains(name)) << name;
    }
    for (std::size_t i = 1; i < std::size(bestFirst); ++i) {
        SCOPED_TRACE(bestFirst[i]);
        EXPECT_TRUE(found.value(bestFirst[i - 1]) < found.value(bestFirst[i]));
    }
    EXPECT_TRUE(found.value("/mappedFromDrc/Lamps_20x20.svg").isGood());
    EXPECT_FALSE(found.value("/mappedFromDrc/GroundClamps_20x20.svg").isGood());
}

TEST_F(IconSearchTest, EmptyQueryFindsEveryIconAndNonsenseNone)
{
    EXPECT_EQ(search.find({}).size(), collection.iconCount());
    EXPECT_EQ(search.find("   ").size(), collection.iconCount());
    EXPECT_TRUE(search.find("qqqzzz").isEmpty());
    EXPECT_TRUE(search.find("lock qqqzzz").isEmpty());
}

TEST_F(IconSearchTest, FilterModelShowsTheBestMatchesFirstAndTheRestInListOrder)
{
    tarn::gallery::IconListModel icons;
    icons.setIconNames({"/mappedFromDrc/RotateClockwise_20x20.svg", "/misc/Lock_20x20.svg",
                        "/mappedFromDrc/PurgeTitleBlock_20x20.svg", "/misc/Lock_16x16.svg",
                        "/misc/star.png"});
    tarn::gallery::IconFilterModel filtered(search);
    filtered.setSourceModel(&icons);
    const auto shown = [&] {
        QStringList names;
        for (int row = 0; row < filtered.rowCount(); ++row) {
            names.append(
                filtered.index(row, 0).data(tarn::gallery::IconListModel::IconNameRole).toString());
        }
        return names;
    };
    EXPECT_EQ(shown(),
              (QStringList{"/mappedFromDrc/RotateClockwise_20x20.svg", "/misc/Lock_20x20.svg",
                           "/mappedFromDrc/PurgeTitleBlock_20x20.svg", "/misc/Lock_16x16.svg",
                           "/misc/star.png"}));
    filtered.setQuery("lock");
    EXPECT_EQ(shown(), (QStringList{"/misc/Lock_20x20.svg", "/misc/Lock_16x16.svg",
                                    "/mappedFromDrc/RotateClockwise_20x20.svg",
                                    "/mappedFromDrc/PurgeTitleBlock_20x20.svg"}));
    filtered.setQuery("lock 16");
    EXPECT_EQ(shown(), QStringList{"/misc/Lock_16x16.svg"});
    filtered.setQuery({});
    EXPECT_EQ(filtered.rowCount(), 5);
}
