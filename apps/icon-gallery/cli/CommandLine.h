// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "ContactSheetWriter.h"
#include "IconLook.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace tarn::gallery {

// What the program was asked to do, read from its arguments.
class CommandLine {
public:
    enum class Action {
        Window,
        Help,
        Version,
        ContactSheet,
        Export,
        ExportAll,
        CheckMap,
        UsageError
    };

    // `arguments` starts with the program's name, as QCoreApplication::arguments() does.
    static CommandLine parse(const QStringList& arguments);

    // The full --help text; needs a QCoreApplication.
    static QString helpText();
    // The --version text: the program's name and the project's version.
    static QString versionText();
    // The short reminder printed after a usage error.
    static QString usageText();

    Action action() const { return m_action; }
    // Only the window needs a display.
    bool needsDisplay() const { return m_action == Action::Window; }
    // Why the arguments were refused, for UsageError.
    const QString& error() const { return m_error; }
    // The contact sheet or exported image, the folder that --export-all writes into, the name
    // map to check, or the one that the window opens with (empty: none).
    const QString& file() const { return m_file; }
    // The icon size of the contact sheet or --export-all, the window colour the sheet is drawn
    // on, and the palette, mode and scheme both draw with.
    int iconSize() const { return m_iconSize; }
    ContactSheetWriter::Background background() const { return m_background; }
    PaletteName palette() const { return m_palette; }
    QIcon::Mode mode() const { return m_mode; }
    IconLook::Scheme scheme() const { return m_scheme; }
    // The icon to export, or to select in the window (empty: none); the size to export it at.
    const QString& iconName() const { return m_iconName; }
    QSize exportSize() const { return m_exportSize; }
    // Whether --export or --export-all may replace files that exist.
    bool overwrite() const { return m_overwrite; }

private:
    static CommandLine refuse(QString error);

    Action m_action = Action::Window;
    QString m_error;
    QString m_file;
    int m_iconSize = 0;
    ContactSheetWriter::Background m_background = ContactSheetWriter::Background::Light;
    PaletteName m_palette = PaletteName::Light;
    QIcon::Mode m_mode = QIcon::Normal;
    IconLook::Scheme m_scheme = IconLook::Scheme::AsDrawn;
    QString m_iconName;
    QSize m_exportSize;
    bool m_overwrite = false;
};

} // namespace tarn::gallery
