// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ImageFileWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace tarn::gallery {

// Encodes an image in memory, reads the result back to compare sizes, and only then touches the
// disk. The list of formats Qt can write decides which suffixes count, both for choosing a format
// and for the error that lists the alternatives. Writing takes the format as an argument and does
// not look at the suffix itself, so callers settle the format first. Failures come back as text,
// and an empty string means success.
QStringList ImageFileWriter::writableSuffixes()
{
    // Qt names each writer after the suffix it writes, in lower case.
    QStringList suffixes;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        suffixes.append(QString::fromLatin1(format));
    }
    return suffixes;
}

QByteArray ImageFileWriter::formatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return writableSuffixes().contains(suffix) ? suffix.toLatin1() : QByteArray();
}

QString ImageFileWriter::unknownFormatError(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    // For "photo.xyz" the message begins: the suffix ".xyz" names no image format.
    const QString named = suffix.isEmpty() ? QStringLiteral("a file name without a suffix names")
                                           : QStringLiteral("the suffix \".%1\" names").arg(suffix);
    return QStringLiteral("%1 no image format that can be written; end the file name in one of .%2")
        .arg(named, writableSuffixes().join(QStringLiteral(", .")));
}

bool ImageFileWriter::occupied(const QString& file)
{
    const QFileInfo info(file);
    // exists() follows a symbolic link and is false when its target is gone, so the link itself
    // needs the second test.
    return info.exists() || info.isSymLink();
}

QString ImageFileWriter::occupiedError(const QString& file)
{
    return QStringLiteral("%1 exists; nothing written").arg(file);
}

QString ImageFileWriter::write(const QImage& image, const QString& file, const QByteArray& format,
                               Existing existing)
{
    if (existing == Existing::Keep && occupied(file)) {
        return occupiedError(file);
    }
    QByteArray encoded;
    QBuffer encoding(&encoded);
    encoding.open(QIODevice::WriteOnly);
    // A buffer has no file name to take a format from, so the format is passed explicitly.
    QImageWriter writer(&encoding, format);
    if (!writer.write(image)) {
        return QStringLiteral(
                   "the .%1 writer cannot write %2x%3 pixels (%4); nothing written to %5")
            .arg(QString::fromLatin1(format), QString::number(image.width()),
                 QString::number(image.height()), writer.errorString(), file);
    }
    // Some writers shrink what their format cannot hold, as .ico and .cur do beyond 256 px.
    QBuffer decoding(&encoded);
    QImageReader reader(&decoding, format);
    // Not every format tells its size up front, in which case the image is decoded in full. If
    // that fails too, the null image's 0x0 differs from the size asked for and the write is
    // refused, just as when 512x512 comes back as 256x256.
    const QSize written = reader.size().isValid() ? reader.size() : reader.read().size();
    if (written != image.size()) {
        return QStringLiteral("a .%1 file cannot hold %2x%3 pixels (it would hold %4x%5); nothing "
                              "written to %6")
            .arg(QString::fromLatin1(format), QString::number(image.width()),
                 QString::number(image.height()), QString::number(written.width()),
                 QString::number(written.height()), file);
    }
    // QSaveFile writes beside the file a symbolic link points to, and renames over that.
    QSaveFile target(file);
    // The target stays untouched until commit(). Returning before that lets the QSaveFile
    // destructor discard the temporary file.
    if (!target.open(QIODevice::WriteOnly) || target.write(encoded) != encoded.size()
        || !target.commit()) {
        return QStringLiteral("cannot write %1: %2").arg(file, target.errorString());
    }
    return {};
}

} // namespace tarn::gallery
