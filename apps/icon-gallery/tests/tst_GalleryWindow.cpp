// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "AssertRecorder.h"
#include "CommandLine.h"
#include "GalleryProgram.h"
#include "GallerySizes.h"
#include "GalleryWindow.h"
#include "IconCollection.h"
#include "IconDetailsPanel.h"
#include "IconListModel.h"
#include "NameMapModel.h"
#include "NameMapPanel.h"
#include "QStringPrinter.h"
#include "RowName.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using tarn::gallery::GallerySizes;
using tarn::gallery::GalleryWindow;
using tarn::gallery::IconCollection;
using tarn::gallery::IconDetailsPanel;
using tarn::gallery::IconListModel;
using tarn::gallery::NameMapModel;

namespace {

// Each test gets a window of its own, built from the icon resources and not shown until the test
// asks for it. The helpers read the model behind the window's icon view, so they see what the
// directory choice and the filter have left, while `collection` gives the full set from which
// expected values are worked out.
class GalleryWindowTest : public testing::Test {
protected:
    GalleryWindowTest()
        : window(IconCollection::fromResources())
    {
    }

    // Rows are those left after filtering: a row number kept from before a change of filter or
    // directory may stand for another icon afterwards.
    QAbstractItemModel* shown() const { return window.iconView()->model(); }

    QStringList shownFileNames() const
    {
        QStringList names;
        for (int row = 0; row < shown()->rowCount(); ++row) {
            // A file name that two directories share is shown with its directory.
            names.append(shown()->index(row, 0).data().toString().section('/', -1));
        }
        // "misc/star.png" is cut to "star.png", and a text without a slash comes back whole, so
        // both forms compare with plain file names.
        return names;
    }

    // Entries read like "misc (39)". Searching for "misc (" finds the entry without knowing its
    // count, and the bracket keeps a name from matching a longer one that begins with it. It
    // returns void because googletest's ASSERT macros need that.
    void selectDirectory(const QString& name)
    {
        QComboBox* selector = window.directorySelector();
        const int index = selector->findText(name + " (", Qt::MatchStartsWith);
        // findText gives -1 when nothing matches, and index 0 is the entry for all directories, so
        // a named directory has to be at 1 or above.
        ASSERT_GE(index, 1) << name.toStdString();
        selector->setCurrentIndex(index);
    }

    // The box is cleared first because typed keys are added to what it holds. Each character
    // arrives as its own key event, so the filter passes through every prefix of `text`; an empty
    // `text` leaves the box cleared.
    void typeFilter(const QString& text)
    {
        window.filterEdit()->clear();
        QTest::keyClicks(window.filterEdit(), text);
    }

    // Lays the view out and clicks the item in `row`, as a user would.
    void clickRow(int row)
    {
        window.show();
        QListView* view = window.iconView();
        const QModelIndex index = shown()->index(row, 0);
        // Until the view has laid out its items the rectangle is empty, and a click at its centre
        // would hit nothing. The wait keeps the event loop running so that the layout can happen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(index).isEmpty(); }));
        // visualRect is in viewport coordinates, so the click has to go to the viewport and not to
        // the view around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Read separately from the one given to the window, so that expected names and counts do not
    // come from the object under test.
    const IconCollection collection = IconCollection::fromResources();
    GalleryWindow window;
};

// Whether `icon` is drawn somewhere in `area` of `picture`: every opaque pixel of it found
// unchanged. The decoration sits centred at the top of its item, above the name.
bool containsOpaquePixels(const QImage& picture, const QRect& area, const QImage& icon)
{
    // Transparent pixels are skipped in the search below, so an icon without one opaque pixel
    // would match at the first position tried. This pass looks for such a pixel first; a null
    // image has none and ends in false as well.
    bool opaque = false;
    for (int y = 0; y < icon.height() && !opaque; ++y) {
        for (int x = 0; x < icon.width() && !opaque; ++x) {
            opaque = qAlpha(icon.pixel(x, y)) == 255;
        }
    }
    if (!opaque) {
        return false;
    }
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With an area of height
    // 50 at 0 and an icon 48 high, bottom() is 49 and the tops 0, 1 and 2 are tried. An icon
    // larger than the area is never compared and gives false. `area` has to lie within `picture`.
    for (int top = area.top(); top + icon.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + icon.width() <= area.right() + 1; ++left) {
            bool matches = true;
            for (int y = 0; y < icon.height() && matches; ++y) {
                for (int x = 0; x < icon.width() && matches; ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    // Pixels that are partly transparent blend with whatever is painted behind
                    // them, so only those with alpha 255 can be expected unchanged.
                    matches = qAlpha(pixel) != 255 || picture.pixel(left + x, top + y) == pixel;
                }
            }
            if (matches) {
                return true;
            }
        }
    }
    return false;
}

// TARN_NAME_MAPS has to be defined as a string literal: it is joined to the "/" at compile time.
QString mapPath(const QString& fileName)
{
    return QStringLiteral(TARN_NAME_MAPS "/") + fileName;
}

// What a view shows of `column`, row by row.
QStringList columnTexts(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        texts.append(model->index(row, column).data().toString());
    }
    return texts;
}

