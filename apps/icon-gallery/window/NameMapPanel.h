// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "NameMapReader.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeView;

namespace tarn::gallery {

class NameMapModel;

// A host's name map: its host names with their icons and resource names, narrowed by host
// name, optionally to the entries that do not resolve, under a summary of the file.
class NameMapPanel : public QWidget {
    Q_OBJECT

public:
    explicit NameMapPanel(QWidget* parent = nullptr);

    // Shows what was read from `mapFile`; a map that could not be read shows why.
    void showNameMap(const QString& mapFile, const NameMapReader::NameMap& map);

    QLabel* summaryLabel() const { return m_summary; }
    QLineEdit* filterEdit() const { return m_filter; }
    QCheckBox* missingOnlyBox() const { return m_missingOnly; }
    QTreeView* entryView() const { return m_view; }
    // Copies the current entry as a line of a name map; Ctrl+C in the list, and its context
    // menu.
    QAction* copyEntryAction() const { return m_copyEntry; }

    // Wide enough for a host name and a resource name side by side.
    QSize sizeHint() const override;

signals:
    // The icon of the entry made current; empty for an entry that does not resolve.
    void iconChosen(const QString& iconName);

private:
    void chooseCurrentEntry();
    void copyCurrentEntry();

    NameMapModel* m_model;
    QLabel* m_summary;
    QLineEdit* m_filter;
    QCheckBox* m_missingOnly;
    QTreeView* m_view;
    QAction* m_copyEntry;
};

} // namespace tarn::gallery
