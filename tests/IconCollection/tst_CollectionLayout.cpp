// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include "Platform/Qt/IconResources/IconCatalogue.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using tarn::test::cataloguePaths;
using tarn::test::collectionDirectories;
using tarn::test::contentOf;
using tarn::test::listed;
using tarn::test::sourceFileOf;

namespace {

// Holds the compiled-in resources to the catalogue: first the catalogue's own counts and order,
// then the library's name list, the directory listings, exact spelling, and the bytes against the
// source tree. A catalogue path names a resource once ':' is put before it, and the file it was
// built from once it goes through sourceFileOf. Tests that gather offending paths expect an empty
// list, so one failure shows them all. An empty catalogue would leave their loops nothing to
// report, so they lean on the total asserted in the first test.
QString directoryOf(const QString& path)
{
    return path.section('/', 1, 1);
}

} // namespace

// The catalogue is what the tests below hold the collection to, so it is checked first.
TEST(IconCatalogue, HasTheStatedNumberOfFilesPerDirectoryAndType)
{
    QMap<QString, int> perDirectory;
    QMap<QString, int> perExtension;
    for (const QString& path : cataloguePaths()) {
        ++perDirectory[directoryOf(path)];
        // Only the text after the last dot counts, so "SaveAs..._20x20.svg" is an svg. Case is
        // kept, which is why ICO and CUR appear in capitals below.
        ++perExtension[path.section('.', -1)];
    }
    // Both tables must add up to the total: 290 + 39 + 8 + 8 + 2 + 3 + 715 and 1055 + 8 + 1 + 1
    // are each 1065. Adding an icon means changing a directory, an extension and the total
    // together.
    const QMap<QString, int> directories{{"IFC", 290},          {"misc", 39},  {"Disciplines", 8},
                                         {"TrackerDialog", 8},  {"Search", 2}, {"file-types", 3},
                                         {"mappedFromDrc", 715}};
    const QMap<QString, int> extensions{{"svg", 1055}, {"png", 8}, {"ICO", 1}, {"CUR", 1}};
    EXPECT_EQ(cataloguePaths().size(), 1065);
    EXPECT_EQ(perDirectory, directories);
    EXPECT_EQ(perExtension, extensions);
}

TEST(IconCatalogue, IsSortedByteWiseWithoutRepeats)
{
    // QByteArray compares byte by byte, without locale, so capitals sort before small letters and
    // "/Disciplines" comes before "/misc".
    QList<QByteArray> paths;
    for (const QString& path : cataloguePaths()) {
        paths.append(path.toUtf8());
    }
    QList<QByteArray> sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    // Dropping repeats from the sorted copy makes it shorter than the original when a path occurs
    // twice, so one comparison covers both order and repeats.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(paths, sorted);
}

// The library's own list is what a host browses; it must be the catalogue, path for path, and
// every path one that the resource system opens.
TEST(IconCatalogue, TheLibraryListsEveryCataloguePathInOrder)
{
    // This local hides the helper of the same name, which cannot be called in this test.
    QStringList listed;
    for (const std::string& name : tarn::platform::qt::IconCatalogue::names()) {
        listed.append(QString::fromStdString(name));
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFileInfo(':' + listed.back()).isFile());
    }
    EXPECT_EQ(listed, cataloguePaths());
}

