// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionFacts.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using tarn::test::cataloguePaths;
using tarn::test::contentOf;
using tarn::test::declaredCanvasOf;
using tarn::test::hasPaint;
using tarn::test::listed;

namespace {

// The paths keep the form the catalogue gives them, with a leading slash and no colon, so callers
// put ':' in front to open the resource. The suffix is compared with letter case, so a path ending
// in ".SVG" would not be tested.
QStringList svgPaths()
{
    QStringList paths;
    for (const QString& path : cataloguePaths()) {
        if (path.endsWith(QLatin1String(".svg"))) {
            paths.append(path);
        }
    }
    return paths;
}

// Collects what Qt's SVG module says while a file loads: anything it says is a drawing
// it does not fully understand.
class SvgWarnings {
public:
    // The handler is process-wide, so the one it displaces is kept and put back on destruction.
    // While this object lives, messages outside the SVG categories are dropped, not passed on.
    SvgWarnings() { previous = qInstallMessageHandler(&SvgWarnings::record); }
    ~SvgWarnings() { qInstallMessageHandler(previous); }
    SvgWarnings(const SvgWarnings&) = delete;
    SvgWarnings& operator=(const SvgWarnings&) = delete;

    // Hands over what has gathered and leaves the list empty, so that a message counts only for
    // the file loaded since the last call.
    QStringList take() { return std::exchange(messages, {}); }

private:
    // Static because Qt takes a plain function pointer, which has no object to write to. The
    // prefix test lets in "qt.svg" and its subcategories.
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QLatin1String(context.category).startsWith(QLatin1String("qt.svg"))) {
            messages.append(message);
        }
    }

    // Shared by the whole class, since the static handler has to reach it.
    static inline QStringList messages;
    QtMessageHandler previous;
};

} // namespace

