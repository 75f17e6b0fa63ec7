// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CommandLine.h"
#include "GalleryPalettes.h"
#include "GalleryProgram.h"
#include "GalleryWindow.h"
#include "IconCollection.h"
#include "IconDetailsPanel.h"
#include "IconExportDialog.h"
#include "IconExporter.h"
#include "IconListModel.h"
#include "IconPreviewPanel.h"
#include "ImageFileWriter.h"
#include "NameMapModel.h"
#include "NameMapPanel.h"
#include "QStringPrinter.h"

#include "Platform/Qt/IconResources/IconResources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

using tarn::gallery::GalleryPalettes;
using tarn::gallery::GalleryWindow;
using tarn::gallery::IconCollection;
using tarn::gallery::IconExportDialog;
using tarn::gallery::IconExporter;
using tarn::gallery::IconListModel;
using tarn::gallery::IconPreviewPanel;
using tarn::gallery::ImageFileWriter;
using tarn::gallery::NameMapModel;

namespace {

// Drives the gallery's window as a user would, with keys, clicks and menus, and checks what
// reaches the clipboard, the previews and the exported files. The fixture gives each of its tests
// a new window and a new temporary directory; a test selects an icon, acts on it and reads the
// result from the window's panels or from disk. Clipboard, application palette and icon service
// are shared by the whole process, so they are set to known values or put back. The last test runs
// the whole program instead and brings no window of its own.
constexpr auto lock = "/misc/Lock_16x16.svg";
// Has the same file name as the other lock, so code that looked an icon up by file name alone
// would pick the wrong one of the two.
constexpr auto lockFromDrc = "/mappedFromDrc/Lock_16x16.svg";

// The directory is declared before the window and so outlives it: nothing the window still holds
// at its destruction loses its files first.
class GalleryPicking : public testing::Test {
protected:
    GalleryPicking()
        : window(IconCollection::fromResources())
    {
    }

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can rely on
        // the directory and on an active window.
        ASSERT_TRUE(directory.isValid());
        // The clipboard outlives a test, so text left by an earlier one could otherwise pass for a
        // fresh copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        window.show();
        window.activateWindow();
        // Keyboard focus and shortcuts work only in an active window, and the window system grants
        // activation some time after the request.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    // Empty when no icon is current, because an invalid index yields an invalid QVariant.
    QString currentIconName() const
    {
        return window.iconView()->currentIndex().data(IconListModel::IconNameRole).toString();
    }

    // Right-clicks the icon of that name in the grid and picks `actionText` from the menu that
    // opens, as a user would.
    void chooseFromIconMenu(const QString& iconName, const QString& actionText)
    {
        window.selectIcon(iconName);
        // Clears the selection again, so that the one the callers check afterwards can come only
        // from the right-click.
        window.selectIcon({});
        QListView* view = window.iconView();
        // Searches the view's own model from row 0 and stops at the first hit. No hit gives an
        // empty list, for which value(0) returns an invalid index.
        const QModelIndex index =
            view->model()
                ->match(view->model()->index(0, 0), IconListModel::IconNameRole, iconName, 1,
                        Qt::MatchExactly | Qt::MatchCaseSensitive)
                .value(0);
        // A fatal assertion leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(index.isValid()) << iconName.toStdString();
        view->scrollTo(index);
        // The view may lay out its items later, and until then the rectangle is empty and its
        // centre is no place to click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->visualRect(index).isEmpty(); }));
        const QPoint position = view->visualRect(index).center();
        // Carries the position twice: in the viewport's coordinates, which visualRect() uses too,
        // and in those of the screen, where a menu opens.
        QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                                view->viewport()->mapToGlobal(position));
        QApplication::sendEvent(view->viewport(), &event);
        // sendEvent() has returned although the menu is still open, so the menu must be shown
        // without a nested event loop. With exec() the call would wait here for a choice that
        // nobody makes.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            // The text is compared with its '&', which marks the mnemonic, so callers pass "Copy
            // &path" and not "Copy path".
            if (action->text() == actionText) {
                chosen = action;
            }
        }
        ASSERT_NE(chosen, nullptr) << actionText.toStdString();
        // Clicks the entry where the menu has drawn it instead of triggering the action, so a
        // disabled entry would not act.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        EXPECT_FALSE(menu->isVisible());
    }

    QString outputPath(const QString& fileName) const { return directory.filePath(fileName); }

    QTemporaryDir directory;
    GalleryWindow window;
};

