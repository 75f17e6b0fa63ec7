// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "GalleryWindow.h"

#include "GallerySizes.h"
#include "IconDetailsPanel.h"
#include "IconExportDialog.h"
#include "IconFilterModel.h"
#include "IconListModel.h"
#include "IconNameDelegate.h"
#include "IconSnippets.h"
#include "NameMapPanel.h"
#include "NameMapReader.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "Platform/Qt/IconResources/IconResources.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace tarn::gallery {

// Builds the window and keeps one selected icon in step across the grid, the details, the actions
// and the name map. Icon names go from the collection into a list model, through a filter model
// and into the grid, so the indexes used here are the filter model's. The grid's current index is
// what details and actions follow, while m_chosenIcon remembers the choice when a filter hides it;
// changes of rows run through keepingTheChosenIcon to hold the two together. m_collection is
// declared first because the filter model's initialiser reads it after the move.
GalleryWindow::GalleryWindow(IconCollection collection, QWidget* parent)
    : QWidget(parent)
    , m_collection(std::move(collection))
    , m_model(new IconListModel(this))
    , m_filtered(new IconFilterModel(IconSearch::fromResources(m_collection.iconNames()), this))
    , m_filter(new QLineEdit)
    , m_directory(new QComboBox)
    , m_size(new QSpinBox)
    , m_view(new QListView)
    , m_details(new IconDetailsPanel)
    , m_nameMap(new NameMapPanel)
    , m_openNameMap(new QAction(tr("&Open name map…"), this))
    , m_export(new QAction(tr("&Export…"), this))
    , m_copyPath(new QAction(tr("Copy &path"), this))
    , m_copyCode(new QAction(tr("Copy C++ &line"), this))
    , m_copyMapEntry(new QAction(tr("Copy name-map &entry"), this))
    , m_iconMenu(new QMenu(this))
    , m_count(new QLabel)
    , m_status(new QLabel)
{
    setWindowTitle(tr("Tarn icon gallery"));

    m_filtered->setSourceModel(m_model);

    m_filter->setPlaceholderText(tr("Search names, directories and pictures"));
    m_filter->setClearButtonEnabled(true);
    // Sorted as a file dialog sorts, each with its count; the item keeps the directory's
    // index in the collection.
    m_directory->addItem(tr("All directories (%1)").arg(m_collection.iconCount()), -1);
    // Sorts indexes instead of directories, because showDirectory looks a directory up by its
    // place in the collection. Directories b, A give the order 1, 0 and so the items A with 1 and
    // b with 0.
    std::vector<int> byName(m_collection.directories().size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(), [this](int a, int b) {
        return m_collection.directories()[static_cast<std::size_t>(a)].name.compare(
                   m_collection.directories()[static_cast<std::size_t>(b)].name,
                   Qt::CaseInsensitive)
               < 0;
    });
    for (const int index : byName) {
        const IconCollection::Directory& directory =
            m_collection.directories()[static_cast<std::size_t>(index)];
        m_directory->addItem(tr("%1 (%2)").arg(directory.name).arg(directory.iconNames.size()),
                             index);
    }
    m_size->setRange(GallerySizes::smallestIconSize, GallerySizes::largestIconSize);
    m_size->setSuffix(tr(" px"));
    m_size->setValue(32);

    m_view->setViewMode(QListView::IconMode);
    m_view->setMovement(QListView::Static);
    m_view->setResizeMode(QListView::Adjust);
    // Two lines for a name, broken where its words meet, and the end of a longer one kept:
    // the end tells IfcAirTerminalTypeEnum.GRILLE from its neighbours.
    m_view->setWordWrap(true);
    m_view->setTextElideMode(Qt::ElideMiddle);
    m_view->setItemDelegate(new IconNameDelegate(m_view));
    m_view->setModel(m_filtered);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_filter, 1);
    controls->addWidget(m_directory);
    controls->addWidget(new QLabel(tr("Size")));
    controls->addWidget(m_size);
    controls->addWidget(m_count);

    m_openNameMap->setShortcut(QKeySequence::Open);
    auto* menuBar = new QMenuBar;
    QMenu* fileMenu = menuBar->addMenu(tr("&File"));
    fileMenu->addAction(m_openNameMap);
    fileMenu->addAction(m_export);
    fileMenu->addSeparator();
    fileMenu->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    m_export->setShortcut(tr("Ctrl+E"));
    // Ctrl+C copies the path from everywhere but the name-map panel, which copies an entry
    // with it: two shortcuts of one key in reach of the focus would both be dead.
    m_copyPath->setShortcut(QKeySequence::Copy);
    m_copyPath->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // With this context the shortcut works while the focus is in a widget that holds the action,
    // or in a child of it. A control added to the window needs the action here too.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_filter, m_directory, m_size, m_view,
                                                           m_details, m_status}) {
        widget->addAction(m_copyPath);
    }
    // The search box would take both keys for its own editing.
    m_filter->installEventFilter(this);
    // Both menus show the same action objects, so showCurrentIcon enables or disables an entry in
    // both at once.
    const QList<QAction*> copyActions{m_copyPath, m_copyCode, m_copyMapEntry};
    menuBar->addMenu(tr("&Edit"))->addActions(copyActions);
    m_iconMenu->addActions(copyActions);
    m_iconMenu->addSeparator();
    m_iconMenu->addAction(m_export);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_nameMap->hide();
    // The details scroll rather than take the grid's room in a small window.
    auto* details = new QScrollArea;
    details->setWidget(m_details);
    details->setWidgetResizable(true);
    details->setFrameShape(QFrame::NoFrame);
    // Room for a square icon's previews and most paths; a wide drawing's previews scroll.
    details->setMinimumWidth(300);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_nameMap);
    splitter->addWidget(m_view);
    splitter->addWidget(details);
    // Index 1 is the grid, added second: it takes the spare width when the window grows and cannot
    // be dragged shut. Both calls depend on the order of the addWidget calls.
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(1, false);
    // The scroll area would ask for little more than its minimum: the details' own width.
    splitter->setSizes({280, 720, 440});

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);

    connect(m_filter, &QLineEdit::textChanged, this, &GalleryWindow::setFilter);
    connect(m_directory, &QComboBox::currentIndexChanged, this, &GalleryWindow::showDirectory);
    connect(m_size, &QSpinBox::valueChanged, this, &GalleryWindow::setIconSize);
    // setModel gave the view a new selection model, so these two connections have to come after
    // it; another setModel would leave them on the old one.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GalleryWindow::followCurrentIcon);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GalleryWindow::followSelection);
    // The details of a newly selected icon may change the grid's width, and the grid reflows
    // some time after: keep that icon in sight.
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (m_view->currentIndex().isValid()) {
            m_view->scrollTo(m_view->currentIndex(), QAbstractItemView::PositionAtCenter);
        }
    });
    connect(m_openNameMap, &QAction::triggered, this, &GalleryWindow::askForNameMap);
    connect(m_export, &QAction::triggered, this, &GalleryWindow::askForExport);
    // The name is read when the action is triggered, not when it is connected, so the copy is of
    // the icon current at that moment.
    connect(m_copyPath, &QAction::triggered, this,
            [this] { copyText(currentIconName(), tr("path")); });
    connect(m_copyCode, &QAction::triggered, this,
            [this] { copyText(IconSnippets::codeLine(currentIconName()), tr("C++ line")); });
    connect(m_copyMapEntry, &QAction::triggered, this, [this] {
        const QString name = currentIconName();
        copyText(IconSnippets::nameMapEntry(IconSnippets::hostName(name), name),
                 tr("name-map entry"));
    });
    connect(m_view, &QWidget::customContextMenuRequested, this, &GalleryWindow::showIconMenu);
    connect(m_nameMap, &NameMapPanel::iconChosen, this, &GalleryWindow::selectIcon);

    // The selectors got their first values before they were connected, so the first state is set
    // by hand. The size goes first, so that the model knows its item size before it gets rows;
    // entry 0 carries -1, which stands for all icons.
    setIconSize(m_size->value());
    showDirectory(0);
    showCurrentIcon();
    resize(1200, 750);
}