// Icons are compared as images of one fixed size, because two QIcon objects have no comparison of
// their own.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(20, 20).toImage();
}

// Adds the name map panel to the fixture. Entries are found by their host name as currently
// listed, and clicking one is followed through to the icon that becomes current in the grid, which
// ties the panel and the icon view together.
class GalleryWindowNameMap : public GalleryWindowTest {
protected:
    QAbstractItemModel* entries() const { return window.nameMapPanel()->entryView()->model(); }

    // Lays the entry list out and clicks the entry of that host name, as a user would.
    void clickEntry(const QString& hostName)
    {
        window.show();
        QTreeView* view = window.nameMapPanel()->entryView();
        // indexOf gives -1 when no listed row has the name, for instance because the panel's
        // filter hides it; the check below stops before that is used as a row.
        const int row = static_cast<int>(
            columnTexts(entries(), NameMapModel::HostNameColumn).indexOf(hostName));
        ASSERT_GE(row, 0) << hostName.toStdString();
        const QModelIndex index = entries()->index(row, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(index).isEmpty(); }));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    // Without a current icon the index is invalid and its data converts to an empty string, so an
    // empty result means that nothing is current.
    QString currentIconName() const
    {
        return window.iconView()->currentIndex().data(IconListModel::IconNameRole).toString();
    }

    // A shown window reads a map beside its event loop. The limit is ctest's, not a goal.
    void waitForNameMap() const
    {
        // The limit is in milliseconds, ten minutes. Waiting this way also processes events, which
        // the reading needs to hand over its result.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.nameMapPanel()->isReading(); }, 600'000));
    }

    // Writes a JSON object of `count` members, one per line, and returns its path. The members are
    // plain text from `member`, so a key can be repeated. The file is closed on return, and it
    // goes when `directory` is destroyed, so the caller has to keep that alive while the map is in
    // use. The open is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    static QString writeMap(const QTemporaryDir& directory, const QString& name,
                            const std::function<QByteArray(int)>& member, int count)
    {
        const QString mapFile = directory.filePath(name);
        QFile file(mapFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\n");
        for (int i = 0; i < count; ++i) {
            // JSON allows no comma after the last member: with a count of 3, members 0 and 1 get
            // one and member 2 does not.
            file.write(member(i) + (i + 1 < count ? ",\n" : "\n"));
        }
        file.write("}\n");
        return mapFile;
    }
};

// A filter text and the state of the missing-only box, with the host names that both together
// should leave, in the order listed.
struct NameMapFilterRow {
    const char* name;
    QString filter;
    bool missingOnly;
    QStringList hostNames;
};

// Each row runs as a test of its own with a fresh window, so no filter carries over from one row
// to the next.
class GalleryWindowNameMapFilter : public GalleryWindowNameMap,
                                   public testing::WithParamInterface<NameMapFilterRow> {};

// The filter is held against file names alone; the directory part of an icon's name does not
// count.
struct FilterRow {
    const char* name;
    QString directory; // empty: all directories
    QString filter;
};

// What the details panel should show for one icon of the misc directory. The aspect ratio is kept
// as the displayed text and turned back into a number to work out the preview sizes.
struct DetailsRow {
    const char* name;
    QString iconName;
    QString rasterSize;
    QString aspectRatio;
};

} // namespace

// The counts are those of the icon resources, so adding or removing an icon changes the texts
// expected here. The directories have to add up to the first entry: 8 + 3 + 290 + 715 + 39 + 2 + 8
// = 1065.
TEST_F(GalleryWindowTest, StartsWithEveryIconAndEveryDirectory)
{
    EXPECT_EQ(shown()->rowCount(), collection.iconCount());
    QStringList choices;
    for (int i = 0; i < window.directorySelector()->count(); ++i) {
        choices.append(window.directorySelector()->itemText(i));
    }
    // Sorted as a file dialog sorts them, each with its count.
    EXPECT_EQ(choices, (QStringList{"All directories (1065)", "Disciplines (8)", "file-types (3)",
                                    "IFC (290)", "mappedFromDrc (715)", "misc (39)", "Search (2)",
                                    "TrackerDialog (8)"}));
}