// The bounding box of the pixels for which `painted` holds.
template <class Predicate>
QRect paintedArea(const QImage& image, Predicate painted)
{
    // Starts as a null rectangle, which a union ignores. When no pixel qualifies it stays null and
    // its size is 0x0.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (painted(image.pixelColor(x, y))) {
                // Grows the box by one pixel: (2, 3) and (5, 4) together give the corner (2, 3)
                // and the size 4x2.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

} // namespace

TEST_F(GalleryPicking, CtrlCInTheGridCopiesThePathOfTheSelectedIcon)
{
    window.selectIcon(lockFromDrc);
    // The shortcut under test depends on which widget has the focus, so the focus is set before
    // the key is sent.
    window.iconView()->setFocus();
    QTest::keyClick(window.iconView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), lockFromDrc);
    EXPECT_EQ(window.statusLabel()->text(), QStringLiteral("Copied the path: %1").arg(lockFromDrc));

    // In the filter box Ctrl+C copies the box's own text while some of it is selected, and
    // the icon's path otherwise.
    QLineEdit* filter = window.filterEdit();
    filter->setText("Lock");
    // Selects the icon again because filtering changes what the grid shows; the copies below need
    // a known selection.
    window.selectIcon(lockFromDrc);
    filter->selectAll();
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "Lock");
    // Only the selection in the box changes between the two key presses, so it alone decides which
    // text is copied.
    filter->deselect();
    QTest::keyClick(filter, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), lockFromDrc);
}

