#pragma once

#include "CommandLine.h"
#include "IconCollection.h"

#include <QTextStream>

namespace tarn::gallery {

// Carries out one command line and gives the exit status; needs a QApplication.
class GalleryProgram {
public:
    enum ExitStatus { Success = 0, Failure = 1, UsageError = 2 };

    GalleryProgram(QTextStream& out, QTextStream& err);

    int run(const CommandLine& commandLine);

private:
    int writeContactSheet(const QString& file, int iconSize,
                          ContactSheetWriter::Background background);
    int exportIcon(const QString& name, QSize size, const QString& file);
    int checkMap(const QString& mapFile);
    int showWindow();

    QTextStream& m_out;
    QTextStream& m_err;
    IconCollection m_collection;
};

} // namespace tarn::gallery