// The expected names are worked out from the collection with a plain, case-insensitive substring
// search, so the rows hold no counts that a new icon would upset. In "(asXref)" the brackets have
// to be matched as characters; read as a regular expression they would only form a group.
TEST_F(GalleryWindowTest, FilterAndDirectoryNarrowTheIconsAsYouType)
{
    const FilterRow rows[] = {
        {"filter alone, letter case ignored", {}, "_16X16.SVG"},
        {"filter with characters that mean something to a pattern", {}, "(asXref)"},
        {"directory alone", "misc", {}},
        {"directory and filter", "mappedFromDrc", "_16x16"},
        {"filter that matches nothing", "Search", "Lock"},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // One window serves all rows, so a directory chosen by the row before has to be taken back
        // first.
        window.directorySelector()->setCurrentIndex(0);
        if (!row.directory.isEmpty()) {
            selectDirectory(row.directory);
        }
        typeFilter(row.filter);

        QStringList expected;
        for (const IconCollection::Directory& directory : collection.directories()) {
            for (const QString& name : directory.iconNames) {
                // Cut in the same way as in shownFileNames, so that both lists hold bare file
                // names.
                const QString fileName = name.section('/', -1);
                if ((row.directory.isEmpty() || directory.name == row.directory)
                    && fileName.contains(row.filter, Qt::CaseInsensitive)) {
                    expected.append(fileName);
                }
            }
        }
        // In any order: how the search ranks is its own test's business.
        QStringList shownNames = shownFileNames();
        // Sorting keeps duplicates, so a file name that occurs in two directories has to be shown
        // twice.
        shownNames.sort();
        expected.sort();
        EXPECT_EQ(shownNames, expected);
    }

    // Typing narrows one key at a time, and clearing the box brings every icon back.
    window.directorySelector()->setCurrentIndex(0);
    window.filterEdit()->clear();
    int previous = shown()->rowCount();
    for (const QChar key : QStringLiteral("Lock_2")) {
        QTest::keyClick(window.filterEdit(), key.toLatin1());
        // A longer text can leave the number of matches as it was, so a key may keep the count but
        // not raise it.
        EXPECT_LE(shown()->rowCount(), previous);
        previous = shown()->rowCount();
    }
    // Together the two bounds rule out a filter that hides everything and one that does nothing,
    // either of which would pass the loop above.
    EXPECT_GT(previous, 0);
    EXPECT_LT(previous, collection.iconCount());
    window.filterEdit()->clear();
    EXPECT_EQ(shown()->rowCount(), collection.iconCount());
}

TEST_F(GalleryWindowTest, SizeControlSetsTheIconSizeWithinItsRange)
{
    QSpinBox* size = window.sizeSelector();
    // The first pair fixes the element type for the others. QSpinBox brings a value outside its
    // range to the nearest end, so 8 becomes 16 and 100 becomes 64.
    for (const auto& [asked, expected] : {std::pair{48, 48}, {16, 16}, {8, 16}, {100, 64}}) {
        SCOPED_TRACE(asked);
        size->setValue(asked);
        EXPECT_EQ(window.iconView()->iconSize(), QSize(expected, expected));
        EXPECT_GE(window.iconView()->gridSize().width(), expected);
        // The name stands below the icon, so a cell has to be higher than the icon itself; in
        // width it may be equal.
        EXPECT_GT(window.iconView()->gridSize().height(), expected);
    }
}

TEST_F(GalleryWindowTest, DetailsShowTheSelectedIcon)
{
    // The size in a file's name is not the raster size: the 120x16 drawing is listed with 240 × 32
    // px. The ratio is width by height, so 240 / 32 gives 7.5 and 108 / 162 gives 0.6667, rounded
    // to four digits.
    const DetailsRow rows[] = {
        {"square drawing", "/misc/Lock_16x16.svg", "160 × 160 px", "1"},
        {"wide drawing", "/misc/WispSignedInStatusBar_Win_120x16.svg", "240 × 32 px", "7.5"},
        {"drawing of an odd size", "/misc/RightArrow_6x9.svg", "108 × 162 px", "0.6667"},
        {"bitmap", "/misc/star.png", "160 × 160 px", "1"},
    };
    for (const DetailsRow& row : rows) {
        SCOPED_TRACE(row.name);
        selectDirectory("misc");
        typeFilter(row.iconName.section('/', -1));
        // Row 0 is clicked next, so the file name has to leave exactly one icon within the
        // directory.
        ASSERT_EQ(shown()->rowCount(), 1);
        clickRow(0);

        const IconDetailsPanel* details = window.detailsPanel();
        EXPECT_EQ(details->pathLabel()->text(), row.iconName);
        EXPECT_EQ(details->rasterSizeLabel()->text(), row.rasterSize);
        EXPECT_EQ(details->aspectRatioLabel()->text(), row.aspectRatio);
        // The expected identifier is asked of the icon resources by the same name. The label shows
        // its bytes as hexadecimal text, two digits to a byte.
        const tarn::Guid id =
            tarn::platform::qt::IconResources::instance().getImageId(row.iconName.toStdString());
        EXPECT_EQ(details->identifierLabel()->text(),
                  QByteArray(reinterpret_cast<const char*>(id.bytes().data()), id.bytes().size())
                      .toHex());
        // An identifier of zeros on both sides would pass the comparison above, so it is ruled out
        // here.
        EXPECT_NE(details->identifierLabel()->text(), QString(32, '0'));
        // The labels are indexed alongside the sizes in the loop below, so the counts have to
        // agree before it starts.
        ASSERT_EQ(details->previewLabels().size(), qsizetype(GallerySizes::previewSizes.size()));
        for (std::size_t i = 0; i < GallerySizes::previewSizes.size(); ++i) {
            const int edge = GallerySizes::previewSizes[i];
            const QSize preview = details->previewLabels().at(qsizetype(i))->pixmap().size();
            // An icon's pixmap keeps its proportions; a wide one is up to twice as wide as high.
            const double wide = std::clamp(row.aspectRatio.toDouble(), 1.0, 2.0);
            // The ratio 7.5 is limited to 2, so the longer side is twice the edge. For 0.6667 it
            // is raised to 1: a tall drawing keeps its height at the edge and gets narrower
            // instead.
            EXPECT_EQ(std::max(preview.width(), preview.height()), std::lround(edge * wide));
        }
    }
}

