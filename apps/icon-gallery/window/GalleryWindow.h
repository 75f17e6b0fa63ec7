// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "IconCollection.h"
#include "IconExporter.h"

#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QSpinBox;

namespace tarn::gallery {

class IconDetailsPanel;
class IconExportDialog;
class IconFilterModel;
class IconListModel;
class NameMapPanel;

// Every icon of the collection in a grid, narrowed by name and directory, drawn at a size
// from 16 to 64 px, with the details of the selected icon beside it. A host's name map,
// once opened, is listed beside the grid; choosing one of its entries selects its icon. The
// selected icon can be copied as its path, a C++ line or a name-map entry, and exported.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    explicit GalleryWindow(IconCollection collection, QWidget* parent = nullptr);

    QLineEdit* filterEdit() const { return m_filter; }
    // "All directories" first, then the collection's directories in their order.
    QComboBox* directorySelector() const { return m_directory; }
    QSpinBox* sizeSelector() const { return m_size; }
    QListView* iconView() const { return m_view; }
    IconDetailsPanel* detailsPanel() const { return m_details; }
    // Hidden until a name map is opened.
    NameMapPanel* nameMapPanel() const { return m_nameMap; }
    // In the File menu; asks for the file in a dialog that does not block.
    QAction* openNameMapAction() const { return m_openNameMap; }
    // In the File menu; asks for the size and the file in a dialog that does not block.
    // Ctrl+E, wherever the focus is in the window.
    QAction* exportAction() const { return m_export; }
    // In the Edit menu and the grid's context menu, for the selected icon: its path (Ctrl+C
    // wherever the focus is, except in the name-map panel, which copies an entry, and in the
    // search box while it has text selected), the C++ line that gets it from the icon
    // service, and a name-map entry for it.
    QAction* copyPathAction() const { return m_copyPath; }
    QAction* copyCodeAction() const { return m_copyCode; }
    QAction* copyMapEntryAction() const { return m_copyMapEntry; }
    // What the last export or copy did.
    QLabel* statusLabel() const { return m_status; }

    // Shows the map, or why it could not be read. Before the window shows, reads it at once
    // and returns that reason, empty when the map was read; afterwards reads it beside the
    // event loop, returns nothing and the panel tells when it is shown.
    QString openNameMap(const QString& mapFile);
    // Exports the selected icon as --export does, and says so in the status line.
    IconExporter::FileResult exportSelectedIcon(const QString& file, QSize size,
                                                ImageFileWriter::Existing existing);
    // Selects the icon in the grid, showing every icon again if the grid's filter or
    // directory hides it; an empty name clears the selection. The selected icon is the
    // current one, whose details and actions the window shows: a filter that hides it clears
    // them, and they come back with it.
    void selectIcon(const QString& iconName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFilter(const QString& text);
    void showDirectory(int selectorIndex);
    void setIconSize(int size);
    void showCurrentIcon();
    // The current icon is the selected one, and the one the user chose.
    void followCurrentIcon(const QModelIndex& current);
    void followSelection();
    // Runs a change of the grid's rows, then selects the chosen icon again if it is shown,
    // or shows none while it is hidden.
    template <class Change>
    void keepingTheChosenIcon(Change change);
    void askForNameMap();
    void askForExport();
    // Exports from the dialog, asking first whether to replace a file that exists.
    void exportFromDialog(IconExportDialog* dialog, const QString& file, QSize size);
    QString currentIconName() const;
    // Where the grid shows the icon of that name; invalid while it is hidden.
    QModelIndex shownIndexOf(const QString& iconName) const;
    void copyText(const QString& text, const QString& what);
    void showIconMenu(const QPoint& position);
    void updateCount();

    IconCollection m_collection;
    IconListModel* m_model;
    IconFilterModel* m_filtered;
    QLineEdit* m_filter;
    QComboBox* m_directory;
    QSpinBox* m_size;
    QListView* m_view;
    IconDetailsPanel* m_details;
    NameMapPanel* m_nameMap;
    QAction* m_openNameMap;
    QAction* m_export;
    QAction* m_copyPath;
    QAction* m_copyCode;
    QAction* m_copyMapEntry;
    QMenu* m_iconMenu;
    // The icon last selected; it stays chosen while a filter hides it.
    QString m_chosenIcon;
    bool m_changingRows = false;
    QString m_lastMapFile;
    QString m_lastExportDirectory;
    QLabel* m_count;
    QLabel* m_status;
};

} // namespace tarn::gallery
