// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"
#include "NameMapReader.h"
#include "NameMapTable.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stop_token>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;
class QTreeView;

namespace tarn::gallery {

class NameMapModel;

// A host's name map: its host names with their icons and resource names, narrowed by host
// name, optionally to the entries that do not resolve, under a summary of the file and its
// warnings. A map is read on a thread of its own, which Cancel stops, so that the window
// takes input all the while.
class NameMapPanel : public QWidget {
    Q_OBJECT

public:
    explicit NameMapPanel(QWidget* parent = nullptr);
    // Stops a reading that is still running and waits for it.
    ~NameMapPanel() override;

    // Shows what was read from `mapFile`; a map that could not be read shows why. Makes the
    // entries' table here, which takes a second for a large map: before the window shows.
    void showNameMap(const QString& mapFile, const NameMapReader::NameMap& map);
    // Reads `mapFile` beside the event loop and shows it once read, in place of any reading
    // still running.
    void readNameMap(const IconCollection& collection, const QString& mapFile);
    bool isReading() const;

    QLabel* summaryLabel() const { return m_summary; }
    QListWidget* warningList() const { return m_warnings; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLineEdit* filterEdit() const { return m_filter; }
    QCheckBox* missingOnlyBox() const { return m_missingOnly; }
    QTreeView* entryView() const { return m_view; }
    // Copies the current entry as a line of a name map, with the suggested icon for one that
    // does not resolve; Ctrl+C in the list, and its context menu.
    QAction* copyEntryAction() const { return m_copyEntry; }

    // Wide enough for a host name and two resource names side by side.
    QSize sizeHint() const override;

signals:
    // The icon of the entry made current, or the one suggested for it; empty if none.
    void iconChosen(const QString& iconName);
    // A map was read and is shown; `error` as NameMapReader gives it.
    void nameMapShown(const QString& error);

private:
    void chooseCurrentEntry();
    void copyCurrentEntry();
    // What a reader thread delivers: the map and its entries' table.
    struct Reading {
        NameMapReader::NameMap map;
        NameMapTable table;
    };

    void showNameMap(const QString& mapFile, const NameMapReader::NameMap& map, NameMapTable table);
    void cancelReading();
    void finishReading(int reading, const QString& mapFile, Reading read);
    void showReading(bool reading);

    NameMapModel* m_model;
    QLabel* m_summary;
    QListWidget* m_warnings;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    QLineEdit* m_filter;
    QCheckBox* m_missingOnly;
    QTreeView* m_view;
    QAction* m_copyEntry;
    // Of the readings started, the latest counts; earlier ones are stopped and ignored.
    int m_latestReading = 0;
    std::stop_source m_stopReading;
    QString m_readingFile;
    QList<QPointer<QThread>> m_readers;
};

} // namespace tarn::gallery