// The selection is what the details and the actions work on: it leaves them when a filter
// hides it, and comes back with it.
TEST_F(GalleryWindowTest, DetailsAndActionsFollowTheSelectionThroughTheFilter)
{
    const QString lock = "/misc/Lock_16x16.svg";
    window.show();
    window.selectIcon(lock);
    // Checks the current icon, the selection, the details and both actions against one name. An
    // empty name stands for no selection: the index is then invalid, its data reads as empty text,
    // and the actions have to be disabled.
    const auto shows = [&](const QString& name) {
        const QModelIndex current = window.iconView()->currentIndex();
        EXPECT_EQ(current.data(IconListModel::IconNameRole).toString(), name);
        // Qt keeps the current index and the selection apart, so one could move without the other;
        // here the selection has to be exactly the current icon.
        EXPECT_EQ(window.iconView()->selectionModel()->selectedIndexes(),
                  current.isValid() ? QModelIndexList{current} : QModelIndexList{});
        EXPECT_EQ(window.detailsPanel()->pathLabel()->text(), name);
        EXPECT_EQ(window.exportAction()->isEnabled(), !name.isEmpty());
        EXPECT_EQ(window.copyPathAction()->isEnabled(), !name.isEmpty());
    };
    // The rows run in order on the same window and build on each other: the fourth hides the icon
    // so that the fifth can show that clearing the box alone brings it back.
    const struct {
        const char* name;
        QString filter;
        QString shown;
    } rows[] = {
        {"filter that keeps it", "lock", lock},
        {"filter that hides it", "zoom", {}},
        {"filter that shows it again", "lock", lock},
        {"filter that hides it, then cleared", "zoom", {}},
        {"cleared filter", "", lock},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        typeFilter(row.filter);
        shows(row.shown);
    }
    // The last row left the filter empty, so here it is the directory alone that hides the icon.
    selectDirectory("IFC");
    shows({});
    window.directorySelector()->setCurrentIndex(0);
    shows(lock);
}

TEST_F(GalleryWindowTest, KeyboardMovesFromTheSearchIntoTheGridAndSelects)
{
    window.show();
    window.activateWindow();
    // Qt gives a widget the keyboard focus only in an active window, and the checks of hasFocus
    // below depend on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Tab into the grid of a window just opened makes an icon current: it is shown selected.
    window.filterEdit()->setFocus();
    window.iconView()->setFocus(Qt::TabFocusReason);
    const QModelIndex first = window.iconView()->currentIndex();
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(window.iconView()->selectionModel()->selectedIndexes(), QModelIndexList{first});
    EXPECT_EQ(window.detailsPanel()->pathLabel()->text(),
              first.data(IconListModel::IconNameRole).toString());

    const struct {
        const char* name;
        Qt::Key key;
    } rows[] = {{"Down", Qt::Key_Down}, {"Enter", Qt::Key_Return}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the selection left by the key before, which could otherwise pass for the result of
        // this one.
        window.selectIcon({});
        typeFilter("lock");
        // Read before the key is pressed: both keys should lead to the first row of the filtered
        // list.
        const QString best = shown()->index(0, 0).data(IconListModel::IconNameRole).toString();
        QTest::keyClick(window.filterEdit(), row.key);
        EXPECT_TRUE(window.iconView()->hasFocus());
        EXPECT_EQ(window.detailsPanel()->pathLabel()->text(), best);
        // From there the arrows choose, and what they reach is selected.
        QTest::keyClick(window.iconView(), Qt::Key_Right);
        // Right goes from row 0 to row 1, which takes at least two matches for "lock" side by side
        // in the grid.
        const QModelIndex next = shown()->index(1, 0);
        EXPECT_EQ(window.iconView()->selectionModel()->selectedIndexes(), QModelIndexList{next});
        EXPECT_EQ(window.detailsPanel()->pathLabel()->text(),
                  next.data(IconListModel::IconNameRole).toString());
    }
}

