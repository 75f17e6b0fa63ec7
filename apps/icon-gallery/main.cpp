// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"
#include "GalleryProgram.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    using tarn::gallery::CommandLine;

    // Read before QApplication exists, since that decides whether a display is needed.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (!commandLine.needsDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // Qt acts on options of its own, such as -platform, which the command line above has
    // already refused; the program's name is all that Qt is given.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("tarn-icon-gallery"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return tarn::gallery::GalleryProgram(out, err).run(commandLine);
}