TEST_F(GalleryPicking, CtrlEExportsFromTheSearchBoxAsFromTheGrid)
{
    window.selectIcon(lock);
    // The element type is spelled out because the two pointers have different types, from which
    // the loop could deduce no common one.
    for (QWidget* focus : std::initializer_list<QWidget*>{window.filterEdit(), window.iconView()}) {
        SCOPED_TRACE(focus->metaObject()->className());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        auto* dialog = window.findChild<IconExportDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
        // The dialog is deleted some time after it is rejected. Without the wait, findChild() in
        // the next round could return this old dialog and hide that Ctrl+E opened none.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window.findChild<IconExportDialog*>() == nullptr; }));
        // The dialog may have taken the activation with it, and the next round's key needs the
        // window active again.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
}

TEST_F(GalleryPicking, IconMenuCopiesWhatAHostDeveloperPastes)
{
    // The C++ line and the name-map entry are compared whole, quotes included, since they are
    // pasted into source as they are. The entry's key is the file name without its size and
    // suffix: WispSignedInStatusBar_Win_120x16.svg becomes WispSignedInStatusBar_Win.
    const struct {
        const char* name;
        QString iconName;
        QString action;
        QString copied;
    } rows[] = {
        {"path", lock, "Copy &path", lock},
        {"path of the look-alike in another directory", lockFromDrc, "Copy &path", lockFromDrc},
        {"C++ line", lock, "Copy C++ &line",
         R"(tarn::platform::qt::IconResources::instance().getQIcon("/misc/Lock_16x16.svg"))"},
        {"name-map entry", "/misc/WispSignedInStatusBar_Win_120x16.svg", "Copy name-map &entry",
         R"("WispSignedInStatusBar_Win": "/misc/WispSignedInStatusBar_Win_120x16.svg")"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Reset in each round, so that a menu entry that copies nothing cannot pass with the text
        // of the round before.
        QGuiApplication::clipboard()->setText("before");
        chooseFromIconMenu(row.iconName, row.action);
        // The icon right-clicked is the one selected and copied.
        EXPECT_EQ(currentIconName(), row.iconName);
        EXPECT_EQ(window.detailsPanel()->pathLabel()->text(), row.iconName);
        EXPECT_EQ(clipboard(), row.copied);
    }
}

TEST_F(GalleryPicking, WithoutASelectionNothingIsCopiedOrExported)
{
    window.selectIcon({});
    for (QAction* action : {window.copyPathAction(), window.copyCodeAction(),
                            window.copyMapEntryAction(), window.exportAction()}) {
        SCOPED_TRACE(action->text().toStdString());
        EXPECT_FALSE(action->isEnabled());
    }
    // Triggers the action directly, past the menu and the shortcut. Being disabled must be enough
    // to keep the text that SetUp put on the clipboard.
    window.copyPathAction()->trigger();
    EXPECT_EQ(clipboard(), "before");
    // File name and size are valid here, so the missing selection is the only reason left to
    // refuse.
    EXPECT_EQ(window
                  .exportSelectedIcon(outputPath("none.png"), QSize(32, 32),
                                      ImageFileWriter::Existing::Keep)
                  .message,
              "no icon is selected");
    EXPECT_FALSE(QFileInfo::exists(outputPath("none.png")));
}

TEST_F(GalleryPicking, CtrlCInTheNameMapPanelCopiesTheEntryCorrected)
{
    // An empty string means that opening met no error. The macro must expand to a string literal,
    // because it is joined to the file name at compile time.
    ASSERT_EQ(window.openNameMap(QStringLiteral(TARN_NAME_MAPS "/mixed.json")), QString());
    // The shown window reads it beside its event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.nameMapPanel()->isReading(); }));
    // Gives the grid something to copy as well. Were its shortcut to win over the panel's, the
    // clipboard would hold the bare path instead of an entry.
    window.selectIcon(lock);
    QTreeView* entries = window.nameMapPanel()->entryView();
    // An entry is copied with its host name and a value: the suggested icon if there is one, else
    // the value as the map has it, a leading ':' included. The three texts differ, so a copy left
    // from one row cannot satisfy the next.
    const struct {
        const char* name;
        QString hostName;
        QString copied;
    } rows[] = {
        {"resource path with its ':'", "Lock, as a resource path",
         R"("Lock, as a resource path": ":/misc/Lock_16x16.svg")"},
        {"entry that does not resolve, nor suggests an icon", "Missing lock",
         R"("Missing lock": "/misc/NoLock_16x16.svg")"},
        {"entry with a suggestion", "Lock, lower case",
         R"("Lock, lower case": "/misc/Lock_16x16.svg")"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QModelIndex index = entries->model()
                                      ->match(entries->model()->index(0, 0), Qt::DisplayRole,
                                              row.hostName, 1, Qt::MatchExactly)
                                      .value(0);
        ASSERT_TRUE(index.isValid());
        // The panel appears with the map and is laid out some time after.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return entries->viewport()->rect().contains(entries->visualRect(index).center());
        }));
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {},
                          entries->visualRect(index).center());
        entries->setFocus();
        // Makes sure that the click reached the entry; otherwise the key would copy another one
        // and the failure would be harder to read.
        ASSERT_EQ(entries->currentIndex().row(), index.row());
        // The grid's Ctrl+C must not compete for the key, or neither would copy.
        QTest::keyClick(entries, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard(), row.copied);
    }
}

