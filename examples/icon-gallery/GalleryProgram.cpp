// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryProgram.h"

#include "ContactSheetWriter.h"
#include "GalleryWindow.h"
#include "IconExporter.h"
#include "NameMapChecker.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace tarn::gallery {

// Carries out the one action a parsed command line names and returns the process's exit code.
// run() picks the action; both image actions pass through writeImage(), which checks the suffix
// before anything is drawn, and then save(), which reads the file back before success is reported.
// Results go to one stream and errors to the other; both are held by reference and must outlive
// this object. The icon collection is taken once, here, and shared by all actions.
GalleryProgram::GalleryProgram(QTextStream& out, QTextStream& err)
    : m_out(out)
    , m_err(err)
    , m_collection(IconCollection::fromResources())
{
}

int GalleryProgram::run(const CommandLine& commandLine)
{
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
        m_out << CommandLine::helpText();
        return Success;
    case CommandLine::Action::UsageError:
        return refuse(commandLine.error());
    case CommandLine::Action::ContactSheet:
    case CommandLine::Action::Export:
        return writeImage(commandLine);
    case CommandLine::Action::CheckMap:
        return checkMap(commandLine.file());
    case CommandLine::Action::Window:
        break;
    }
    // Only the Window action gets here; every other case has returned.
    return showWindow(commandLine.file());
}

int GalleryProgram::refuse(const QString& error)
{
    m_err << "tarn-icon-gallery: " << error << '\n' << CommandLine::usageText();
    return UsageError;
}

int GalleryProgram::writeImage(const CommandLine& commandLine)
{
    // Refused before any drawing, so that a mistyped suffix costs nothing.
    const QString suffix = QFileInfo(commandLine.file()).suffix().toLower();
    // The suffix is what follows the last dot, in lower case: "sheet.PNG" gives "png" and passes
    // if that is in the list, while "sheet" gives an empty suffix and the first wording of the
    // message.
    if (!CommandLine::writableSuffixes().contains(suffix)) {
        const QString named = suffix.isEmpty()
                                  ? QStringLiteral("a file name without a suffix names")
                                  : QStringLiteral("the suffix \".%1\" names").arg(suffix);
        return refuse(QStringLiteral("%1 no image format that can be written; end the file name in "
                                     "one of .%2")
                          .arg(named, CommandLine::writableSuffixes().join(QStringLiteral(", ."))));
    }
    // A named local, because the char pointers passed below point into it and must stay valid
    // until the call returns.
    const QByteArray format = suffix.toLatin1();
    return commandLine.action() == CommandLine::Action::ContactSheet
               ? writeContactSheet(commandLine, format.constData())
               : exportIcon(commandLine, format.constData());
}

// True only if the file was written and reads back at the image's own size; otherwise the error
// has been printed and the caller just returns Failure.
bool GalleryProgram::save(const QImage& image, const QString& file, const char* format)
{
    if (!image.save(file, format)) {
        m_err << "tarn-icon-gallery: cannot write " << file << '\n';
        return false;
    }
    // Some writers shrink what their format cannot hold, as .ico and .cur do beyond 256 px.
    QImageReader reader(file, format);
    // Some formats give the size from the header alone; for the others the image is decoded. A
    // file that cannot be read back gives 0 x 0 and so counts as a mismatch.
    const QSize written = reader.size().isValid() ? reader.size() : reader.read().size();
    if (written != image.size()) {
        // The shrunk file is already on disk here. A 512 x 512 image saved as .ico, for example,
        // would come back as 256 x 256.
        QFile::remove(file);
        m_err << "tarn-icon-gallery: a ." << format << " file cannot hold " << image.width() << 'x'
              << image.height() << " pixels (it would hold " << written.width() << 'x'
              << written.height() << "); nothing written to " << file << '\n';
        return false;
    }
    return true;
}

int GalleryProgram::writeContactSheet(const CommandLine& commandLine, const char* format)
{
    if (m_collection.iconCount() == 0) {
        m_err << "tarn-icon-gallery: the icon collection is not registered; nothing written\n";
        return Failure;
    }
    const QString& file = commandLine.file();
    const ContactSheetWriter::Sheet sheet =
        ContactSheetWriter(m_collection, commandLine.iconSize(), commandLine.background()).render();
    if (!save(sheet.image, file, format)) {
        return Failure;
    }
    // Reported only once the sheet is saved, one name a line on the error stream, so that the
    // summary on the output stream stays a single line.
    for (const QString& name : sheet.notLoaded) {
        m_err << "did not load, shown as the critical icon: " << name << '\n';
    }
    m_out << "Rendered " << m_collection.iconCount() << " icons at " << commandLine.iconSize()
          << " px on " << ContactSheetWriter::windowColour(commandLine.background()).name()
          << " into " << QFileInfo(file).absoluteFilePath();
    if (!sheet.notLoaded.isEmpty()) {
        m_out << "; " << sheet.notLoaded.size() << " of them did not load";
    }
    m_out << '\n';
    // Icons that did not load make the exit code Failure although the sheet has been written, so a
    // script can tell a complete sheet from a partial one.
    return sheet.notLoaded.isEmpty() ? Success : Failure;
}

int GalleryProgram::exportIcon(const CommandLine& commandLine, const char* format)
{
    const QString& name = commandLine.iconName();
    const QSize size = commandLine.exportSize();
    const QString& file = commandLine.file();
    const IconExporter::Result exported = IconExporter(m_collection).exportIcon(name, size);
    // A null image is the exporter's sign of failure, and the reason comes with it. It must be
    // caught before save(), which would report a write error instead.
    if (exported.image.isNull()) {
        m_err << "tarn-icon-gallery: " << exported.error << '\n';
        return Failure;
    }
    if (!save(exported.image, file, format)) {
        return Failure;
    }
    m_out << "Exported " << name << " at " << size.width() << 'x' << size.height() << " into "
          << QFileInfo(file).absoluteFilePath() << '\n';
    return Success;
}

int GalleryProgram::checkMap(const QString& mapFile)
{
    // The checker prints its own findings to both streams, and its result becomes the exit code
    // unchanged.
    return NameMapChecker(m_collection).check(mapFile, m_out, m_err);
}

int GalleryProgram::showWindow(const QString& mapFile)
{
    // Lives on the stack until exec() returns, so the window is gone before run() ends and while
    // the collection it was given still exists.
    GalleryWindow window(m_collection);
    if (!mapFile.isEmpty()) {
        // The map is opened before the window is shown, so one that fails ends the program with a
        // message and no window appears. An empty error means it opened.
        if (const QString error = window.openNameMap(mapFile); !error.isEmpty()) {
            m_err << mapFile << ": " << error << '\n';
            return UsageError;
        }
    }
    window.show();
    // Blocks until the event loop ends and needs the QApplication to exist already; the loop's own
    // code becomes the exit code.
    return QApplication::exec();
}

} // namespace tarn::gallery
