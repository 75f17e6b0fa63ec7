// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "IconListModel.h"
#include "QStringPrinter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>

using tarn::gallery::IconCollection;
using tarn::gallery::IconListModel;

namespace {

// Checks the texts and decorations that a list model gives for icon names, using the names in the
// collection that fromResources() builds. Each test first hands names to the model with
// setIconNames(), then looks rows up by full icon name and reads their roles. GoogleTest makes a
// new fixture for each test, so names and item sizes set in one test do not reach the next.
class IconListModelTest : public testing::Test {
protected:
    // An unknown name gives an empty match list and so an invalid index, whose data() is an
    // invalid QVariant: the comparison then fails without a crash.
    QModelIndex indexOf(const QString& name) const
    {
        return model.match(model.index(0), IconListModel::IconNameRole, name, 1, Qt::MatchExactly)
            .value(0);
    }

    const IconCollection collection = IconCollection::fromResources();
    IconListModel model;
};

} // namespace

TEST_F(IconListModelTest, ShowsTheDirectoryWhereTwoDirectoriesShareAFileName)
{
    model.setIconNames(collection.iconNames());
    EXPECT_EQ(indexOf("/misc/Lock_16x16.svg").data().toString(), "misc/Lock_16x16.svg");
    EXPECT_EQ(indexOf("/mappedFromDrc/Lock_16x16.svg").data().toString(),
              "mappedFromDrc/Lock_16x16.svg");
    EXPECT_EQ(indexOf("/misc/Lock_20x20.svg").data().toString(), "Lock_20x20.svg");
    EXPECT_EQ(indexOf("/misc/Lock_20x20.svg").data(Qt::ToolTipRole).toString(),
              "/misc/Lock_20x20.svg");

    // Within one directory a file name is plain again.
    const auto misc = std::find_if(collection.directories().begin(), collection.directories().end(),
                                   [](const auto& directory) { return directory.name == "misc"; });
    ASSERT_NE(misc, collection.directories().end());
    // The same icon changes its text here, so the directory prefix depends on the names now in the
    // model and not on the icon alone.
    model.setIconNames(misc->iconNames);
    EXPECT_EQ(indexOf("/misc/Lock_16x16.svg").data().toString(), "Lock_16x16.svg");
}

TEST_F(IconListModelTest, DrawsWideDrawingsAtTheirOwnProportions)
{
    const QString strip = "/misc/WispSignedInStatusBar_Win_120x16.svg";
    const QString square = "/misc/Lock_16x16.svg";
    model.setIconNames({strip, square});
    for (const int edge : {16, 32, 64}) {
        SCOPED_TRACE(edge);
        // The width comes to 112 for all three edges, as even 64 + 24 is only 88. A 120x16 strip
        // fitted to 112 is about 15 high, which stays under the smallest edge of 16.
        model.setItemSize(QSize(std::max(edge + 24, 112), edge + 30), edge);
        const QVariant wide = indexOf(strip).data(Qt::DecorationRole);
        ASSERT_EQ(wide.typeId(), QMetaType::QPixmap);
        const QSizeF drawn = wide.value<QPixmap>().deviceIndependentSize();
        // 120 / 16 is 7.5; the tolerance leaves room for sizes rounded to whole pixels.
        EXPECT_NEAR(drawn.width() / drawn.height(), 7.5, 0.3);
        EXPECT_GT(drawn.width(), edge);
        EXPECT_LE(drawn.width(), std::max(edge + 24, 112));
        EXPECT_LE(drawn.height(), edge);

        // A square drawing stays the icon, for the view to fit into its square.
        EXPECT_EQ(indexOf(square).data(Qt::DecorationRole).typeId(), QMetaType::QIcon);
    }
}
