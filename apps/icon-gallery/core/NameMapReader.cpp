// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapReader.h"

#include "PathSuggester.h"

#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarn::gallery {
namespace {

using platform::qt::IconNameMapper;

// Why a map gave no table, as the reader's outcome tells it.
QString errorOf(const IconNameMapper::File& file, const QString& mapFile)
{
    switch (file.outcome) {
    case IconNameMapper::Outcome::missing:
        return QStringLiteral("cannot read the name map: no such file");
    case IconNameMapper::Outcome::notRegularFile:
        return QStringLiteral("cannot read the name map: not a file");
    case IconNameMapper::Outcome::parseError:
        return QStringLiteral("not valid JSON: ") + QString::fromStdString(file.error);
    case IconNameMapper::Outcome::wrongShape:
    case IconNameMapper::Outcome::outOfRange:
        return QStringLiteral("not a name map (an object of strings): ")
               + QString::fromStdString(file.error);
    case IconNameMapper::Outcome::loaded:
        return {};
    case IconNameMapper::Outcome::unreadable:
    case IconNameMapper::Outcome::notInitialized:
        break;
    }
    // The system's reason, where opening tells it.
    QFile probe(mapFile);
    return QStringLiteral("cannot read the name map: ")
           + (probe.open(QIODevice::ReadOnly) ? QStringLiteral("read error") : probe.errorString());
}

// `text`, or its start and end around an ellipsis when it is longer than `length`.
QString cutInTheMiddle(const QString& text, qsizetype length)
{
    if (text.size() <= length) {
        return text;
    }
    return text.left(length / 2) + QChar(0x2026) + text.right(length / 2);
}

QString warnedText(const std::string& text)
{
    return NameMapReader::quoted(
        cutInTheMiddle(QString::fromStdString(text), NameMapReader::maxTextLength));
}

QString plural(qsizetype count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

qsizetype NameMapReader::NameMap::missingCount() const
{
    return std::count_if(entries.begin(), entries.end(),
                         [](const Entry& entry) { return !entry.resolves; });
}

QString NameMapReader::NameMap::summary() const
{
    const auto count = static_cast<qsizetype>(entries.size());
    const qsizetype missing = missingCount();
    return QStringLiteral("%1, %2 resolve, %3 missing, %4")
        .arg(plural(count, "entry", "entries"))
        .arg(count - missing)
        .arg(missing)
        .arg(plural(static_cast<qsizetype>(duplicateKeys.size()), "warning", "warnings"));
}

QStringList NameMapReader::NameMap::warnings() const
{
    QStringList lines;
    const auto keyCount = static_cast<qsizetype>(duplicateKeys.size());
    for (qsizetype i = 0; i < std::min<qsizetype>(keyCount, maxWarnedKeys); ++i) {
        const DuplicateKeyScanner::Duplicate& duplicate =
            duplicateKeys[static_cast<std::size_t>(i)];
        const auto memberCount = static_cast<qsizetype>(duplicate.members.size());
        // Beyond the limit, the first lines and the last, which is the one that counts.
        const qsizetype listed = memberCount > maxListedLines ? maxListedLines - 1 : memberCount;
        const auto member = [&](qsizetype at) {
            const DuplicateKeyScanner::Member& chosen =
                duplicate.members[static_cast<std::size_t>(at)];
            // One arg() with every part: a chained one would read a "%2" inside a key as its own.
            return QStringLiteral("line %1 -> %2")
                .arg(QString::number(chosen.line), warnedText(chosen.value));
        };
        QStringList members;
        for (qsizetype at = 0; at < listed; ++at) {
            members.append(member(at));
        }
        if (listed < memberCount) {
            members.append(QStringLiteral("%1 more").arg(memberCount - listed - 1));
            members.append(member(memberCount - 1));
        }
        lines.append(QStringLiteral("%1 is given %2 times; the reader keeps the last: %3")
                         .arg(warnedText(duplicate.key), QString::number(memberCount),
                              members.join(QStringLiteral(", "))));
    }
    if (keyCount > maxWarnedKeys) {
        lines.append(
            QStringLiteral("and %1 more keys given more than once").arg(keyCount - maxWarnedKeys));
    }
    return lines;
}

QString NameMapReader::quoted(QStringView text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    appendQuoted(escaped, text);
    return escaped;
}

void NameMapReader::appendQuoted(QString& escaped, QStringView text)
{
    escaped.append(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            escaped.append(QLatin1String("\\\""));
            break;
        case '\\':
            escaped.append(QLatin1String("\\\\"));
            break;
        case '\n':
            escaped.append(QLatin1String("\\n"));
            break;
        case '\r':
            escaped.append(QLatin1String("\\r"));
            break;
        case '\t':
            escaped.append(QLatin1String("\\t"));
            break;
        default:
            // C0, DEL and C1: what a terminal may take for a command.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) {
                escaped.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            } else {
                escaped.append(c);
            }
        }
    }
    escaped.append(QLatin1Char('"'));
}

