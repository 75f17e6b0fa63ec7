// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tarn::gallery {

// Writes an image in the format that its file's suffix names, and only whole: a file that
// cannot hold every pixel is not left behind. Needs a QCoreApplication.
class ImageFileWriter {
public:
    // The suffixes, in lower case, of the image formats that can be written.
    static QStringList writableSuffixes();
    // The format that the suffix of `file` names, in any letter case; empty when it names none.
    static QByteArray formatOf(const QString& file);
    // Why `file` cannot be written in any format, for a file whose formatOf is empty.
    static QString unknownFormatError(const QString& file);
    // Writes `image` into `file` and reads back its size; why that failed, or empty.
    static QString write(const QImage& image, const QString& file, const QByteArray& format);
};

} // namespace tarn::gallery