TEST_F(GalleryWindowTest, GridKeepsTwoColumnsBesideTheNameMapInASmallWindow)
{
    // An empty result means that there was no error. The window is not shown yet, so the map has
    // been read when the call returns.
    ASSERT_EQ(window.openNameMap(QStringLiteral(TARN_NAME_MAPS "/mixed.json")), QString());
    // A wide drawing has the widest previews, so the details panel claims as much room beside the
    // grid as it can.
    window.selectIcon("/misc/WispSignedInStatusBar_Win_120x16.svg");
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QListView* view = window.iconView();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && view->width() > 0; }));
    // Measured on the viewport, which leaves out the frame and a scroll bar: two full cells have
    // to fit into what remains.
    EXPECT_GE(view->viewport()->width(), 2 * view->gridSize().width());
    // Qt does not shrink a window below the minimum size of its contents, so a resize to 800 can
    // end up wider. This catches panels that push the window out.
    EXPECT_LE(window.width(), 800);
}

TEST_F(GalleryWindowTest, GrabShowsTheVisibleIconsPainted)
{
    window.show();
    QListView* view = window.iconView();
    const QModelIndex first = shown()->index(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(first).isEmpty(); }));
    // Lets events still pending after the layout run before the picture is taken.
    QApplication::processEvents();

    const QImage grab = window.grab().toImage();
    int visible = 0;
    for (int row = 0; row < shown()->rowCount(); ++row) {
        const QModelIndex index = shown()->index(row, 0);
        const QRect item = view->visualRect(index);
        // Items outside the viewport or cut off at its edge are left out, since an icon painted
        // only in part could not be found whole.
        if (!view->viewport()->rect().contains(item)) {
            continue;
        }
        ++visible;
        const QString name = index.data(IconListModel::IconNameRole).toString();
        SCOPED_TRACE(name.toStdString());
        // Drawn at the view's own icon size, because the search compares pixel by pixel without
        // scaling.
        const QImage icon = tarn::platform::qt::IconResources::instance()
                                .getQIcon(name.toStdString())
                                .pixmap(view->iconSize())
                                .toImage();
        // The picture covers the whole window while the item's rectangle is relative to the
        // viewport, so it is moved into window coordinates first.
        const QRect area(view->viewport()->mapTo(&window, item.topLeft()), item.size());
        EXPECT_TRUE(containsOpaquePixels(grab, area, icon));
    }
    // Skipped items check nothing, so without a lower bound an empty or badly laid out grid would
    // pass.
    EXPECT_GT(visible, 10);
}

TEST_F(GalleryWindowNameMap, OpensThroughTheFileMenu)
{
    // isHidden asks about the panel itself; isVisible would be false here in any case, as the
    // window has not been shown.
    EXPECT_TRUE(window.nameMapPanel()->isHidden());
    const QMenuBar* menuBar = window.findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    QStringList menus;
    const QMenu* fileMenu = nullptr;
    for (QAction* action : menuBar->actions()) {
        menus.append(action->text());
        // The & marks the shortcut letter and is part of the action's text. If the menu is not
        // found, the failure message below lists the ones that are there.
        if (action->text() == "&File") {
            fileMenu = action->menu();
        }
    }
    ASSERT_NE(fileMenu, nullptr) << menus.join(", ").toStdString();
    EXPECT_TRUE(fileMenu->actions().contains(window.openNameMapAction()));
    EXPECT_EQ(window.openNameMapAction()->shortcut(), QKeySequence(QKeySequence::Open));

    window.show();
    // This has to return while the dialog is still open, since the lines below find the dialog and
    // type into it.
    window.openNameMapAction()->trigger();
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Typed into the dialog's file name box, as a user would.
    auto* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
    // The object name looked up above is the one Qt's own file dialog gives its edit box. A native
    // dialog has no such child, so the pointer would be null.
    ASSERT_NE(fileName, nullptr);
    QTest::keyClicks(fileName, mapPath("mixed.json"));
    QTest::keyClick(fileName, Qt::Key_Return);

    // The panel has to appear at once, before the reading is finished; the summary is complete
    // only after the wait.
    EXPECT_TRUE(window.nameMapPanel()->isVisible());
    waitForNameMap();
    EXPECT_EQ(window.nameMapPanel()->summaryLabel()->text(),
              "mixed.json: 6 entries, 4 resolve, 2 missing, 1 warning");
    const QListWidget* warnings = window.nameMapPanel()->warningList();
    ASSERT_EQ(warnings->count(), 1);
    EXPECT_EQ(warnings->item(0)->text(),
              R"("Star" is given 2 times; the reader keeps the last: line 7 -> "/misc/star.png", )"
              R"(line 8 -> "/misc/star.png")");
    // "Star" is given on two lines but makes one entry, so the list agrees with the summary: 4
    // that resolve and 2 missing.
    EXPECT_EQ(entries()->rowCount(), 6);
}

