// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryProgram.h"

#include "CollectionExporter.h"
#include "ContactSheetWriter.h"
#include "GalleryPalettes.h"
#include "GalleryWindow.h"
#include "IconExporter.h"
#include "ImageFileWriter.h"
#include "NameMapChecker.h"

#include <QApplication>
#include <QFileInfo>

namespace tarn::gallery {
namespace {

// Carries out one parsed command line and gives the exit status. run() picks the branch by action,
// and the branches share one icon collection, taken from the resources at construction. Reports of
// finished work go to the out stream, errors to the err stream. The contact sheet and the export
// of all icons hold an IconLookScope, built here from the command line's palette, mode and scheme,
// while they draw and write.
IconLook lookOf(const CommandLine& commandLine)
{
    return {GalleryPalettes::palette(commandLine.palette()), commandLine.mode(),
            commandLine.scheme()};
}

} // namespace

GalleryProgram::GalleryProgram(QTextStream& out, QTextStream& err)
    : m_out(out)
    , m_err(err)
    , m_collection(IconCollection::fromResources())
{
}

int GalleryProgram::run(const CommandLine& commandLine)
{
    // Window is the one action that breaks out of the switch, to showWindow() below, so every path
    // returns a value. There is no default label, which lets a compiler that checks enum switches
    // point at an action added later without a case.
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
        m_out << CommandLine::helpText();
        return Success;
    case CommandLine::Action::Version:
        m_out << CommandLine::versionText();
        return Success;
    case CommandLine::Action::UsageError:
        return refuse(commandLine.error());
    case CommandLine::Action::ContactSheet:
    case CommandLine::Action::Export:
        return writeImage(commandLine);
    case CommandLine::Action::ExportAll:
        return exportAll(commandLine);
    case CommandLine::Action::CheckMap:
        return checkMap(commandLine.file());
    case CommandLine::Action::Window:
        break;
    }
    return showWindow(commandLine.file(), commandLine.iconName());
}

// Takes both the parser's own error and the unknown suffix found by writeImage(); the usage text
// follows the message and the status is 2, apart from the 1 of work that failed.
int GalleryProgram::refuse(const QString& error)
{
    m_err << "tarn-icon-gallery: " << error << '\n' << CommandLine::usageText();
    return UsageError;
}

int GalleryProgram::writeImage(const CommandLine& commandLine)
{
    // Refused before any drawing, so that a mistyped suffix costs nothing.
    const QByteArray format = ImageFileWriter::formatOf(commandLine.file());
    if (format.isEmpty()) {
        return refuse(ImageFileWriter::unknownFormatError(commandLine.file()));
    }
    // run() sends two actions here, so whatever is not a contact sheet is a single export.
    // exportIcon() gets no format, as it hands on the file name itself.
    return commandLine.action() == CommandLine::Action::ContactSheet
               ? writeContactSheet(commandLine, format)
               : exportIcon(commandLine);
}

int GalleryProgram::writeContactSheet(const CommandLine& commandLine, const QByteArray& format)
{
    // Without icons there would still be a picture: with no directories the sheet is 16 - 12 + 16
    // = 20 pixels high and blank, and it would replace an existing file.
    if (m_collection.iconCount() == 0) {
        m_err << "tarn-icon-gallery: the icon collection is not registered; nothing written\n";
        return Failure;
    }
    const QString& file = commandLine.file();
    // Needs a name to live until the function returns; a temporary would be gone before render()
    // reads the application palette.
    const IconLookScope look(lookOf(commandLine));
    const ContactSheetWriter::Sheet sheet =
        ContactSheetWriter(m_collection, commandLine.iconSize(), commandLine.background(),
                           commandLine.mode())
            .render();
    // The sheet replaces an existing file without --overwrite, unlike the exports.
    if (const QString error =
            ImageFileWriter::write(sheet.image, file, format, ImageFileWriter::Existing::Replace);
        !error.isEmpty()) {
        m_err << "tarn-icon-gallery: " << error << '\n';
        return Failure;
    }
    for (const QString& name : sheet.notLoaded) {
        m_err << "did not load, shown as the critical icon: " << name << '\n';
    }
    m_out << "Rendered " << m_collection.iconCount() << " icons at " << commandLine.iconSize()
          << " px on " << ContactSheetWriter::windowColour(commandLine.background()).name()
          << " into " << QFileInfo(file).absoluteFilePath();
    // The line is still open, so the count can join it. With 2 of 300 icons not loaded it ends in
    // "; 2 of them did not load" and the status is 1, though the sheet has been written.
    if (!sheet.notLoaded.isEmpty()) {
        m_out << "; " << sheet.notLoaded.size() << " of them did not load";
    }
    m_out << '\n';
    return sheet.notLoaded.isEmpty() ? Success : Failure;
}

int GalleryProgram::exportIcon(const CommandLine& commandLine)
{
    const IconExporter::FileResult result =
        IconExporter(m_collection)
            .exportToFile(commandLine.iconName(), commandLine.exportSize(), commandLine.file(),
                          commandLine.overwrite() ? ImageFileWriter::Existing::Replace
                                                  : ImageFileWriter::Existing::Keep);
    if (!result.written) {
        m_err << "tarn-icon-gallery: " << result.message
              << (result.occupied ? " (--overwrite replaces it)\n" : "\n");
        return Failure;
    }
    m_out << result.message << '\n';
    return Success;
}

int GalleryProgram::exportAll(const CommandLine& commandLine)
{
    const IconLookScope look(lookOf(commandLine));
    const CollectionExporter::Result result =
        CollectionExporter(m_collection)
            .write(commandLine.file(), commandLine.iconSize(), commandLine.mode(),
                   commandLine.overwrite() ? ImageFileWriter::Existing::Replace
                                           : ImageFileWriter::Existing::Keep);
    // file() is a folder here. A run that failed midway also ends here, and the icons it wrote
    // before stay on disk.
    if (!result.error.isEmpty()) {
        m_err << "tarn-icon-gallery: " << result.error
              << (result.occupied ? " (--overwrite replaces it)" : "") << '\n';
        return Failure;
    }
    m_out << "Wrote " << result.written << " icons at " << commandLine.iconSize() << " px below "
          << QFileInfo(commandLine.file()).absoluteFilePath() << '\n';
    return Success;
}

int GalleryProgram::checkMap(const QString& mapFile)
{
    return NameMapChecker(m_collection).check(mapFile, m_out, m_err);
}

int GalleryProgram::showWindow(const QString& mapFile, const QString& iconName)
{
    // Checked before the window exists, so an unknown name ends with status 1. contains() accepts
    // one leading ':', which is why the prefix is cut off before selectIcon() below.
    if (!iconName.isEmpty() && !m_collection.contains(iconName)) {
        m_err << "tarn-icon-gallery: \"" << iconName << "\" is not an icon of the collection\n";
        return Failure;
    }
    GalleryWindow window(m_collection);
    if (!mapFile.isEmpty()) {
        // A map that gives an error ends the program with status 2 before show(), so no window
        // appears.
        if (const QString error = window.openNameMap(mapFile); !error.isEmpty()) {
            m_err << mapFile << ": " << error << '\n';
            return UsageError;
        }
    }
    window.show();
    if (!iconName.isEmpty()) {
        window.selectIcon(IconCollection::withoutResourcePrefix(iconName).toString());
    }
    // Blocks until the event loop ends; the window is a local and lives just long enough for that.
    return QApplication::exec();
}

} // namespace tarn::gallery