TEST_F(GalleryPicking, PreviewsShowTheIconAsAHostWithEachPaletteAndSchemeSeesIt)
{
    IconPreviewPanel* previews = window.detailsPanel()->usePreviews();
    auto& icons = tarn::platform::qt::IconResources::instance();
    // The palette belongs to the application and not to this window, so it is kept here and put
    // back after each row.
    const QPalette before = QGuiApplication::palette();
    const struct {
        const char* name;
        QString iconName;
        bool followPalette;
    } rows[] = {
        {"bitmap, as drawn", "/misc/star.png", false},
        {"drawing, as drawn", lock, false},
        {"drawing, following the palette", lock, true},
        {"wide drawing, following the palette", "/misc/WispSignedInStatusBar_Win_120x16.svg", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        previews->schemeSwitch()->setChecked(row.followPalette);
        window.selectIcon(row.iconName);
        ASSERT_TRUE(previews->isVisible());
        // The box depends on the icon's proportions alone, so one box serves all palettes, modes
        // and ratios of a row.
        const QSize box =
            IconPreviewPanel::previewBox(icons.getAspectRatio(row.iconName.toStdString()));
        for (std::size_t p = 0; p < IconPreviewPanel::palettes.size(); ++p) {
            const QPalette palette = GalleryPalettes::palette(IconPreviewPanel::palettes[p]);
            // What a host with this palette and scheme gets from the service.
            QGuiApplication::setPalette(palette);
            // Palette and scheme are both set before the icon is fetched and stay until its
            // pixmaps are drawn, so that the expected image is made under one consistent setting.
            icons.setFollowPalette(row.followPalette);
            const QIcon icon = icons.getQIcon(row.iconName.toStdString());
            for (std::size_t m = 0; m < IconPreviewPanel::modes.size(); ++m) {
                const QIcon::Mode mode = IconPreviewPanel::modes[m];
                // A selected icon is seen on a selected row, hence the highlight colour; the other
                // modes are seen on the window's colour.
                const QColor background = mode == QIcon::Selected
                                              ? palette.color(QPalette::Highlight)
                                              : palette.color(QPalette::Window);
                for (std::size_t r = 0; r < IconPreviewPanel::devicePixelRatios.size(); ++r) {
                    const qreal ratio = IconPreviewPanel::devicePixelRatios[r];
                    SCOPED_TRACE(testing::Message()
                                 << "palette " << p << " mode " << mode << " ratio " << ratio);
                    // Both images are converted to one format because QImage's comparison also
                    // fails when only the formats differ.
                    const QImage expected =
                        IconPreviewPanel::preview(icon, background, mode, ratio, box)
                            .convertToFormat(QImage::Format_ARGB32);
                    const QLabel* shown = previews->cell(p, m, r);
                    EXPECT_EQ(shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                              expected);
                    // Every cell as large as its image and as its neighbours: they line up.
                    EXPECT_EQ(shown->size(), previews->cell(0, 0, 0)->size());
                    EXPECT_EQ(shown->size(), expected.size());

                    // One preview pixel a device pixel: the icon covers as many pixels as the
                    // pixmap Qt gives for a screen of that ratio, on the background around it.
                    const QImage pixmap = icon.pixmap(box, ratio, mode).toImage();
                    // The preview is opaque, so the icon is found as whatever differs from the
                    // background, while the pixmap below tells it by its alpha.
                    const QSize painted = paintedArea(expected, [&](QColor pixel) {
                                              return pixel != background;
                                          }).size();
                    const QSize opaque =
                        paintedArea(pixmap, [](QColor pixel) { return pixel.alpha() > 0; }).size();
                    // One pixel of tolerance covers faint edges: a nearly transparent pixel counts
                    // in the pixmap but can round to the plain background colour in the preview.
                    EXPECT_NEAR(painted.width(), opaque.width(), 1);
                    EXPECT_NEAR(painted.height(), opaque.height(), 1);
                    // The corner must stay free, which shows that the icon does not fill the cell
                    // up to its edge.
                    EXPECT_EQ(expected.pixelColor(0, 0), background);
                    // A wide drawing keeps its proportions, larger than a square's share.
                    const double aspect = icons.getAspectRatio(row.iconName.toStdString());
                    // Holds for the status bar drawing only, which is 7.5 times as wide as high.
                    if (aspect > 2) {
                        EXPECT_GT(pixmap.width(), IconPreviewPanel::previewSize * ratio);
                        // Whole pixels shift the ratio: at 100 pixels wide the height would be
                        // 13.3, and drawn as 13 it gives 7.69 instead of 7.5.
                        EXPECT_NEAR(double(pixmap.width()) / pixmap.height(), aspect, 1.0);
                    }
                }
            }
        }
        // Both settings go back before the next row selects its icon, so the panel has to draw
        // with the ordinary palette active and still match.
        icons.setFollowPalette(false);
        QGuiApplication::setPalette(before);
    }
    previews->schemeSwitch()->setChecked(false);

    // Without a selection the cells must be emptied, not left with the last icon. One cell, with
    // its indices for palette, mode and ratio, stands for the rest.
    window.selectIcon({});
    EXPECT_TRUE(previews->cell(1, 1, 2)->pixmap().isNull());
}

TEST_F(GalleryPicking, ExportWritesWhatExportWritesOnTheCommandLine)
{
    const IconCollection collection = IconCollection::fromResources();
    // Each row has a file name of its own, so Existing::Keep never meets a file that is already
    // there. The last two rows fail for different reasons, one for the suffix and one for the
    // size.
    const struct {
        const char* name;
        QString iconName;
        QSize size;
        QString fileName;
        QString error; // empty: written
    } rows[] = {
        {"square png", lock, {32, 32}, "lock.png", {}},
        {"wide drawing on a square canvas, suffix in capitals",
         "/misc/WispSignedInStatusBar_Win_120x16.svg",
         {48, 48},
         "wisp.PNG",
         {}},
        {"bitmap", "/misc/star.png", {20, 10}, "star.png", {}},
        {"suffix that names no format", lock, {32, 32}, "lock.txt", "no image format"},
        {"more than an icon file holds", lock, {512, 512}, "lock.ico", "cannot hold 512x512"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        window.selectIcon(row.iconName);
        const QString file = outputPath(row.fileName);
        const IconExporter::FileResult result =
            window.exportSelectedIcon(file, row.size, ImageFileWriter::Existing::Keep);
        if (!row.error.isEmpty()) {
            EXPECT_FALSE(result.written);
            EXPECT_TRUE(result.message.contains(row.error)) << result.message.toStdString();
            // A refused export must not leave an empty or partial file behind.
            EXPECT_FALSE(QFileInfo::exists(file));
            continue;
        }
        // Fatal, because the checks below read the file back and would only repeat the failure.
        ASSERT_TRUE(result.written) << result.message.toStdString();
        const QString done = QStringLiteral("Exported %1 at %2x%3 into %4")
                                 .arg(row.iconName)
                                 .arg(row.size.width())
                                 .arg(row.size.height())
                                 .arg(QFileInfo(file).absoluteFilePath());
        EXPECT_EQ(result.message, done);
        EXPECT_EQ(window.statusLabel()->text(), done);
        const QImage written(file);
        // PNG loses nothing, so the file read back must equal, pixel for pixel, the image of an
        // exporter built here on a collection of its own.
        EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
                  IconExporter(collection).exportIcon(row.iconName, row.size).image);
    }
    // The loop ends with the lock still selected, so the suffix is what fails. The whole message
    // is compared here, where the rows above look only for a part of it.
    EXPECT_EQ(window
                  .exportSelectedIcon(outputPath("lock.txt"), QSize(32, 32),
                                      ImageFileWriter::Existing::Keep)
                  .message,
              ImageFileWriter::unknownFormatError(outputPath("lock.txt")));
}

TEST_F(GalleryPicking, ExportDialogDoesNotBlockAndStaysOpenUntilTheExportIsWritten)
{
    window.selectIcon("/misc/WispSignedInStatusBar_Win_120x16.svg");
    // The trigger returns at once: a dialog run by exec() would not let it.
    window.exportAction()->trigger();
    auto* dialog = window.findChild<IconExportDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Proposed at the icon's own proportions, named after its design and that size.
    EXPECT_EQ(dialog->exportSize(), QSize(240, 32));
    EXPECT_EQ(QFileInfo(dialog->file()).fileName(), "WispSignedInStatusBar_Win_120x16-240x32.png");

    QPushButton* exportButton = nullptr;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
        // The button is found by its text, '&' included, so renaming it means changing this line
        // too.
        if (button->text() == "&Export") {
            exportButton = qobject_cast<QPushButton*>(button);
        }
    }
    ASSERT_NE(exportButton, nullptr);

    dialog->widthBox()->setValue(60);
    dialog->heightBox()->setValue(8);
    // The proposed name follows the size boxes as long as nobody has entered a file name.
    EXPECT_EQ(QFileInfo(dialog->file()).fileName(), "WispSignedInStatusBar_Win_120x16-60x8.png");
    // A suffix that names no format makes the export fail after the button is pressed, which is
    // the case in which the dialog must stay open and show the reason.
    dialog->fileEdit()->setText(outputPath("wisp.jpeg2"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->errorLabel()->isVisible());
    EXPECT_TRUE(dialog->errorLabel()->text().contains("\".jpeg2\" names no image format"));

    // Corrects the name in the same dialog, so the second attempt also shows that a failure does
    // not spoil the next export.
    dialog->fileEdit()->setText(outputPath("wisp.png"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    // The dialog's disappearance is the sign of success; it is deleted by the event loop, so the
    // test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<IconExportDialog*>() == nullptr; }));
    // A file that is missing or unreadable gives a null image of size 0x0, so this also proves
    // that the file was written.
    EXPECT_EQ(QImage(outputPath("wisp.png")).size(), QSize(60, 8));
    // Only the start is compared, because the path after it lies in a temporary directory with a
    // changing name.
    EXPECT_TRUE(window.statusLabel()->text().startsWith(
        "Exported /misc/WispSignedInStatusBar_Win_120x16.svg at 60x8 into "));
}

// The dialog as it is used from the keyboard: open, type the size, Enter.
TEST_F(GalleryPicking, ExportDialogTakesATypedSizeAndExportsOnEnter)
{
    window.selectIcon(lock);
    window.exportAction()->trigger();
    auto* dialog = window.findChild<IconExportDialog*>();
    ASSERT_NE(dialog, nullptr);
    // Waits for activation and not only for exposure, since the first row relies on the focus that
    // the dialog sets itself when it opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Typing replaces the value instead of adding to it: in the box that has the focus when
    // the dialog opens, and in a box given the focus by Tab or by the mouse.
    const struct {
        const char* name;
        QSpinBox* box;
        Qt::FocusReason reason;
        const char* typed;
    } rows[] = {
        {"width, focused on opening", dialog->widthBox(), Qt::OtherFocusReason, "48"},
        {"height, by Tab", dialog->heightBox(), Qt::TabFocusReason, "24"},
        {"width, by the mouse", dialog->widthBox(), Qt::MouseFocusReason, "16"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The first row must not set the focus, or it would hide a dialog that opens with the
        // focus elsewhere.
        if (row.reason != Qt::OtherFocusReason) {
            row.box->setFocus(row.reason);
        }
        // The keys come once the events of taking the focus are handled, as a user's do.
        const auto* edit = row.box->findChild<QLineEdit*>();
        // The number counts as selected once the inner line edit's selection equals the box's text
        // without prefix and suffix. Typed over a 32 that is not selected, "48" would be added to
        // its digits instead of replacing them.
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit->selectedText() == row.box->cleanText(); }));
        QTest::keyClicks(row.box, row.typed);
        EXPECT_EQ(row.box->value(), QByteArray(row.typed).toInt());
    }
    // The proposed name follows the size typed.
    EXPECT_EQ(QFileInfo(dialog->file()).fileName(), "Lock_16x16-16x24.png");
    dialog->fileEdit()->setText(outputPath("typed.png"));
    // Return is pressed in a size box and not on the button, so it has to reach the dialog's
    // export from there.
    QTest::keyClick(dialog->widthBox(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<IconExportDialog*>() == nullptr; }));
    EXPECT_EQ(QImage(outputPath("typed.png")).size(), QSize(16, 24));
}

