// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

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
    int refuse(const QString& error);
    // The contact sheet or the exported icon, in the format that the file's suffix names.
    int writeImage(const CommandLine& commandLine);
    int writeContactSheet(const CommandLine& commandLine, const QByteArray& format);
    int exportIcon(const CommandLine& commandLine);
    int exportAll(const CommandLine& commandLine);
    int checkMap(const QString& mapFile);
    int showWindow(const QString& mapFile, const QString& iconName);

    QTextStream& m_out;
    QTextStream& m_err;
    IconCollection m_collection;
};

} // namespace tarn::gallery
