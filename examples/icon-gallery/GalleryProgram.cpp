#include "GalleryProgram.h"

#include "ContactSheetWriter.h"
#include "GalleryWindow.h"
#include "IconExporter.h"
#include "NameMapChecker.h"

#include <QApplication>
#include <QFileInfo>

namespace tarn::gallery {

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
        m_err << "tarn-icon-gallery: " << commandLine.error() << '\n' << CommandLine::usageText();
        return UsageError;
    case CommandLine::Action::ContactSheet:
        return writeContactSheet(commandLine.file(), commandLine.iconSize(), commandLine.background());
    case CommandLine::Action::Export:
        return exportIcon(commandLine.iconName(), commandLine.exportSize(), commandLine.file());
    case CommandLine::Action::CheckMap:
        return checkMap(commandLine.file());
    case CommandLine::Action::Window:
        break;
    }
    return showWindow();
}

int GalleryProgram::writeContactSheet(const QString& file, int iconSize,
                                      ContactSheetWriter::Background background)
{
    if (m_collection.iconCount() == 0) {
        m_err << "tarn-icon-gallery: the icon collection is not registered; nothing written\n";
        return Failure;
    }
    const ContactSheetWriter::Sheet sheet = ContactSheetWriter(m_collection, iconSize, background).render();
    if (!sheet.image.save(file, "PNG")) {
        m_err << "tarn-icon-gallery: cannot write " << file << '\n';
        return Failure;
    }
    for (const QString& name : sheet.notLoaded) {
        m_err << "did not load, shown as the critical icon: " << name << '\n';
    }
    m_out << "Rendered " << m_collection.iconCount() << " icons at " << iconSize << " px on "
          << ContactSheetWriter::windowColour(background).name() << " into "
          << QFileInfo(file).absoluteFilePath();
    if (!sheet.notLoaded.isEmpty()) {
        m_out << "; " << sheet.notLoaded.size() << " of them did not load";
    }
    m_out << '\n';
    return sheet.notLoaded.isEmpty() ? Success : Failure;
}

int GalleryProgram::exportIcon(const QString& name, QSize size, const QString& file)
{
    const IconExporter::Result exported = IconExporter(m_collection).exportIcon(name, size);
    if (exported.image.isNull()) {
        m_err << "tarn-icon-gallery: " << exported.error << '\n';
        return Failure;
    }
    if (!exported.image.save(file, "PNG")) {
        m_err << "tarn-icon-gallery: cannot write " << file << '\n';
        return Failure;
    }
    m_out << "Exported " << name << " at " << size.width() << 'x' << size.height() << " into "
          << QFileInfo(file).absoluteFilePath() << '\n';
    return Success;
}

int GalleryProgram::checkMap(const QString& mapFile)
{
    return NameMapChecker(m_collection).check(mapFile, m_out, m_err);
}

int GalleryProgram::showWindow()
{
    GalleryWindow window(m_collection);
    window.show();
    return QApplication::exec();
}

} // namespace tarn::gallery
