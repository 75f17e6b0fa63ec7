// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace tarn::gallery {

// Writes an image in the format that its file's suffix names, and only whole: the image is
// encoded and read back first, then written to a new file beside the target that takes the
// target's place only once complete, so that a failure leaves whatever was there as it was.
// Needs a QCoreApplication.
class ImageFileWriter {
public:
    // What to do when something is already at the file.
    enum class Existing {
        Keep,    // write nothing and say so
        Replace, // replace it; a symbolic link stays, the file it points to gets the image
    };

    // The suffixes, in lower case, of the image formats that can be written.
    static QStringList writableSuffixes();
    // The format that the suffix of `file` names, in any letter case; empty when it names none.
    static QByteArray formatOf(const QString& file);
    // Why `file` cannot be written in any format, for a file whose formatOf is empty.
    static QString unknownFormatError(const QString& file);
    // Whether anything is at `file`: a file, a directory, or a symbolic link, even a broken one.
    static bool occupied(const QString& file);
    // Why nothing was written to an occupied `file` that was to be kept.
    static QString occupiedError(const QString& file);
    // Writes `image` into `file`; why that failed, or empty. With Existing::Keep an occupied
    // file is left alone and the reason says that it exists.
    static QString write(const QImage& image, const QString& file, const QByteArray& format,
                         Existing existing);
};

} // namespace tarn::gallery