// Sees the search box's events before the box does; returning true keeps an event from it.
bool GalleryWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Down and Enter take the search into the grid: onto the chosen icon if it is shown, else
    // onto the best match, which they select.
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)
            && m_filtered->rowCount() > 0) {
            if (!m_view->currentIndex().isValid()) {
                // This reaches followCurrentIcon just as a click does, so the best match becomes
                // the chosen icon and its details show.
                m_view->setCurrentIndex(m_filtered->index(0, 0));
            }
            m_view->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    // Qt sends this event to the focused widget before it looks for a shortcut, and a widget that
    // accepts it gets the key as ordinary input.
    if (watched == m_filter && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With text selected in the box, Ctrl+C copies that text; with none selected, it copies
        // the icon's path.
        const bool copiesText = key->matches(QKeySequence::Copy) && m_filter->hasSelectedText();
        if (!copiesText
            && (key->matches(QKeySequence::Copy)
                || QKeySequence(key->keyCombination()) == m_export->shortcut())) {
            // Left unaccepted, the key goes to the window's shortcut.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The query may add, remove or reorder rows, so the count is taken after it is set.
void GalleryWindow::setFilter(const QString& text)
{
    keepingTheChosenIcon([&] { m_filtered->setQuery(text); });
    updateCount();
}

void GalleryWindow::showDirectory(int selectorIndex)
{
    const auto& directories = m_collection.directories();
    // The position in the selector is not the directory's index, as the entries are sorted and
    // "All directories" comes first. The index is in the item's data; one outside the collection,
    // -1 among them, shows all icons.
    const int directory = m_directory->itemData(selectorIndex).toInt();
    keepingTheChosenIcon([&] {
        m_model->setIconNames(directory < 0 || directory >= static_cast<int>(directories.size())
                                  ? m_collection.iconNames()
                                  : directories[static_cast<std::size_t>(directory)].iconNames);
    });
    updateCount();
}

void GalleryWindow::setIconSize(int size)
{
    // Room for the icon, two lines of name and some margin, and never narrower than 112. With a
    // font 17 px high, size 32 gives 112 by 32 + 34 + 16 = 82; the width starts to grow above size
    // 88.
    const QSize cell(std::max(size + 24, 112), size + 2 * m_view->fontMetrics().height() + 16);
    m_view->setIconSize(QSize(size, size));
    // A size from the model spares the view measuring, and so loading, every icon up front.
    m_model->setItemSize(cell, size);
    m_view->setGridSize(cell);
    // Two columns at least, beside an open name-map panel too.
    m_view->setMinimumWidth(2 * cell.width() + m_view->verticalScrollBar()->sizeHint().width()
                            + 2 * m_view->frameWidth());
}

// Choose Lock, then type a query that hides it: the grid has no current icon and the details
// empty, but m_chosenIcon still names Lock. Clear the query and Lock is found, selected and shown
// again.
template <class Change>
void GalleryWindow::keepingTheChosenIcon(Change change)
{
    // Removing or resetting rows can move or drop the current index. Without this flag
    // followCurrentIcon would take that for the user's choice and overwrite m_chosenIcon before it
    // is looked up below.
    m_changingRows = true;
    change();
    const QModelIndex chosen = shownIndexOf(m_chosenIcon);
    if (chosen.isValid()) {
        m_view->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
    } else {
        m_view->selectionModel()->clear();
    }
    m_changingRows = false;
    // The followers kept still during the change, so details and actions are brought up to date
    // once here.
    showCurrentIcon();
}

void GalleryWindow::followCurrentIcon(const QModelIndex& current)
{
    if (m_changingRows) {
        return;
    }
    // Tab and a click beside the icons make an icon current without selecting it.
    if (current.isValid() && !m_view->selectionModel()->isSelected(current)) {
        m_view->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    }
    // An invalid index gives an empty name, so losing the current icon outside a change of rows
    // also forgets the choice.
    m_chosenIcon = current.data(IconListModel::IconNameRole).toString();
    showCurrentIcon();
}

void GalleryWindow::followSelection()
{
    // Ctrl+click takes the selection from the current icon: then none is chosen.
    if (!m_changingRows && !m_view->selectionModel()->hasSelection()
        && m_view->currentIndex().isValid()) {
        // This calls followCurrentIcon with an invalid index, which empties m_chosenIcon and the
        // details; a later filter change then does not bring the icon back.
        m_view->selectionModel()->clearCurrentIndex();
    }
}

// An empty name means no icon: the details get it as it is, and the actions that need an icon are
// disabled. Opening a name map needs none and stays enabled.
void GalleryWindow::showCurrentIcon()
{
    const QString name = currentIconName();
    m_details->showIcon(name);
    for (QAction* action : {m_export, m_copyPath, m_copyCode, m_copyMapEntry}) {
        action->setEnabled(!name.isEmpty());
    }
}

QString GalleryWindow::currentIconName() const
{
    return m_view->currentIndex().data(IconListModel::IconNameRole).toString();
}

QModelIndex GalleryWindow::shownIndexOf(const QString& iconName) const
{
    if (iconName.isEmpty()) {
        return {};
    }
    // Searches from the first row and stops at the first hit; value(0) turns an empty result into
    // an invalid index. Rows the filter hides are not in this model and so are not found.
    return m_filtered
        ->match(m_filtered->index(0, 0), IconListModel::IconNameRole, iconName, 1,
                Qt::MatchExactly | Qt::MatchCaseSensitive)
        .value(0);
}

void GalleryWindow::copyText(const QString& text, const QString& what)
{
    // The text is made from the name before this check, so it may hold something even with no icon
    // selected; the name has to be tested as well.
    if (text.isEmpty() || currentIconName().isEmpty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    // Both values go in with one arg call, so a percent sign in the copied text is not taken for a
    // placeholder.
    m_status->setText(tr("Copied the %1: %2").arg(what, text));
}

void GalleryWindow::showIconMenu(const QPoint& position)
{
    const QModelIndex index = m_view->indexAt(position);
    if (!index.isValid()) {
        return;
    }
    // The menu's actions work on the current icon, so the icon under the pointer must become
    // current before the menu opens.
    m_view->setCurrentIndex(index);
    m_iconMenu->popup(m_view->viewport()->mapToGlobal(position));
}

void GalleryWindow::askForExport()
{
    const QString name = currentIconName();
    if (name.isEmpty()) {
        return;
    }
    // The icon's own proportions at the height of a large toolbar icon.
    constexpr int height = 32;
    const double aspectRatio =
        platform::qt::IconResources::instance().getAspectRatio(name.toStdString());
    // A drawing 1.5 times as wide as high gives 48 by 32. Rounding takes a very narrow one to 0,
    // which the lower limit raises to 1, and a very wide one stops at the dialog's largest edge.
    const int width = std::clamp(static_cast<int>(std::lround(height * aspectRatio)), 1,
                                 IconExportDialog::largestEdge);
    auto* dialog = new IconExportDialog(
        name, QSize(width, height),
        m_lastExportDirectory.isEmpty() ? QDir::currentPath() : m_lastExportDirectory, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        dialog, &IconExportDialog::exportRequested, this,
        [this, dialog](const QString& file, QSize size) { exportFromDialog(dialog, file, size); });
    // Returns at once and blocks input to this window while the dialog is open. The user therefore
    // cannot pick another icon meanwhile, which matters because exportSelectedIcon reads the
    // selection anew.
    dialog->open();
}

void GalleryWindow::exportFromDialog(IconExportDialog* dialog, const QString& file, QSize size)
{
    // The first try keeps an existing file, and its result tells whether one was in the way; the
    // question is asked just in that case.
    const IconExporter::FileResult result =
        exportSelectedIcon(file, size, ImageFileWriter::Existing::Keep);
    if (!result.occupied) {
        dialog->showOutcome(result.written, result.message);
        return;
    }
    auto* question = new QMessageBox(
        QMessageBox::Question, tr("Replace %1?").arg(QFileInfo(file).fileName()),
        tr("%1 exists. Replace it with the export?").arg(QFileInfo(file).absoluteFilePath()),
        QMessageBox::Cancel, dialog);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* replace = question->addButton(tr("&Replace"), QMessageBox::AcceptRole);
    question->setDefaultButton(replace);
    // The dialog is the connection's context, so the handler goes when the dialog does. Cancel
    // reaches no handler: nothing is written and the export dialog stays open for another name.
    connect(replace, &QPushButton::clicked, dialog, [this, dialog, file, size] {
        const IconExporter::FileResult replaced =
            exportSelectedIcon(file, size, ImageFileWriter::Existing::Replace);
        dialog->showOutcome(replaced.written, replaced.message);
    });
    question->open();
}

IconExporter::FileResult GalleryWindow::exportSelectedIcon(const QString& file, QSize size,
                                                           ImageFileWriter::Existing existing)
{
    const QString name = currentIconName();
    if (name.isEmpty()) {
        // Neither written nor occupied, so exportFromDialog shows the message and does not ask
        // about replacing.
        return {false, false, tr("no icon is selected")};
    }
    IconExporter::FileResult result =
        IconExporter(m_collection).exportToFile(name, size, file, existing);
    // A failed export leaves the remembered directory alone, so the next dialog starts where a
    // file was last written.
    if (result.written) {
        m_lastExportDirectory = QFileInfo(file).absolutePath();
        m_status->setText(result.message);
    }
    return result;
}

QString GalleryWindow::openNameMap(const QString& mapFile)
{
    m_nameMap->show();
    // Kept even if the read fails, so the next file dialog opens in the same directory.
    m_lastMapFile = mapFile;
    if (isVisible()) {
        m_nameMap->readNameMap(m_collection, mapFile);
        return {};
    }
    // Before the window shows, nothing can freeze, and the caller wants to know the outcome.
    const NameMapReader::NameMap map = NameMapReader(m_collection).read(mapFile);
    m_nameMap->showNameMap(mapFile, map);
    return map.error;
}

void GalleryWindow::askForNameMap()
{
    auto* dialog = new QFileDialog(this, tr("Open name map"), QFileInfo(m_lastMapFile).path(),
                                   tr("Name maps (*.json);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // The signal drops the reason that openNameMap returns; with the window visible that is always
    // empty, and the panel reports the outcome.
    connect(dialog, &QFileDialog::fileSelected, this, &GalleryWindow::openNameMap);
    dialog->open();
}

void GalleryWindow::selectIcon(const QString& iconName)
{
    // Set before the filter and directory are reset, since both resets go through
    // keepingTheChosenIcon, which selects whatever is named here. It also matters for an empty
    // name: if the chosen icon is hidden, nothing is current, clear() reports no change, and the
    // old choice would return with its row.
    m_chosenIcon = iconName;
    if (iconName.isEmpty()) {
        m_view->selectionModel()->clear();
        return;
    }
    QModelIndex index = shownIndexOf(iconName);
    if (!index.isValid()) {
        m_filter->clear();
        m_directory->setCurrentIndex(0);
        // The two resets refill the rows before they return, so this second search covers the
        // whole collection.
        index = shownIndexOf(iconName);
    }
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void GalleryWindow::updateCount()
{
    QString text = tr("%1 of %2 icons").arg(m_filtered->rowCount()).arg(m_collection.iconCount());
    // Some of the rows shown may match just part of the query: with 5 rows of which 2 match fully,
    // the text ends in "; 2 match every word". When all rows match fully, the addition is left
    // out.
    if (const int full = m_filtered->fullMatchCount(); full < m_filtered->rowCount()) {
        text += tr("; %1 match every word").arg(full);
    }
    if (!m_filtered->didYouMean().isEmpty()) {
        text += tr("; did you mean \u201c%1\u201d?").arg(m_filtered->didYouMean());
    }
    m_count->setText(text);
}

} // namespace tarn::gallery