TEST(IconCollection, HoldsEveryCataloguedPathAsAFile)
{
    QStringList missing;
    for (const QString& path : cataloguePaths()) {
        if (!QFileInfo(':' + path).isFile()) {
            missing.append(path);
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << listed(missing);
}

TEST(IconCollection, ListsExactlyTheCatalogueInItsSevenDirectories)
{
    QStringList listing;
    QStringList subdirectories;
    for (const QString& directory : collectionDirectories()) {
        // The walk stays on one level but takes in directories and hidden entries, so a nested
        // directory is reported instead of being passed over.
        QDirIterator entries(":/" + directory,
                             QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            const QString path = '/' + directory + '/' + entries.fileName();
            (entries.fileInfo().isDir() ? subdirectories : listing).append(path);
        }
    }
    listing.sort();
    // A name that the listing yields more than once counts once, or the size comparison below
    // would fail for it.
    listing.removeDuplicates();
    QStringList expected = cataloguePaths();
    expected.sort();
    EXPECT_TRUE(subdirectories.isEmpty()) << listed(subdirectories);
    // Equal sizes and no unexpected path together mean equal sets, given that the catalogue has no
    // repeats. A missing file shows here as a count, and by name in
    // HoldsEveryCataloguedPathAsAFile.
    EXPECT_EQ(listing.size(), expected.size());
    QStringList unexpected;
    for (const QString& path : listing) {
        if (!expected.contains(path)) {
            unexpected.append(path);
        }
    }
    EXPECT_TRUE(unexpected.isEmpty()) << listed(unexpected);
}

TEST(IconCollection, DirectoriesHoldNoFileData)
{
    for (const QString& directory : collectionDirectories()) {
        SCOPED_TRACE(directory.toStdString());
        EXPECT_TRUE(QFileInfo(":/" + directory).isDir());
        // A directory is a valid resource node without content, so validity is checked apart from
        // size and data.
        const QResource resource(":/" + directory);
        EXPECT_TRUE(resource.isValid());
        EXPECT_EQ(resource.size(), 0);
        EXPECT_EQ(resource.data(), nullptr);
    }
}

// Names differing from real ones in a single character, and the real ones beside them.
TEST(IconCollection, MatchesNamesExactly)
{
    // The false rows matter as much as the true ones: they fail if a spelling is tidied, for
    // instance if CHECK_16X16 were renamed with a small x or the space in "HotWaterSubString
    // _20x20" were dropped.
    const struct {
        const char* path;
        bool exists;
    } rows[] = {
        {"/IFC/IfcValveTypeEnum.CHECK_16X16.svg", true},
        {"/IFC/IfcValveTypeEnum.CHECK_16x16.svg", false},
        {"/IFC/IfcValveTypeEnum.CHECK_20x20.svg", true},
        {"/misc/Lock_16x16.svg", true},
        {"/misc/lock_16x16.svg", false},
        {"/mappedFromDrc/Lock_16x16.svg", true},
        {"/mappedFromDrc/HotWaterSubString _20x20.svg", true},
        {"/mappedFromDrc/HotWaterSubString_20x20.svg", false},
        {"/mappedFromDrc/DistributionBoard(placed)_20x20.svg", true},
        {"/mappedFromDrc/DistributionBoard(Placed)_16x16.svg", true},
        {"/mappedFromDrc/DistributionBoard(Placed)_20x20.svg", false},
        {"/mappedFromDrc/Print_16x16.svg", true},
        {"/mappedFromDrc/PrintDont_16x16.svg", true},
        {"/mappedFromDrc/PrintDont_20x20.svg", false},
        {"/mappedFromDrc/Grid_x_x__20x20.svg", true},
        {"/mappedFromDrc/SaveAs..._20x20.svg", true},
        {"/mappedFromDrc/_20x20-8.svg", true},
        {"/mappedFromDrc/GhostModel(Storey,Discipline)_20x20.svg", true},
        {"/mappedFromDrc/Polar(Angle+Lenght)coordinates_20x20.svg", true},
        {"/mappedFromDrc/FontboldDon't_16x16.svg", true},
        {"/TrackerDialog/Diagonal arrow.svg", true},
        {"/misc/TARN.ICO", true},
        {"/misc/tarn.ico", false},
        {"/misc/CURS_ORB.CUR", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(QFileInfo(QString::fromUtf8(":") + QString::fromUtf8(row.path)).exists(),
                  row.exists);
    }
}

TEST(IconCollection, YieldsEveryFileUnchangedFromItsSource)
{
    QStringList altered;
    for (const QString& path : cataloguePaths()) {
        const QByteArray source = contentOf(sourceFileOf(path));
        // contentOf gives empty bytes for an unreadable file, so without the first test a source
        // and a resource that both failed to open would compare as equal.
        if (source.isEmpty() || contentOf(':' + path) != source) {
            altered.append(path);
        }
    }
    EXPECT_TRUE(altered.isEmpty()) << listed(altered);
}