TEST_F(GalleryPicking, ExportDialogAsksBeforeItReplacesAFile)
{
    const QString file = outputPath("lock.png");
    {
        // The inner block closes the file at its end, so "mine" is on disk before the dialog looks
        // at it.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("mine");
    }
    // Opens the file anew at each call to see its present state. A missing file reads as empty and
    // so fails the comparison with "mine".
    const auto contentOfFile = [&] {
        QFile existing(file);
        return existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
    };
    window.selectIcon(lock);
    window.exportAction()->trigger();
    auto* dialog = window.findChild<IconExportDialog*>();
    ASSERT_NE(dialog, nullptr);
    dialog->fileEdit()->setText(file);
    // Becomes null when the dialog is deleted, which the plain pointer cannot tell. It is checked
    // before the dialog is used again.
    const QPointer<IconExportDialog> open(dialog);
    // Presses Return in the file box, waits for the question and answers it with the button of the
    // given role. The question is a child of the dialog and the key press returns while it is
    // open, so it must not run an event loop of its own.
    const auto answer = [&](QMessageBox::ButtonRole role) {
        QTest::keyClick(dialog->fileEdit(), Qt::Key_Return);
        const QPointer<QMessageBox> question = dialog->findChild<QMessageBox*>();
        ASSERT_FALSE(question.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(question));
        EXPECT_TRUE(question->text().contains(QFileInfo(file).absoluteFilePath()));
        // Checked while the question is still open: nothing may be written before the answer.
        EXPECT_EQ(contentOfFile(), "mine");
        for (QAbstractButton* button : question->buttons()) {
            // Goes by role, so the wording of the buttons can change without breaking the test.
            if (question->buttonRole(button) == role) {
                button->click();
                // Stops at once, because the click closes the question whose buttons are being
                // walked through.
                break;
            }
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return question.isNull(); }));
    };
    // The refusal has to come first, since the dialog closes once replacing is accepted. It must
    // leave both the file and the dialog as they were.
    answer(QMessageBox::RejectRole);
    EXPECT_EQ(contentOfFile(), "mine");
    ASSERT_FALSE(open.isNull());
    EXPECT_TRUE(dialog->isVisible());
    answer(QMessageBox::AcceptRole);
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
    // "mine" is no image, so a readable one of the proposed 32x32 shows that the file was
    // replaced.
    EXPECT_EQ(QImage(file).size(), QSize(32, 32));
}