TEST_F(GalleryWindowNameMap, ListsHostNamesWithTheirIconsAndMarksThoseThatDoNotResolve)
{
    EXPECT_EQ(window.openNameMap(mapPath("mixed.json")), QString());
    EXPECT_EQ(columnTexts(entries(), NameMapModel::HostNameColumn),
              (QStringList{"Folder", "Lock", "Lock, as a resource path", "Lock, lower case",
                           "Missing lock", "Star"}));
    EXPECT_EQ(
        columnTexts(entries(), NameMapModel::ResourceNameColumn),
        (QStringList{"/file-types/folder.svg", "/misc/Lock_16x16.svg", ":/misc/Lock_16x16.svg",
                     "/misc/lock_16x16.svg", "/misc/NoLock_16x16.svg", "/misc/star.png"}));
    // Only the entry whose name differs from an icon's in letter case alone gets a suggestion;
    // "Missing lock" is marked as missing without one.
    EXPECT_EQ(columnTexts(entries(), NameMapModel::SuggestionColumn),
              (QStringList{"", "", "", "/misc/Lock_16x16.svg", "", ""}));
    auto& icons = tarn::platform::qt::IconResources::instance();
    const QImage critical = iconImage(icons.getCriticalQIcon());
    for (int row = 0; row < entries()->rowCount(); ++row) {
        const QModelIndex hostName = entries()->index(row, NameMapModel::HostNameColumn);
        const QString resourceName =
            entries()->index(row, NameMapModel::ResourceNameColumn).data().toString();
        SCOPED_TRACE(resourceName.toStdString());
        const bool resolves = hostName.data(NameMapModel::ResolvesRole).toBool();
        // Works out the expected answer from the name, with letter case respected.
        // "/misc/lock_16x16.svg" and "/misc/NoLock_16x16.svg" contain "ock_16x16" but not
        // "/Lock_16x16", so they should not resolve; ":/misc/Lock_16x16.svg" contains both, and
        // "/misc/star.png" neither, so they should.
        EXPECT_EQ(resolves,
                  !resourceName.contains("ock_16x16") || resourceName.contains("/Lock_16x16"));
        const QImage shown = iconImage(hostName.data(Qt::DecorationRole).value<QIcon>());
        if (resolves) {
            EXPECT_EQ(shown, iconImage(icons.getQIcon(resourceName.toStdString())));
            // Without this, an entry that wrongly got the critical icon would go unnoticed if the
            // collection's lookup gave that icon too.
            EXPECT_NE(shown, critical);
            EXPECT_FALSE(hostName.data(Qt::FontRole).isValid());
        } else {
            EXPECT_EQ(shown, critical);
            EXPECT_TRUE(hostName.data(Qt::FontRole).value<QFont>().italic());
            EXPECT_TRUE(hostName.data(Qt::ToolTipRole)
                            .toString()
                            .startsWith(QStringLiteral("\"%1\" is not an icon of the collection")
                                            .arg(resourceName)));
        }
    }
}

TEST_P(GalleryWindowNameMapFilter, NarrowsTheEntriesByHostName)
{
    const NameMapFilterRow& row = GetParam();
    // Opened before the window is shown, so the entries are in place when the filter is typed and
    // no wait is needed.
    window.openNameMap(mapPath("mixed.json"));
    window.show();
    QTest::keyClicks(window.nameMapPanel()->filterEdit(), row.filter);
    if (row.missingOnly) {
        // A click toggles the box, so this relies on its starting out unticked.
        window.nameMapPanel()->missingOnlyBox()->click();
    }
    EXPECT_EQ(columnTexts(entries(), NameMapModel::HostNameColumn), row.hostNames);

    // Taking both back lists every entry again.
    window.nameMapPanel()->filterEdit()->clear();
    window.nameMapPanel()->missingOnlyBox()->setChecked(false);
    EXPECT_EQ(entries()->rowCount(), 6);
}

// The last argument names the test of each row. Googletest accepts only letters, digits and
// underscores there and no name twice, which is why these row names are written without spaces,
// unlike those of the loops above.
INSTANTIATE_TEST_SUITE_P(
    Rows, GalleryWindowNameMapFilter,
    testing::Values(NameMapFilterRow{"NoFilter",
                                     {},
                                     false,
                                     {"Folder", "Lock", "Lock, as a resource path",
                                      "Lock, lower case", "Missing lock", "Star"}},
                    NameMapFilterRow{
                        "LetterCaseIgnored",
                        "LOCK",
                        false,
                        {"Lock", "Lock, as a resource path", "Lock, lower case", "Missing lock"}},
                    NameMapFilterRow{"HostNamesOnlyNotResourceNames", "misc", false, {}},
                    NameMapFilterRow{"MissingOnly", {}, true, {"Lock, lower case", "Missing lock"}},
                    NameMapFilterRow{"MissingOnlyAndFilter", "missing", true, {"Missing lock"}},
                    NameMapFilterRow{"FilterWithoutMissingEntries", "star", true, {}}),
    tarn::test::RowName());

