/*
 * Drives the gallery window through its own controls and checks what its list, details panel and
 * painted picture show. The fixture gives each test a new window, next to a second collection read
 * from the same resources, from which tests work out what to expect. Directory choice and typed
 * filter together decide which rows the view's model holds, and the helpers set the one or the
 * other or read the rows back. Clicks and pixel checks need item rectangles, so the window is
 * shown and the layout awaited before them.
 */
#include "GalleryWindow.h"
#include "IconCollection.h"
#include "IconDetailsPanel.h"
#include "IconListModel.h"
#include "QStringPrinter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using tarn::gallery::GalleryWindow;
using tarn::gallery::IconCollection;
using tarn::gallery::IconDetailsPanel;
using tarn::gallery::IconListModel;

namespace {

class GalleryWindowTest : public testing::Test {
protected:
    GalleryWindowTest() : window(IconCollection::fromResources()) {}

    // Taken from the view itself, so that row counts and indexes are those after filtering.
    QAbstractItemModel* shown() const { return window.iconView()->model(); }

    QStringList shownFileNames() const
    {
        QStringList names;
        for (int row = 0; row < shown()->rowCount(); ++row) {
            names.append(shown()->index(row, 0).data().toString());
        }
        return names;
    }

    void selectDirectory(const QString& name)
    {
        QComboBox* selector = window.directorySelector();
        const int index = selector->findText(name);
        // findText gives -1 for an unknown name, and index 0 is the entry for all directories, so
        // only 1 and above is a real directory. A failed assertion leaves this helper, not the
        // calling test.
        ASSERT_GE(index, 1) << name.toStdString();
        selector->setCurrentIndex(index);
    }

    void typeFilter(const QString& text)
    {
        // Clearing first keeps text from an earlier row out of the new filter. The keys then
        // arrive one by one, as from a keyboard; an empty text just leaves the box empty.
        window.filterEdit()->clear();
        QTest::keyClicks(window.filterEdit(), text);
    }

