// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tarn::test {

// The directories of the icon collection, as the catalogue names them.
const QStringList& collectionDirectories();

// The paths of IconCatalogue.txt, such as "/misc/Lock_16x16.svg", in the order listed.
const QStringList& cataloguePaths();

// The file in the source tree that the collection compiles in under path.
QString sourceFileOf(const QString& path);

// How the root element of an SVG file of the collection declares its canvas.
struct DeclaredCanvas {
    QSize size;
    QPoint origin; // where the viewBox starts
    bool withSize; // width and height attributes beside the viewBox
    QString unit;  // of width and height: empty or "px"
};

// Worked out from the file name and the listed exceptions, not from the file.
DeclaredCanvas declaredCanvasOf(const QString& path);

// The bytes of a file, a resource when fileName starts with ':'; empty if unreadable.
QByteArray contentOf(const QString& fileName);

// Whether any pixel of area is not fully transparent.
bool hasPaint(const QImage& image, const QRect& area);

// The icon as a toolbar shows it: 20 pixels square, 16 for the drawings made for 16, the
// canvas scaled to fit and centred, on a transparent ground; a status-bar strip at its own size.
QImage toolbarImage(const QString& path);

// A square SVG icon drawn at side pixels, on a transparent ground.
QImage imageAt(const QString& path, int side);

// For failure messages: one name a line.
std::string listed(const QStringList& names);

} // namespace tarn::test
