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

// Runs queries against a search built from the collection's icon names and checks which icons are
// found, how good the matches are and in which order they come. A find() gives ranks, which map
// icon names to Rank values, and didYouMean, the query with slipped words replaced. Rank's
// isGood() and isPartial() tell the kinds of match apart, and its less-than puts better matches
// first. The last test sends the same search through a filter model on top of a list model, to see
// the order that a view would get.
struct QueryRow {
    const char* name;
    QString query;
    QStringList mustFind;    // as good matches
    QStringList mustNotFind; // as good matches; they may come after them
};

class IconSearchTest : public testing::Test {
protected:
    // Keeps only names whose rank is good, so an icon that matches merely inside a word is found
    // by find() but missing here. The names come in the order of the ranks container, which is why
    // callers only ask whether a name is contained.
    QStringList goodMatches(const QString& query) const
    {
        QStringList names;
        // A local object rather than the temporary result, so that both iterators below belong to
        // one container that lives through the loop.
        const auto found = search.find(query).ranks;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            if (it.value().isGood()) {
                names.append(it.key());
            }
        }
        return names;
    }

    // The icons found, best first and otherwise in the collection's order, as the grid shows
    // them.
    QStringList ranked(const QString& query) const
    {
        const auto found = search.find(query).ranks;
        QStringList names = found.keys();
        const QStringList all = collection.iconNames();
        // Different names in the collection have different positions there, so the comparison
        // leaves no ties between them and it does not matter that std::sort is not stable.
        std::sort(names.begin(), names.end(), [&](const QString& left, const QString& right) {
            const IconSearch::Rank a = found.value(left);
            const IconSearch::Rank b = found.value(right);
            // Ranks count as equal when neither is less than the other; only then does the
            // position in the collection decide.
            if (a < b || b < a) {
                return a < b;
            }
            return all.indexOf(left) < all.indexOf(right);
        });
        return names;
    }

    const IconCollection collection = IconCollection::fromResources();
    // Must stay declared after collection: members are initialized in the order of their
    // declaration, and this initializer reads the collection's names.
    const IconSearch search = IconSearch::fromResources(collection.iconNames());
};

} // namespace

TEST_F(IconSearchTest, FindsWhatEachQueryMeans)
{
    // The rows speak of good matches only. For "lock", RotateClockwise and PurgeTitleBlock hold
    // the letters just inside "Clockwise" and "Block", so they must not be good, though find() may
    // still return them. A corrected word does not loosen the others: "lcok 20" finds Lock_20x20
    // but not Lock_16x16, because 20 must still match.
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
        {"hyphen as a space", "zoom-in", {"/mappedFromDrc/ZoomIn_20x20.svg"}, {}},
        {"underscore as a space", "zoom_in", {"/mappedFromDrc/ZoomIn_20x20.svg"}, {}},
        {"pasted resource path",
         ":/misc/Lock_16x16.svg",
         {"/misc/Lock_16x16.svg"},
         {"/misc/Lock_20x20.svg", "/mappedFromDrc/Lock_16x16.svg"}},
        {"pasted resource address", "qrc:/misc/Lock_20x20.svg", {"/misc/Lock_20x20.svg"}, {}},
        {"one slipped character", "lok", {"/misc/Lock_16x16.svg"}, {}},
        {"two characters swapped", "lcok 20", {"/misc/Lock_20x20.svg"}, {"/misc/Lock_16x16.svg"}},
        {"everyday word for what the drawing shows",
         "cold",
         {"/mappedFromDrc/CoolingCoil_20x20.svg"},
         {}},
        {"everyday word for a bolt", "electric", {"/IFC/IfcElectricMotor_20x20.svg"}, {}},
        {"a word said twice counts once", "lock lock", {"/misc/Lock_16x16.svg"}, {}},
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
            // The trace names only the row, so the message adds which icon failed. EXPECT lets the
            // remaining names and rows run after a failure.
            EXPECT_TRUE(found.contains(name)) << name.toStdString();
        }
        for (const QString& name : row.mustNotFind) {
            EXPECT_FALSE(found.contains(name)) << name.toStdString();
        }
    }
}