    // Lays the view out and clicks the item in `row`, as a user would.
    void clickRow(int row)
    {
        window.show();
        QListView* view = window.iconView();
        const QModelIndex index = shown()->index(row, 0);
        // The rectangle stays empty until the view has laid out its items, and waiting runs the
        // event loop that lets this happen. Clicking earlier would aim at no item.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(index).isEmpty(); }));
        // visualRect is in viewport coordinates, so the click goes to the viewport, not to the
        // view around it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

    const IconCollection collection = IconCollection::fromResources();
    GalleryWindow window;
};

// Whether `icon` is drawn somewhere in `area` of `picture`: every opaque pixel of it found
// unchanged. The decoration sits centred at the top of its item, above the name.
bool containsOpaquePixels(const QImage& picture, const QRect& area, const QImage& icon)
{
    // An icon without a fully opaque pixel would match at every position, since the comparison
    // skips the others; it counts as not found.
    bool opaque = false;
    for (int y = 0; y < icon.height() && !opaque; ++y) {
        for (int x = 0; x < icon.width() && !opaque; ++x) {
            opaque = qAlpha(icon.pixel(x, y)) == 255;
        }
    }
    if (!opaque) {
        return false;
    }
    // QRect's bottom() is top + height - 1, hence the + 1. In an area 100 high, an icon 48 high is
    // tried at offsets 0 to 52.
    for (int top = area.top(); top + icon.height() <= area.bottom() + 1; ++top) {
        for (int left = area.left(); left + icon.width() <= area.right() + 1; ++left) {
            bool matches = true;
            for (int y = 0; y < icon.height() && matches; ++y) {
                for (int x = 0; x < icon.width() && matches; ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    // Pixels that are partly transparent are blended with the background when
                    // painted, so only those with alpha 255 can be compared.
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

// One combination of the two controls. An empty filter leaves the directory alone to decide.
struct FilterRow {
    const char* name;
    QString directory; // empty: all directories
    QString filter;
};

// An icon with the texts that the labels of the details panel must show for it.
struct DetailsRow {
    const char* name;
    QString iconName;
    QString rasterSize;
    QString aspectRatio;
};

} // namespace

TEST_F(GalleryWindowTest, StartsWithEveryIconAndEveryDirectory)
{
    EXPECT_EQ(shown()->rowCount(), collection.iconCount());
    QStringList choices;
    for (int i = 0; i < window.directorySelector()->count(); ++i) {
        choices.append(window.directorySelector()->itemText(i));
    }
    // The order counts too: selectDirectory relies on the entry for all directories being at index
    // 0.
    EXPECT_EQ(choices, QStringList{"All directories"} + IconCollection::directoryNames());
}

TEST_F(GalleryWindowTest, FilterAndDirectoryNarrowTheIconsAsYouType)
{
    const FilterRow rows[] = {
        {"filter alone, letter case ignored", {}, "lOcK"},
        {"filter with characters that mean something to a pattern", {}, "(asXref)"},
        {"directory alone", "misc", {}},
        {"directory and filter", "mappedFromDrc", "_16x16"},
        {"filter that matches nothing", "Search", "Lock"},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one window, so the directory of the previous row has to be undone first.
        window.directorySelector()->setCurrentIndex(0);
        if (!row.directory.isEmpty()) {
            selectDirectory(row.directory);
        }
        typeFilter(row.filter);

        QStringList expected;
        // Works out the same narrowing without the window: a plain substring of the last path
        // part, letter case ignored. Names are gathered in collection order, and the comparison
        // demands that order of the view.
        for (const IconCollection::Directory& directory : collection.directories()) {
            for (const QString& name : directory.iconNames) {
                const QString fileName = name.section('/', -1);
                if ((row.directory.isEmpty() || directory.name == row.directory)
                    && fileName.contains(row.filter, Qt::CaseInsensitive)) {
                    expected.append(fileName);
                }
            }
        }
        EXPECT_EQ(shownFileNames(), expected);
    }

    // Typing narrows one key at a time, and clearing the box brings every icon back.
    window.directorySelector()->setCurrentIndex(0);
    window.filterEdit()->clear();
    int previous = shown()->rowCount();
    for (const QChar key : QStringLiteral("Lock_2")) {
        QTest::keyClick(window.filterEdit(), key.toLatin1());
        // A further key may leave the count as it was, so only growth is wrong.
        EXPECT_LE(shown()->rowCount(), previous);
        previous = shown()->rowCount();
    }
    // The finished text must keep some icons and drop others; otherwise the loop would have shown
    // no narrowing.
    EXPECT_GT(previous, 0);
    EXPECT_LT(previous, collection.iconCount());
    window.filterEdit()->clear();
    EXPECT_EQ(shown()->rowCount(), collection.iconCount());
}

TEST_F(GalleryWindowTest, SizeControlSetsTheIconSizeWithinItsRange)
{
    QSpinBox* size = window.sizeSelector();
    // Values outside the range are pulled to its ends: 8 becomes 16 and 100 becomes 64. The first
    // pair spells out its type so that the bare braces after it can be deduced.
    for (const auto& [asked, expected] : {std::pair{48, 48}, {16, 16}, {8, 16}, {100, 64}}) {
        SCOPED_TRACE(asked);
        size->setValue(asked);
        EXPECT_EQ(window.iconView()->iconSize(), QSize(expected, expected));
        EXPECT_GE(window.iconView()->gridSize().width(), expected);
        // The cell must be strictly higher than the icon, which leaves room for the name below it.
        EXPECT_GT(window.iconView()->gridSize().height(), expected);
    }
}

TEST_F(GalleryWindowTest, DetailsShowTheSelectedIcon)
{
    // The expected sizes are whole multiples of the canvas in the file name: 16 x 16 times 10, 120
    // x 16 times 2, 6 x 9 times 18. The ratio is width by height: 120 / 16 is 7.5, and 6 / 9 is
    // rounded to 0.6667.
    const DetailsRow rows[] = {
        {"square drawing", "/misc/Lock_16x16.svg", "160 × 160 px", "1"},
        {"wide drawing", "/misc/WispSignedInStatusBar_Win_120x16.svg", "240 × 32 px", "7.5"},
        {"drawing of an odd size", "/misc/RightArrow_6x9.svg", "108 × 162 px", "0.6667"},
        {"bitmap", "/misc/star.png", "160 × 160 px", "1"},
    };
    for (const DetailsRow& row : rows) {
        SCOPED_TRACE(row.name);
        selectDirectory("misc");
        // Directory and full file name together leave a single row, so row 0 is certain to be the
        // wanted icon.
        typeFilter(row.iconName.section('/', -1));
        ASSERT_EQ(shown()->rowCount(), 1);
        clickRow(0);

        const IconDetailsPanel* details = window.detailsPanel();
        EXPECT_EQ(details->pathLabel()->text(), row.iconName);
        EXPECT_EQ(details->rasterSizeLabel()->text(), row.rasterSize);
        EXPECT_EQ(details->aspectRatioLabel()->text(), row.aspectRatio);
        const tarn::Guid id =
            tarn::platform::qt::IconResources::instance().getImageId(row.iconName.toStdString());
        EXPECT_EQ(details->identifierLabel()->text(),
                  QByteArray(reinterpret_cast<const char*>(id.bytes().data()), id.bytes().size()).toHex());
        // Equality alone would also hold if both sides were 32 zeros.
        EXPECT_NE(details->identifierLabel()->text(), QString(32, '0'));
        // Checked before the loop, which indexes the labels by the position of their size.
        ASSERT_EQ(details->previewLabels().size(), qsizetype(IconDetailsPanel::previewSizes.size()));
        for (std::size_t i = 0; i < IconDetailsPanel::previewSizes.size(); ++i) {
            const int edge = IconDetailsPanel::previewSizes[i];
            const QSize preview = details->previewLabels().at(qsizetype(i))->pixmap().size();
            // An icon's pixmap keeps its proportions within the asked square.
            EXPECT_EQ(std::max(preview.width(), preview.height()), edge);
        }
    }
}

TEST_F(GalleryWindowTest, GrabShowsTheVisibleIconsPainted)
{
    window.show();
    QListView* view = window.iconView();
    const QModelIndex first = shown()->index(0, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(first).isEmpty(); }));
    QApplication::processEvents();

    const QImage grab = window.grab().toImage();
    int visible = 0;
    for (int row = 0; row < shown()->rowCount(); ++row) {
        const QModelIndex index = shown()->index(row, 0);
        const QRect item = view->visualRect(index);
        // An item cut off by the edge of the viewport cannot show its whole icon, so only those
        // fully inside are compared.
        if (!view->viewport()->rect().contains(item)) {
            continue;
        }
        ++visible;
        const QString name = index.data(IconListModel::IconNameRole).toString();
        SCOPED_TRACE(name.toStdString());
        const QImage icon = tarn::platform::qt::IconResources::instance()
                                .getQIcon(name.toStdString())
                                .pixmap(view->iconSize())
                                .toImage();
        // Item rectangles are relative to the viewport but the grab covers the whole window, so
        // the corner is translated.
        const QRect area(view->viewport()->mapTo(&window, item.topLeft()), item.size());
        EXPECT_TRUE(containsOpaquePixels(grab, area, icon));
    }
    // Without this the test would pass with no item compared.
    EXPECT_GT(visible, 10);
}
