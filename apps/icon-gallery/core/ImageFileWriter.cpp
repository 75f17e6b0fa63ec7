// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "ImageFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace tarn::gallery {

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
    const QString named = suffix.isEmpty() ? QStringLiteral("a file name without a suffix names")
                                           : QStringLiteral("the suffix \".%1\" names").arg(suffix);
    return QStringLiteral("%1 no image format that can be written; end the file name in one of .%2")
        .arg(named, writableSuffixes().join(QStringLiteral(", .")));
}

QString ImageFileWriter::write(const QImage& image, const QString& file, const QByteArray& format)
{
    if (!image.save(file, format.constData())) {
        return QStringLiteral("cannot write %1").arg(file);
    }
    // Some writers shrink what their format cannot hold, as .ico and .cur do beyond 256 px.
    QImageReader reader(file, format);
    const QSize written = reader.size().isValid() ? reader.size() : reader.read().size();
    if (written != image.size()) {
        QFile::remove(file);
        return QStringLiteral("a .%1 file cannot hold %2x%3 pixels (it would hold %4x%5); nothing "
                              "written to %6")
            .arg(QString::fromLatin1(format), QString::number(image.width()),
                 QString::number(image.height()), QString::number(written.width()),
                 QString::number(written.height()), file);
    }
    return {};
}

} // namespace tarn::gallery