TEST_F(IconSearchTest, RanksWordsBeforeWordStartsAliasesAndInnerMatches)
{
    const auto found = search.find("lamp").ranks;
    // One icon for each kind of match, in the order in which the kinds must rank. The last holds
    // "lamp" only in the middle of "Clamps".
    const char* const bestFirst[] = {
        "/IFC/IfcLamp_16x16.svg",                // a word of the name
        "/mappedFromDrc/Lamps_20x20.svg",        // the start of one
        "/IFC/IfcAlarmTypeEnum.LIGHT_20x20.svg", // what the drawing shows
        "/mappedFromDrc/GroundClamps_20x20.svg", // inside a word
    };
    for (const char* name : bestFirst) {
        // Checked before the ranks are compared, because value() gives a default Rank for a name
        // that was not found, and comparing that would say nothing about the order.
        ASSERT_TRUE(found.contains(name)) << name;
    }
    // Compares each neighbouring pair with a strict less-than, so two kinds that share a rank fail
    // as well.
    for (std::size_t i = 1; i < std::size(bestFirst); ++i) {
        SCOPED_TRACE(bestFirst[i]);
        EXPECT_TRUE(found.value(bestFirst[i - 1]) < found.value(bestFirst[i]));
    }
    // The start of a word still counts as good, while a match inside a word does not; this is the
    // line that goodMatches() draws.
    EXPECT_TRUE(found.value("/mappedFromDrc/Lamps_20x20.svg").isGood());
    EXPECT_FALSE(found.value("/mappedFromDrc/GroundClamps_20x20.svg").isGood());
}

TEST_F(IconSearchTest, PutsThePlainIconFirstAndMatchesInsideWordsLast)
{
    struct OrderRow {
        const char* query;
        QStringList first;       // the best matches, in any order among themselves
        QStringList thenInOrder; // each ranked before the next
    };
    // The two rows for "lock" are apart because each states its own order: Unlock_16x16 before
    // PurgeTitleBlock, and Unlock_20x20 before RotateClockwise. Nothing is said about how names
    // from different rows compare. Names in thenInOrder need not be neighbours, as other icons may
    // stand between them.
    const OrderRow rows[] = {
        {"lock",
         {"/misc/Lock_16x16.svg", "/misc/Lock_20x20.svg", "/mappedFromDrc/Lock_16x16.svg"},
         {"/mappedFromDrc/Unlock_16x16.svg", "/mappedFromDrc/PurgeTitleBlock_20x20.svg"}},
        {"lock",
         {},
         {"/mappedFromDrc/Unlock_20x20.svg", "/mappedFromDrc/RotateClockwise_20x20.svg"}},
        {"help",
         {"/mappedFromDrc/Help_20x20.svg"},
         {"/mappedFromDrc/HelpGeometry_20x20.svg", "/mappedFromDrc/Questionmark_20x20.svg"}},
        {"print", {"/mappedFromDrc/Print_16x16.svg", "/mappedFromDrc/Print_20x20.svg"}, {}},
        {"save", {"/mappedFromDrc/Save_20x20.svg"}, {}},
        {"open", {"/mappedFromDrc/Open_20x20.svg"}, {}},
        {"copy", {"/mappedFromDrc/Copy_20x20.svg"}, {}},
        {"move", {"/mappedFromDrc/Move_20x20.svg"}, {}},
        {"import", {"/mappedFromDrc/Import_20x20.svg", "/mappedFromDrc/Import_20x20-1.svg"}, {}},
        {"zoom in", {"/mappedFromDrc/ZoomIn_20x20.svg"}, {}},
        {"lock 16",
         {"/misc/Lock_16x16.svg", "/mappedFromDrc/Lock_16x16.svg"},
         {"/mappedFromDrc/Unlock_16x16.svg"}},
        {"lok",
         {"/misc/Lock_16x16.svg", "/misc/Lock_20x20.svg", "/mappedFromDrc/Lock_16x16.svg"},
         {}},
    };
    for (const OrderRow& row : rows) {
        SCOPED_TRACE(row.query);
        const QStringList found = ranked(row.query);
        ASSERT_GE(found.size(), row.first.size() + row.thenInOrder.size());
        for (const QString& name : row.first) {
            EXPECT_LT(found.indexOf(name), row.first.size()) << name.toStdString();
        }
        // The last place that the best matches take up. With three of them it is 2, so the next
        // name must be at 3 or later; with none it is -1, and any place will do.
        qsizetype previous = row.first.size() - 1;
        for (const QString& name : row.thenInOrder) {
            const qsizetype at = found.indexOf(name);
            // A name that was not found has the index -1, which is never greater than previous on
            // the first pass, so a missing first name fails here too.
            EXPECT_GT(at, previous) << name.toStdString();
            previous = at;
        }
    }
}

