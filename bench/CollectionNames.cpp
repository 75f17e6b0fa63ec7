// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "CollectionNames.h"

#include <QDirIterator>

#include <algorithm>
#include <random>

namespace tarn::bench {
namespace {

// What Qt Gui and Qt Widgets register of their own.
bool isQtResource(const QString& path)
{
    // The closing slash limits the match to these directories: ":/qpdf/a.png" is left out,
    // ":/qpdficons/a.png" would be kept.
    return path.startsWith(QLatin1String(":/qt-project.org/"))
           || path.startsWith(QLatin1String(":/qpdf/"));
}

} // namespace

std::vector<std::string> collectionNames()
{
    std::vector<std::string> names;
    QDirIterator files(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!isQtResource(path)) {
            // Drops the colon but keeps the slash: ":/misc/Lock_16x16.svg" becomes
            // "/misc/Lock_16x16.svg", which resourcePath turns back.
            names.push_back(path.mid(1).toStdString());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> spreadNames(const std::vector<std::string>& names, std::size_t count)
{
    std::vector<std::string> spread;
    // With count no larger than the list, no name is taken twice; an empty list makes count 0, and
    // the division below is never reached.
    count = std::min(count, names.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying before dividing spreads the remainder: 4 of 10 names are those at 0, 2, 5
        // and 7.
        spread.push_back(names[i * names.size() / count]);
    }
    return spread;
}

std::vector<std::string> shuffledNames(std::vector<std::string> names)
{
    // Seeded afresh on each call, so equal lists come out in equal order.
    std::mt19937 generator(20240607);
    std::shuffle(names.begin(), names.end(), generator);
    return names;
}

QString resourcePath(std::string_view name)
{
    return QLatin1Char(':') + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<QString> resourcePaths(const std::vector<std::string>& names)
{
    std::vector<QString> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back(resourcePath(name));
    }
    return paths;
}

} // namespace tarn::bench
