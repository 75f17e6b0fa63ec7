// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconCollection.h"
#include "IconExporter.h"
#include "ImageFileWriter.h"
#include "QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tarn::gallery::IconCollection;
using tarn::gallery::IconExporter;
using tarn::gallery::ImageFileWriter;
using Existing = ImageFileWriter::Existing;

namespace {

// What is at the target before the export.
enum class Before { Nothing, File, LinkToFile, BrokenLink, Directory };

// One situation before an export, the export asked for, and the outcome. `error` is only a part
// that the message has to contain, since full messages may include paths that differ from run to
// run.
struct ExportCase {
    const char* name;
    Before before;
    const char* fileName;
    QSize size;
    Existing existing;
    const char* error; // empty: written
};

// Not an image, so a file that still holds it cannot be taken for one that an export has written.
const QByteArray oldContent = "what was there before";

// A short write counts as a failure too, so a test never starts from half the content. The file is
// closed on return.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, which differs from `oldContent`, so one that has
// gone missing fails the comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each row sets up one state in a directory of its own, exports once, and then checks three
// things: what the exporter reports, what the directory lists, and what the target holds. The
// refused rows matter most, as they show that no attempt harms what was there.
TEST(IconExporterFile, LeavesWhatWasThereUnlessAWholeImageReplacesIt)
{
    const ExportCase rows[] = {
        {"new file", Before::Nothing, "lock.png", {32, 32}, Existing::Keep, ""},
        {"existing file kept",
         Before::File,
         "lock.png",
         {32, 32},
         Existing::Keep,
         "lock.png exists; nothing written"},
        {"existing file replaced when asked",
         Before::File,
         "lock.png",
         {32, 32},
         Existing::Replace,
         ""},
        {"symbolic link kept",
         Before::LinkToFile,
         "lock.png",
         {32, 32},
         Existing::Keep,
         "lock.png exists; nothing written"},
        {"symbolic link's file replaced when asked",
         Before::LinkToFile,
         "lock.png",
         {32, 32},
         Existing::Replace,
         ""},
        {"broken symbolic link kept",
         Before::BrokenLink,
         "lock.png",
         {32, 32},
         Existing::Keep,
         "lock.png exists; nothing written"},
        {"directory kept",
         Before::Directory,
         "lock.png",
         {32, 32},
         Existing::Keep,
         "lock.png exists; nothing written"},
        {"directory not replaced even when asked",
         Before::Directory,
         "lock.png",
         {32, 32},
         Existing::Replace,
         "cannot write "},
        {"size the format cannot hold, over an existing file",
         Before::File,
         "lock.ico",
         {300, 300},
         Existing::Replace,
         "a .ico file cannot hold 300x300 pixels"},
        {"size the writer refuses, over an existing file",
         Before::File,
         "lock.png",
         {1, 1000001},
         Existing::Replace,
         "the .png writer cannot write 1x1000001 pixels"},
        {"folder that does not exist",
         Before::Nothing,
         "missing/lock.png",
         {32, 32},
         Existing::Replace,
         "cannot write "},
    };
    const IconCollection collection = IconCollection::fromResources();
    const IconExporter exporter(collection);
    const QString icon = "/misc/Lock_16x16.svg";
    for (const ExportCase& row : rows) {
        SCOPED_TRACE(row.name);
        // A new directory for each row, removed at its end, so that the listings compared below
        // hold only that row's files.
        QTemporaryDir directory;
        ASSERT_TRUE(directory.isValid());
        const QString file = directory.filePath(row.fileName);
        const QString linked = directory.filePath("linked.png");
        switch (row.before) {
        case Before::Nothing:
            break;
        case Before::File:
            ASSERT_TRUE(writeFile(file, oldContent));
            break;
        case Before::LinkToFile:
            ASSERT_TRUE(writeFile(linked, oldContent));
            // QFile::link takes the existing file first and the name of the link second.
            ASSERT_TRUE(QFile::link(linked, file));
            break;
        case Before::BrokenLink:
            // nowhere.png is never created. QFile::exists follows links and answers false for this
            // one, so the row needs the exporter to notice the link itself.
            ASSERT_TRUE(QFile::link(directory.filePath("nowhere.png"), file));
            break;
        case Before::Directory:
            ASSERT_TRUE(QDir().mkdir(file));
            break;
        }
        // Taken before the export and compared with the same listing afterwards. System is needed
        // because Qt leaves broken links out without it, and Hidden so that a leftover temporary
        // file with a leading dot would show up. Only a new file may add a name.
        const QStringList entriesBefore =
            QDir(directory.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);

        const IconExporter::FileResult result =
            exporter.exportToFile(icon, row.size, file, row.existing);

        const QString error = QString::fromUtf8(row.error);
        EXPECT_EQ(result.written, error.isEmpty()) << result.message.toStdString();
        // `occupied` is expected only where Keep met something at the target. A directory that
        // cannot be replaced gives "cannot write " instead and does not count as occupied.
        EXPECT_EQ(result.occupied, error.endsWith("exists; nothing written"));
        EXPECT_TRUE(result.message.contains(error)) << result.message.toStdString();
        // Nothing is left beside the target, whatever happened.
        EXPECT_EQ(
            QDir(directory.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
            row.before == Before::Nothing && error.isEmpty() ? QStringList{row.fileName}
                                                             : entriesBefore);
        // A link is never removed; the file it points to is what an export replaces.
        if (row.before == Before::LinkToFile || row.before == Before::BrokenLink) {
            EXPECT_TRUE(QFileInfo(file).isSymLink());
        }
        // For a link the file behind it is read directly, which shows that the export went to that
        // file and not to one put in the link's place.
        const QString content = row.before == Before::LinkToFile ? linked : file;
        if (error.isEmpty()) {
            // The file is read back and compared with the image exported in memory at the same
            // size. It is converted first because a reader may choose another pixel format, and
            // images of different formats need not compare equal.
            EXPECT_EQ(QImage(content).convertToFormat(QImage::Format_ARGB32),
                      exporter.exportIcon(icon, row.size).image);
        } else if (row.before == Before::File || row.before == Before::LinkToFile) {
            // Also covers the sizes that are refused: the old bytes have to survive, so the target
            // must not be emptied before the image is known to be writable.
            EXPECT_EQ(contentOf(content), oldContent);
        } else if (row.before == Before::Directory) {
            EXPECT_TRUE(QFileInfo(file).isDir());
        }
    }
}