TEST(SvgFiles, LoadWithoutWarningsAndTheDeclaredCanvas)
{
    SvgWarnings warnings;
    QStringList wrong;
    for (const QString& path : svgPaths()) {
        const auto canvas = declaredCanvasOf(path);
        // The constructor parses the file at once, so its messages are complete when take() runs
        // after it.
        QSvgRenderer renderer(':' + path);
        const QStringList said = warnings.take();
        // For a file without width and height Qt takes the default size from the view box, so one
        // comparison serves both kinds of file.
        if (!renderer.isValid() || !said.isEmpty() || renderer.defaultSize() != canvas.size
            || renderer.viewBoxF() != QRectF(canvas.origin, canvas.size)) {
            wrong.append(QStringLiteral("%1: %2x%3 %4")
                             .arg(path)
                             .arg(renderer.defaultSize().width())
                             .arg(renderer.defaultSize().height())
                             .arg(said.join(' ')));
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << listed(wrong);
}

TEST(SvgFiles, DeclareTheCanvasInTheRootElementsAttributes)
{
    QStringList wrong;
    QStringList withUnit;
    QStringList withoutSize;
    for (const QString& path : svgPaths()) {
        const auto canvas = declaredCanvasOf(path);
        QXmlStreamReader reader(contentOf(':' + path));
        reader.readNextStartElement();
        const auto attributes = reader.attributes();
        // The comparison is textual: origin (0, 22) and size 22 by 22 must read "0 22 22 22", and
        // commas or extra spaces would fail.
        const QString viewBox = QStringLiteral("%1 %2 %3 %4")
                                    .arg(canvas.origin.x())
                                    .arg(canvas.origin.y())
                                    .arg(canvas.size.width())
                                    .arg(canvas.size.height());
        // Either both attributes carry the number with its unit, such as "18px", or neither
        // exists. A file with only one of them fails on both branches.
        const bool sizeAsDeclared =
            canvas.withSize
                ? attributes.value("width") == QString::number(canvas.size.width()) + canvas.unit
                      && attributes.value("height")
                             == QString::number(canvas.size.height()) + canvas.unit
                : !attributes.hasAttribute("width") && !attributes.hasAttribute("height");
        if (reader.name() != QLatin1String("svg") || attributes.value("viewBox") != viewBox
            || !sizeAsDeclared) {
            wrong.append(path);
        }
        if (attributes.value("width").endsWith(QLatin1String("px"))) {
            withUnit.append(path);
        }
        if (!attributes.hasAttribute("width")) {
            withoutSize.append(path);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << listed(wrong);
    // Read from the files, so that a path missing from the canvas tables or misspelt there shows.
    withUnit.sort();
    // Sorting makes the result independent of the catalogue's order. It goes by character code,
    // capitals before small letters, and the expected lists have to be written in that order.
    withoutSize.sort();
    EXPECT_EQ(withUnit,
              QStringList({"/TrackerDialog/Hexagon.svg", "/TrackerDialog/Horizontal arrow.svg",
                           "/TrackerDialog/ReferenceDistance.svg",
                           "/TrackerDialog/ReferencePlacement.svg", "/misc/ImportIcon_18x18.svg"}));
    EXPECT_EQ(withoutSize,
              QStringList({"/TrackerDialog/Angle.svg", "/TrackerDialog/Diagonal arrow.svg",
                           "/TrackerDialog/Radius.svg", "/TrackerDialog/Vertical arrow.svg",
                           "/file-types/folder.svg", "/file-types/ifc.svg", "/file-types/pdf.svg",
                           "/misc/Drag_18x18.svg", "/misc/MovePolyNode_22x22.svg",
                           "/misc/Resize_18x18.svg", "/misc/Rotate_18x18.svg",
                           "/misc/WispSignedInStatusBar_Win_120x16.svg",
                           "/misc/WispSignedOutStatusBar_Mac_120x16.svg"}));
}

// Only what Qt's renderer draws the same on every machine: no text (it depends on the
// fonts installed), no scripts, no references to other files, no embedded bitmaps.
TEST(SvgFiles, UsePlainAsciiAndBasicShapesOnly)
{
    const QSet<QString> shapes{"svg",     "g",    "path",     "rect",   "circle",
                               "ellipse", "line", "polyline", "polygon"};
    QStringList wrong;
    for (const QString& path : svgPaths()) {
        const QByteArray bytes = contentOf(':' + path);
        // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it
        // is unsigned, they fail the second. The zero byte and 0x7f are refused too.
        const bool ascii =
            std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0 && c < 0x7f; });
        QXmlStreamReader reader(bytes);
        QStringList problems;
        // Malformed XML also ends this loop, because the reader counts an error as its end;
        // hasError() tells the two apart afterwards.
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (!shapes.contains(reader.name().toString())) {
                problems.append(reader.name().toString());
            }
            for (const auto& attribute : reader.attributes()) {
                // name() leaves out the namespace prefix, so "xlink:href" is caught as well as
                // "href"; the report gives the qualified name.
                if (attribute.name() == QLatin1String("href")
                    || attribute.name() == QLatin1String("style")) {
                    problems.append(attribute.qualifiedName().toString());
                }
            }
        }
        if (!ascii || reader.hasError() || !problems.isEmpty()) {
            wrong.append(path + ": " + problems.join(' ') + reader.errorString());
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << listed(wrong);
}

// The files of three directories carry an XML declaration, all others start with the svg element.
TEST(SvgFiles, StartWithTheSvgElementOrInThreeDirectoriesAnXmlDeclaration)
{
    const QStringList declaring{"Disciplines", "Search", "file-types"};
    QStringList wrong;
    for (const QString& path : svgPaths()) {
        const QByteArray bytes = contentOf(':' + path);
        // The path starts with a slash, so section 0 is empty and section 1 is the directory:
        // "/file-types/pdf.svg" gives "file-types". Comparing from the first byte also refuses a
        // byte order mark, a comment or a blank line ahead of the element.
        const QByteArray start =
            declaring.contains(path.section('/', 1, 1))
                ? QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ")
                : QByteArray("<svg ");
        if (!bytes.startsWith(start)) {
            wrong.append(path);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << listed(wrong);
}

// The view box covers y from 22 to 44, so the renderer has to move the drawing up by 22. Without
// that shift, shapes in that range would fall below an image 22 pixels high and leave it empty.
TEST(SvgFiles, DrawMovePolyNodeInsideItsViewBoxThatStartsBelowTheOrigin)
{
    QSvgRenderer renderer(QStringLiteral(":/misc/MovePolyNode_22x22.svg"));
    ASSERT_EQ(renderer.viewBoxF(), QRectF(0, 22, 22, 22));
    QImage image(22, 22, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing it first means that paint found later comes from
    // the renderer.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting is finished before the image is read.
    painter.end();
    EXPECT_TRUE(hasPaint(image, image.rect()));
}