TEST_F(GalleryWindowNameMap, ChoosingAnEntrySelectsItsIconInTheGrid)
{
    window.openNameMap(mapPath("mixed.json"));

    // Shown in the grid as it stands: the grid keeps its directory.
    selectDirectory("misc");
    clickEntry("Lock");
    EXPECT_EQ(currentIconName(), "/misc/Lock_16x16.svg");
    // Had the grid gone back to all directories to show the icon, this text would have changed.
    EXPECT_EQ(window.directorySelector()->currentText(), "misc (39)");

    // Hidden by the grid's directory and filter: the grid shows every icon again.
    selectDirectory("IFC");
    // Directory and filter each exclude star.png, so resetting only one of them would not bring it
    // into the grid.
    typeFilter("Valve");
    clickEntry("Star");
    EXPECT_EQ(currentIconName(), "/misc/star.png");
    EXPECT_TRUE(window.iconView()->selectionModel()->isSelected(window.iconView()->currentIndex()));
    EXPECT_EQ(window.directorySelector()->currentIndex(), 0);
    EXPECT_EQ(window.filterEdit()->text(), QString());
    EXPECT_EQ(window.detailsPanel()->pathLabel()->text(), "/misc/star.png");
    // Still in sight once the grid has reflowed around the new details.
    QTest::qWait(200);
    QListView* view = window.iconView();
    // The current icon has to lie wholly inside the viewport; one cut off at the edge fails.
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));

    // The one ':' of a resource path names the same icon.
    clickEntry("Lock, as a resource path");
    EXPECT_EQ(currentIconName(), "/misc/Lock_16x16.svg");

    // An entry that does not resolve selects the icon suggested for it.
    clickEntry("Lock, lower case");
    EXPECT_EQ(currentIconName(), "/misc/Lock_16x16.svg");

    // No icon to select: the grid and the details are cleared.
    clickEntry("Missing lock");
    EXPECT_FALSE(window.iconView()->currentIndex().isValid());
    EXPECT_TRUE(window.iconView()->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(window.detailsPanel()->pathLabel()->text(), QString());
}

TEST_F(GalleryWindowNameMap, AMapThatCannotBeReadShowsWhyAndAnotherCanBeOpened)
{
    // Has to exist before the first map is opened, so that whatever is reported during both
    // readings is recorded.
    const tarn::test::AssertRecorder recorder;
    EXPECT_TRUE(window.openNameMap(mapPath("malformed.json"))
                    .startsWith("not valid JSON: [json.exception.parse_error.101]"));
    // This window is never shown, so isVisible would be false whatever the panel does. isVisibleTo
    // asks whether the panel would appear if the window did.
    EXPECT_TRUE(window.nameMapPanel()->isVisibleTo(&window));
    // The same reason as in the returned text, with the file name in front of it.
    EXPECT_TRUE(window.nameMapPanel()->summaryLabel()->text().startsWith(
        "malformed.json: not valid JSON: [json.exception.parse_error.101]"));
    EXPECT_EQ(entries()->rowCount(), 0);

    // A map that is read after a failed one has to replace the error in the summary and fill the
    // list again.
    EXPECT_EQ(window.openNameMap(mapPath("one-missing.json")), QString());
    EXPECT_EQ(window.nameMapPanel()->summaryLabel()->text(),
              "one-missing.json: 2 entries, 1 resolve, 1 missing, 0 warnings");
    EXPECT_EQ(columnTexts(entries(), NameMapModel::HostNameColumn), (QStringList{"Gone", "Lock"}));
    // Reading maps again is what the window is for: the mapper's report of it is not passed on.
    EXPECT_TRUE(recorder.records().empty()) << recorder.records().front().message;
}

