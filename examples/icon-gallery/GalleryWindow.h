#pragma once

#include "IconCollection.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QSortFilterProxyModel;
class QSpinBox;

namespace tarn::gallery {

class IconDetailsPanel;
class IconListModel;

// Every icon of the collection in a grid, narrowed by name and directory, drawn at a size
// from 16 to 64 px, with the details of the selected icon beside it.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int smallestIconSize = 16;
    static constexpr int largestIconSize = 64;

    explicit GalleryWindow(IconCollection collection, QWidget* parent = nullptr);

    QLineEdit* filterEdit() const { return m_filter; }
    // "All directories" first, then the collection's directories in their order.
    QComboBox* directorySelector() const { return m_directory; }
    QSpinBox* sizeSelector() const { return m_size; }
    QListView* iconView() const { return m_view; }
    IconDetailsPanel* detailsPanel() const { return m_details; }

private:
    void setFilter(const QString& text);
    void showDirectory(int selectorIndex);
    void setIconSize(int size);
    void showCurrentIcon();
    void updateCount();

    IconCollection m_collection;
    IconListModel* m_model;
    QSortFilterProxyModel* m_filtered;
    QLineEdit* m_filter;
    QComboBox* m_directory;
    QSpinBox* m_size;
    QListView* m_view;
    IconDetailsPanel* m_details;
    QLabel* m_count;
};

} // namespace tarn::gallery
