// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconSnippets.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace tarn::gallery {
namespace {

// Turns an icon name into text ready to paste: a C++ call, a short host name or a name map entry.
// The call and the entry quote their texts through one helper, which leaves quotes and escapes to
// the JSON library's dump().
QString jsonString(const QString& text)
{
    // The escapes of JSON strings are valid in a C++ string literal as well.
    return QString::fromStdString(nlohmann::json(text.toStdString()).dump());
}

} // namespace

QString IconSnippets::codeLine(const QString& iconName)
{
    return QStringLiteral("tarn::platform::qt::IconResources::instance().getQIcon(%1)")
        .arg(jsonString(iconName));
}

QString IconSnippets::hostName(const QString& iconName)
{
    static const QRegularExpression designSize(QStringLiteral("_+[0-9]+x[0-9]+$"));
    const QString fileName = iconName.section(QLatin1Char('/'), -1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts no suffix, so ".svg" stays whole.
    QString name = dot > 0 ? fileName.left(dot) : fileName;
    const QString withoutSize = QString(name).remove(designSize);
    // "_16x16.svg" would lose its entire name to the size pattern, so it yields "_16x16".
    return withoutSize.isEmpty() ? name : withoutSize;
}

QString IconSnippets::nameMapEntry(const QString& hostName, const QString& resourceName)
{
    return QStringLiteral("%1: %2").arg(jsonString(hostName), jsonString(resourceName));
}

} // namespace tarn::gallery