TEST(GalleryProgramSelect, OpensTheWindowWithTheIconSelectedAndInSight)
{
    // Strings and streams are declared before the program that writes to them, and so outlive it.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    tarn::gallery::GalleryProgram program(outStream, errStream);

    // Looked at once the program's event loop runs and the grid has settled, then closed.
    QString selected;
    QString detailsPath;
    bool inSight = false;
    // Scheduled before run(), which does not return while the window is open. The captured
    // variables stay valid because run() is called from this same function.
    QTimer::singleShot(300, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<GalleryWindow*>(widget);
                window && window->isVisible()) {
                QListView* view = window->iconView();
                selected = view->currentIndex().data(IconListModel::IconNameRole).toString();
                detailsPath = window->detailsPanel()->pathLabel()->text();
                // The icon's whole rectangle must lie in the viewport; one cut off at the edge
                // does not count as in sight.
                inSight = view->viewport()->rect().contains(view->visualRect(view->currentIndex()));
                // Closing the last window ends Qt's event loop, which lets run() return its
                // status.
                window->close();
            }
        }
    });
    // A resource path, with its ':', as a host's code would give it.
    const int status = program.run(tarn::gallery::CommandLine::parse(
        {"tarn-icon-gallery", "--select", ":/mappedFromDrc/Lock_16x16.svg"}));
    EXPECT_EQ(status, 0) << err.toStdString();
    // The colon given on the command line is gone: both the grid and the details panel show the
    // plain path, and of the two locks the one from the directory asked for.
    EXPECT_EQ(selected, lockFromDrc);
    EXPECT_EQ(detailsPath, lockFromDrc);
    EXPECT_TRUE(inSight);
}