TEST_F(GalleryWindowNameMap, TakesInputWhileItReadsAMapAndCanBeCancelled)
{
    QTemporaryDir directory;
    constexpr int keyCount = 20'000;
    const QString mapFile = writeMap(
        directory, "large.json",
        [](int i) {
            // Every fourth key, those with i % 4 == 3, names an icon that does not exist. Of
            // 20,000 keys that makes 5,000 missing and 15,000 that resolve, as the summary below
            // has it.
            const QByteArray value =
                i % 4 == 3 ? "/nowhere/" + QByteArray::number(i) + ".svg" : "/misc/Lock_16x16.svg";
            return "\"Key " + QByteArray::number(i) + "\": \"" + value + "\"";
        },
        keyCount);

    // Only a shown window reads beside its event loop, so this comes before the map is opened.
    window.show();
    // Here an empty result only says that no error is known yet, since the reading is still going
    // on.
    EXPECT_EQ(window.openNameMap(mapFile), QString());
    EXPECT_TRUE(window.nameMapPanel()->isReading());
    EXPECT_TRUE(window.nameMapPanel()->cancelButton()->isVisible());
    // Keys go to the search meanwhile.
    QTest::keyClicks(window.filterEdit(), "lock");
    EXPECT_EQ(window.filterEdit()->text(), "lock");
    waitForNameMap();
    EXPECT_FALSE(window.nameMapPanel()->cancelButton()->isVisible());
    EXPECT_EQ(entries()->rowCount(), keyCount);
    EXPECT_EQ(window.nameMapPanel()->summaryLabel()->text(),
              "large.json: 20000 entries, 15000 resolve, 5000 missing, 0 warnings");

    // Cancelled, the map shows nothing, and what the stopped reading still delivers is dropped.
    window.openNameMap(mapFile);
    // Attached before the cancelling, so that it counts whatever is announced from then on,
    // including anything the stopped reading might still deliver.
    QSignalSpy shown(window.nameMapPanel(), &tarn::gallery::NameMapPanel::nameMapShown);
    window.nameMapPanel()->cancelButton()->click();
    EXPECT_FALSE(window.nameMapPanel()->isReading());
    EXPECT_EQ(window.nameMapPanel()->summaryLabel()->text(), "large.json: reading cancelled");
    EXPECT_EQ(entries()->rowCount(), 0);
    window.openNameMap(mapPath("one-missing.json"));
    waitForNameMap();
    EXPECT_EQ(columnTexts(entries(), NameMapModel::HostNameColumn), (QStringList{"Gone", "Lock"}));
    // Gives the stopped reading time to deliver through the event loop; the list of the second map
    // has to stay as it was.
    QTest::qWait(100);
    EXPECT_EQ(columnTexts(entries(), NameMapModel::HostNameColumn), (QStringList{"Gone", "Lock"}));
    // Two announcements are all that the cancelling and the second map account for; a further one
    // would come from the stopped reading.
    EXPECT_EQ(shown.count(), 2);
}

TEST_F(GalleryWindowNameMap, OpensHugeDuplicateMapsWithBoundedWarnings)
{
    // Comes before the rows because building them already writes both files into it.
    QTemporaryDir directory;
    const struct {
        const char* name;
        QString mapFile;
        QString summary;
        // How many lines the warning list may hold, which is not the number of warnings: the
        // second row has 200,000 of them, but the list stops at maxWarnedKeys and one line more.
        int warningLines;
    } rows[] = {
        {"one key 100,000 times",
         writeMap(
             directory, "one-key.json",
             [](int i) { return "\"Lock\": \"/misc/v" + QByteArray::number(i) + ".svg\""; },
             100'000),
         "one-key.json: 1 entry, 0 resolve, 1 missing, 1 warning", 1},
        {"200,000 keys given twice",
         writeMap(
             directory, "many-keys.json",
             [](int i) {
                 // Halving the index gives neighbours the same key: 0 and 1 both make K0, 2 and 3
                 // make K1. So 400,000 members hold 200,000 keys, each given twice.
                 const QByteArray key = "\"K" + QByteArray::number(i / 2) + "\"";
                 return key + ": \"/misc/star.png\"";
             },
             400'000),
         "many-keys.json: 200000 entries, 200000 resolve, 0 missing, 200000 warnings",
         tarn::gallery::NameMapReader::maxWarnedKeys + 1},
    };
    window.show();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window.openNameMap(row.mapFile);
        waitForNameMap();
        EXPECT_EQ(window.nameMapPanel()->summaryLabel()->text(), row.summary);
        const QListWidget* warnings = window.nameMapPanel()->warningList();
        ASSERT_EQ(warnings->count(), row.warningLines);
        for (int line = 0; line < warnings->count(); ++line) {
            // A warning that listed each of the 100,000 lines on which a key stands would be far
            // longer than this.
            EXPECT_LT(warnings->item(line)->text().size(), 1000);
        }
        // Laid out and painted without waiting on the warnings.
        window.repaint();
    }
}

// Does without the fixture, since the program makes its own window and that is the one to look at.
TEST(GalleryProgramWindow, OpensWithTheMapGivenByMap)
{
    using tarn::gallery::CommandLine;
    // Destruction runs in reverse, so the strings outlive the streams that write into them, and
    // the streams outlive the program that is given them.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    tarn::gallery::GalleryProgram program(outStream, errStream);

    // Looked at once the program's event loop runs, then closed as a user would close it.
    bool panelShown = false;
    // No model has -1 rows, so the check at the end also fails if the window was never found.
    int entryCount = -1;
    // Set up before run, which returns only when the event loop has ended. The locals captured by
    // reference are still alive whenever this is called.
    QTimer::singleShot(0, [&] {
        // The test holds no pointer to the program's window, so it is picked by type from the
        // application's top-level widgets, among which other kinds may be found.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<GalleryWindow*>(widget);
                window && window->isVisible()) {
                panelShown = window->nameMapPanel()->isVisible();
                // Counted without waiting, so a map given on the command line has to be read
                // completely by this time.
                entryCount = window->nameMapPanel()->entryView()->model()->rowCount();
                window->close();
            }
        }
    });
    // The first argument is the program's own name, as in argv.
    const int status =
        program.run(CommandLine::parse({"tarn-icon-gallery", "--map", mapPath("mixed.json")}));
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(entryCount, 6);
}
