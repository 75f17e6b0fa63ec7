// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionExporter.h"
#include "GalleryPalettes.h"
#include "IconCollection.h"
#include "QStringPrinter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tarn::gallery::CollectionExporter;
using tarn::gallery::GalleryPalettes;
using tarn::gallery::IconCollection;
using tarn::gallery::ImageFileWriter;
using tarn::gallery::PaletteName;
using tarn::platform::qt::IconResources;

namespace {

// Exports four icons through CollectionExporter into temporary folders and checks the files that
// come out. The first test compares each image, pixel by pixel, with what IconResources draws at
// the same size and mode, for several palettes and modes. The second puts a file in the way and
// checks that Keep adds nothing to the folder, while Replace then exports all four. The palette
// and the follow-palette setting outlive a test body, so the first test sets them per row and
// resets both at its end.
const QStringList icons{"/misc/Lock_16x16.svg", "/misc/star.png",
                        "/misc/WispSignedInStatusBar_Win_120x16.svg", "/IFC/IfcBoiler_20x20.svg"};

// Paths come back relative to `directory`, so a list can be compared whatever the temporary folder
// is called. Folders are left out: an empty one does not show.
QStringList filesBelow(const QString& directory)
{
    QStringList files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(QDir(directory).relativeFilePath(it.next()));
    }
    // QDirIterator promises no order. This sort puts capitals before small letters, so
    // "misc/WispSignedInStatusBar_Win_120x16.png" comes before "misc/star.png", and expected lists
    // have to be written that way.
    files.sort();
    return files;
}

} // namespace

TEST(CollectionExporterFiles, WritesEachIconAsQIconGivesItForThePaletteAndMode)
{
    const IconCollection collection = IconCollection::of(icons);
    const struct {
        const char* name;
        PaletteName palette;
        QIcon::Mode mode;
        bool followPalette;
    } rows[] = {
        {"light, normal, as drawn", PaletteName::Light, QIcon::Normal, false},
        {"dark, disabled, as drawn", PaletteName::Dark, QIcon::Disabled, false},
        {"dark, selected, following the palette", PaletteName::Dark, QIcon::Selected, true},
        {"light, disabled, following the palette", PaletteName::Light, QIcon::Disabled, true},
    };
    const QPalette before = QGuiApplication::palette();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set before the export and kept until the expected image is drawn, since both sides have
        // to see the same palette and setting.
        QGuiApplication::setPalette(GalleryPalettes::palette(row.palette));
        IconResources::instance().setFollowPalette(row.followPalette);
        // A new folder for each row: with Keep, the files of the row before would stop the export.
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const CollectionExporter::Result result =
            CollectionExporter(collection)
                .write(directory.path(), 24, row.mode, ImageFileWriter::Existing::Keep);
        EXPECT_EQ(result.written, icons.size()) << result.error.toStdString();
        EXPECT_EQ(filesBelow(directory.path()),
                  (QStringList{"IFC/IfcBoiler_20x20.png", "misc/Lock_16x16.png",
                               "misc/WispSignedInStatusBar_Win_120x16.png", "misc/star.png"}));
        for (const QString& name : icons) {
            SCOPED_TRACE(name.toStdString());
            const QImage written(CollectionExporter::fileFor(directory.path(), name));
            // The ratio of 1.0 asks for 24x24 device pixels whatever the screen's scale. QImage's
            // comparison also looks at the pixel format, so both sides are converted to ARGB32
            // first.
            const QImage expected = IconResources::instance()
                                        .getQIcon(name.toStdString())
                                        .pixmap(QSize(24, 24), 1.0, row.mode)
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32);
            EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32), expected);
            // A transparent background: a host draws it on its own.
            EXPECT_TRUE(written.hasAlphaChannel());
        }
    }
    IconResources::instance().setFollowPalette(false);
    QGuiApplication::setPalette(before);
}

TEST(CollectionExporterFiles, WritesNothingWhenOneFileExistsUnlessAskedToReplace)
{
    const IconCollection collection = IconCollection::of(icons);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString taken = CollectionExporter::fileFor(directory.path(), "/misc/star.png");
    // Opening a file for writing creates no folders, so "misc" has to be there first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(taken).path()));
    {
        // The inner scope closes the file, so its text is on disk before the exporter looks.
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    const CollectionExporter exporter(collection);
    const CollectionExporter::Result kept =
        exporter.write(directory.path(), 16, QIcon::Normal, ImageFileWriter::Existing::Keep);
    EXPECT_TRUE(kept.occupied);
    EXPECT_EQ(kept.written, 0);
    EXPECT_EQ(kept.error, ImageFileWriter::occupiedError(taken));
    // Had any of the other three icons been written before the taken name was noticed, its file
    // would be listed here.
    EXPECT_EQ(filesBelow(directory.path()), QStringList{"misc/star.png"});

    const CollectionExporter::Result replaced =
        exporter.write(directory.path(), 16, QIcon::Normal, ImageFileWriter::Existing::Replace);
    EXPECT_EQ(replaced.written, icons.size()) << replaced.error.toStdString();
    // The text "mine" does not load as an image and would give an empty size, so 16x16 shows that
    // the file was replaced.
    EXPECT_EQ(QImage(taken).size(), QSize(16, 16));
}