TEST_F(IconSearchTest, ShowsPartialMatchesOnlyWhenNothingMatchesEveryWord)
{
    // No icon has the third word, so none matches the whole query and the fallback comes in.
    // Lock_16x16 matches two of the three words and is kept as partial; Lock_20x20 matches only
    // "lock" and is dropped.
    const auto found = search.find("lock 16 qqqzzz").ranks;
    ASSERT_TRUE(found.contains("/misc/Lock_16x16.svg"));
    EXPECT_TRUE(found.value("/misc/Lock_16x16.svg").isPartial());
    EXPECT_FALSE(found.value("/misc/Lock_16x16.svg").isGood());
    EXPECT_TRUE(found.contains("/mappedFromDrc/Lock_16x16.svg"));
    // Those that miss more words, match none, or match only inside a word are left out.
    EXPECT_FALSE(found.contains("/misc/Lock_20x20.svg"));
    EXPECT_FALSE(found.contains("/mappedFromDrc/Save_20x20.svg"));
    EXPECT_FALSE(found.contains("/mappedFromDrc/RotateClockwise_20x20.svg"));

    // Without the unknown word the same icon is a good match. As full matches now exist, icons
    // that miss a word, such as Lock_20x20, are not added after them.
    const auto all = search.find("lock 16").ranks;
    EXPECT_TRUE(all.value("/misc/Lock_16x16.svg").isGood());
    EXPECT_FALSE(all.contains("/misc/Lock_20x20.svg"));
}

TEST_F(IconSearchTest, TellsWhatASlippedWordWasTakenFor)
{
    const struct {
        QString query;
        // Empty when no word was replaced. Otherwise it is the whole query, with the words that
        // did match kept: "lok 16" becomes "lock 16", not just "lock".
        QString didYouMean;
    } rows[] = {
        {"lok", "lock"}, {"lok 16", "lock 16"}, {"lock", ""}, {"loc", ""}, // being typed
        {"qqqzzz", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.query.toStdString());
        EXPECT_EQ(search.find(row.query).didYouMean, row.didYouMean);
    }
}