NameMapReader::NameMapReader(const IconCollection& collection)
    : m_collection(collection)
{
}

NameMapReader::NameMap NameMapReader::read(const QString& mapFile, std::stop_token stop) const
{
    NameMap map;
    const auto cancelled = [&] {
        map.cancelled = true;
        map.error = QStringLiteral("reading cancelled");
        map.entries.clear();
        return map;
    };
    const std::filesystem::path path(QFile::encodeName(mapFile).toStdString());
    // The scan reads the text on its own and runs beside the reader: on a large map each
    // takes a good part of a second.
    std::future<std::vector<DuplicateKeyScanner::Duplicate>> duplicateKeys =
        std::async(std::launch::async, [&mapFile] {
            QFile file(mapFile);
            if (!file.open(QIODevice::ReadOnly)) {
                return std::vector<DuplicateKeyScanner::Duplicate>{};
            }
            const QByteArray text = file.readAll();
            return DuplicateKeyScanner::scan(std::string_view(text.constData(), text.size()));
        });
    const IconNameMapper::File file = IconNameMapper::read(path);
    if (file.outcome != IconNameMapper::Outcome::loaded) {
        map.error = errorOf(file, mapFile);
        return map;
    }
    if (stop.stop_requested()) {
        return cancelled();
    }

    const PathSuggester suggester(m_collection.iconNames());
    // Many host names share a resource name that resolves or is a near miss: such a name is
    // converted, looked up and measured once, and its entries share the texts. Far misses
    // are often unique and cheap to tell: kept too, they would grow a table that costs more
    // to search than they cost to check again.
    struct Resolution {
        QString resourceName;
        bool resolves;
        QString suggestion;
    };
    std::unordered_map<std::string_view, Resolution> known;
    map.entries.reserve(file.entries.size());
    for (const auto& [name, resourceName] : file.entries) {
        // Often enough to stop at once, seldom enough to cost nothing.
        constexpr std::size_t stopCheckInterval = 4096;
        if (map.entries.size() % stopCheckInterval == 0 && stop.stop_requested()) {
            return cancelled();
        }
        auto found = known.find(resourceName);
        if (found == known.end()) {
            QString resource = QString::fromStdString(resourceName);
            const bool resolves = m_collection.contains(resource);
            QString suggestion = resolves ? QString() : suggester.suggest(resource);
            if (!resolves && suggestion.isEmpty()) {
                map.entries.push_back(
                    {QString::fromStdString(name), std::move(resource), false, {}});
                continue;
            }
            found = known
                        .try_emplace(resourceName, Resolution{std::move(resource), resolves,
                                                              std::move(suggestion)})
                        .first;
        }
        const Resolution& resolution = found->second;
        map.entries.push_back({QString::fromStdString(name), resolution.resourceName,
                               resolution.resolves, resolution.suggestion});
    }
    map.duplicateKeys = duplicateKeys.get();
    return stop.stop_requested() ? cancelled() : map;
}

} // namespace tarn::gallery
