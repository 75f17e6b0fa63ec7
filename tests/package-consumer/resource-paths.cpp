// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

// A host that uses the icon collection only through resource paths, as style sheets and QML do,
// and calls no function of the library: linking the library must still load it. Built by
// tools/check-package.sh and tools/check-pkg-config.sh.
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (!QFile::exists(":/misc/Lock_16x16.svg")) {
        std::fputs("resource-paths: :/misc/Lock_16x16.svg does not exist: the library was not "
                   "loaded\n",
                   stderr);
        return 1;
    }
    if (QIcon(":/misc/Lock_16x16.svg").pixmap(32).isNull()) {
        std::fputs("resource-paths: QIcon(\":/misc/Lock_16x16.svg\") draws nothing\n", stderr);
        return 1;
    }
    return 0;
}