TEST_F(IconSearchTest, BoundsTheQueryItSearchesFor)
{
    QStringList pasted;
    for (int i = 0; i < 5000; ++i) {
        // The number makes each word different, so dropping repeated words cannot bring the count
        // under the limit; only the bound itself can.
        pasted.append(QStringLiteral("word%1").arg(i));
    }
    const QStringList words = IconSearch::queryWords(pasted.join(' '));
    EXPECT_LE(words.size(), IconSearch::maxWords);
    // value(0) gives an empty string if there are no words, so that case fails the comparison and
    // does not read past the end.
    EXPECT_EQ(IconSearch::queryWords(QString(10'000, 'a')).value(0).size(),
              IconSearch::maxWordLength);
    EXPECT_EQ(IconSearch::queryWords("Lock lock LOCK"), QStringList{"lock"});
    // The "qrc:" prefix goes and the underscore separates words, but slashes and dots stay, so a
    // pasted path still carries its directory and its suffix into the search.
    EXPECT_EQ(IconSearch::queryWords("qrc:/misc/Lock_16x16.svg"),
              (QStringList{"/misc/lock", "16x16.svg"}));
    // Spaces at the ends leave no empty words behind, and the hyphen and the colon separate words
    // just as a space does.
    EXPECT_EQ(IconSearch::queryWords(" zoom-in:out "), (QStringList{"zoom", "in", "out"}));
}

TEST_F(IconSearchTest, EmptyQueryFindsEveryIconAndNonsenseNone)
{
    EXPECT_EQ(search.find({}).ranks.size(), collection.iconCount());
    // A query of spaces has no words and so acts like an empty one, leaving nothing that an icon
    // could fail to match.
    EXPECT_EQ(search.find("   ").ranks.size(), collection.iconCount());
    EXPECT_TRUE(search.find("qqqzzz").ranks.isEmpty());
    // Two words that match nothing: the fallback to partial matches must not let in icons that
    // match no word at all.
    EXPECT_TRUE(search.find("qqqzzz xxxyyy").ranks.isEmpty());
}

TEST_F(IconSearchTest, FilterModelShowsTheBestMatchesFirstAndTheRestInListOrder)
{
    tarn::gallery::IconListModel icons;
    // An icon that matches "lock" only inside a word stands first, and one that does not match at
    // all stands last, so both sorting and filtering change what is shown.
    icons.setIconNames({"/mappedFromDrc/RotateClockwise_20x20.svg", "/misc/Lock_20x20.svg",
                        "/mappedFromDrc/PurgeTitleBlock_20x20.svg", "/misc/Lock_16x16.svg",
                        "/misc/star.png"});
    // Declared after its source model, so it is destroyed first and the source outlives it.
    tarn::gallery::IconFilterModel filtered(search);
    filtered.setSourceModel(&icons);
    // Reads the rows through the filter model, so the list reflects its order and its filtering,
    // and is read anew after each setQuery().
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
    // Lock_20x20 stays before Lock_16x16 because the source lists them so, whatever their names
    // would sort to. The two inner matches come after both, also in source order, and star.png is
    // gone.
    EXPECT_EQ(shown(), (QStringList{"/misc/Lock_20x20.svg", "/misc/Lock_16x16.svg",
                                    "/mappedFromDrc/RotateClockwise_20x20.svg",
                                    "/mappedFromDrc/PurgeTitleBlock_20x20.svg"}));
    filtered.setQuery("lock 16");
    EXPECT_EQ(shown(), QStringList{"/misc/Lock_16x16.svg"});
    EXPECT_EQ(filtered.fullMatchCount(), 1);
    filtered.setQuery("lock qqqzzz");
    // With two words, matching one is enough for a partial match. The icons that hold "lock" only
    // inside a word drop out, although the query "lock" alone did show them.
    EXPECT_EQ(shown(), (QStringList{"/misc/Lock_20x20.svg", "/misc/Lock_16x16.svg"}));
    EXPECT_EQ(filtered.fullMatchCount(), 0);
    // The role is set on the first partial match only. Here there are no full matches before it,
    // so that is row 0.
    const auto startsPartial = [&](int row) {
        return filtered.index(row, 0)
            .data(tarn::gallery::IconFilterModel::StartsPartialMatchesRole)
            .toBool();
    };
    EXPECT_TRUE(startsPartial(0));
    EXPECT_FALSE(startsPartial(1));
    // Clearing the query must bring back all five rows, including those that earlier queries
    // removed.
    filtered.setQuery({});
    EXPECT_EQ(filtered.rowCount(), 5);
}
