// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "QStringPrinter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using tarn::gallery::IconCollection;

namespace {

// Checks the icon collection that the gallery builds from the compiled-in resources: which
// directories and icons it lists, in what order, and which names it accepts as its own. Each test
// builds a fresh collection with fromResources() and only reads it, so the tests share no state of
// their own and can run in any order. The expected counts are those of the resources themselves,
// so adding or removing an icon means changing them here.
struct Membership {
    const char* name;
    QString iconName;
    bool contained;
};

} // namespace

TEST(GalleryCollection, ListsEveryPathOfTheSevenDirectoriesOnce)
{
    const IconCollection collection = IconCollection::fromResources();

    // The seven counts add up to the 1065 expected below: 290 + 39 + 8 + 8 + 2 + 3 + 715.
    const std::map<std::string, qsizetype> expected{
        {"IFC", 290},  {"misc", 39},      {"Disciplines", 8},    {"TrackerDialog", 8},
        {"Search", 2}, {"file-types", 3}, {"mappedFromDrc", 715}};
    std::map<std::string, qsizetype> found;
    QSet<QString> distinct;
    for (const IconCollection::Directory& directory : collection.directories()) {
        found[directory.name.toStdString()] = directory.iconNames.size();
        for (const QString& name : directory.iconNames) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(name.startsWith('/' + directory.name + '/'));
            // Skips the directory name and the slashes on both sides of it: for
            // "/misc/Lock_16x16.svg" that is 4 + 2 characters, leaving the file name. A further
            // slash would mean a nested directory.
            EXPECT_FALSE(name.mid(directory.name.size() + 2).contains('/'));
            distinct.insert(name);
        }
    }
    EXPECT_EQ(found, expected);
    // The set drops repeated names, so a path listed twice would leave it smaller than the
    // collection's own counts.
    EXPECT_EQ(distinct.size(), 1065);
    EXPECT_EQ(collection.iconCount(), 1065);
    EXPECT_EQ(collection.iconNames().size(), 1065);
}

TEST(GalleryCollection, NamesAreSortedWithinTheirDirectory)
{
    const IconCollection collection = IconCollection::fromResources();
    for (const IconCollection::Directory& directory : collection.directories()) {
        SCOPED_TRACE(directory.name.toStdString());
        // QString's operator< compares code units, so capitals sort before small letters whatever
        // the locale.
        EXPECT_TRUE(std::is_sorted(directory.iconNames.begin(), directory.iconNames.end()));
    }
}

TEST(GalleryCollection, HoldsIconsOfTheCollectionOnly)
{
    // Names must match exactly, letter case included; one leading colon is the single variation
    // accepted.
    const Membership rows[] = {
        {"plain name", "/misc/Lock_16x16.svg", true},
        {"name with a space", "/TrackerDialog/Diagonal arrow.svg", true},
        {"one leading colon, as getQIcon takes it", ":/misc/Lock_16x16.svg", true},
        {"two leading colons", "::/misc/Lock_16x16.svg", false},
        {"letter case differs", "/misc/lock_16x16.svg", false},
        {"directory", "/misc", false},
        {"root", "/", false},
        {"colon alone", ":", false},
        {"empty", "", false},
        {"no leading slash", "misc/Lock_16x16.svg", false},
        {"same file name in the wrong directory", "/Search/Lock_16x16.svg", false},
    };
    const IconCollection collection = IconCollection::fromResources();
    for (const Membership& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(collection.contains(row.iconName), row.contained);
    }
}

TEST(GalleryCollection, LeavesOutResourcesThatAreNotIcons)
{
    // Qt registers resources of its own; the icon service would load them, the gallery
    // must not count them as icons of the collection.
    const QString qtResource = "/qt-project.org/styles/commonstyle/images/up-16.png";
    // Shows first that the resource exists; otherwise the collection's refusal below would prove
    // nothing.
    ASSERT_TRUE(tarn::platform::qt::IconResources::instance().existsIcon(qtResource.toStdString()));
    EXPECT_FALSE(IconCollection::fromResources().contains(qtResource));
}
