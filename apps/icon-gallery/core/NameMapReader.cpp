// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "NameMapReader.h"

#include "PathSuggester.h"

#include "Base/Assert/ScopedHandler.h"
#include "Platform/Qt/IconResources/IconNameMapper.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tarn::gallery {
namespace {

constexpr std::string_view initFunction = "tarn::platform::qt::IconNameMapper::init";

// init reports a file that does not parse through the assertion facility: the
// path (escaped, so without a line feed of its own), a line feed and the parser's
// text. It also reports every init after the first, which the gallery does on
// purpose when it opens another map. Every other report goes on to the handler
// this one replaced.
class InitReportCatcher {
public:
    InitReportCatcher()
        : m_scope([this](const assert::AssertInfo& info) {
            const std::size_t lineFeed = info.message.find('\n');
            if (info.function == initFunction && lineFeed != std::string::npos) {
                m_parseError = QString::fromUtf8(info.message.substr(lineFeed + 1));
            } else if (info.function != initFunction
                       || info.message != "IconNameMapper already initialized.") {
                m_scope.previous()(info);
            }
        })
    {
    }

    const std::optional<QString>& parseError() const { return m_parseError; }

private:
    std::optional<QString> m_parseError;
    assert::ScopedHandler m_scope;
};

// init gives an empty table, silently, for a file it cannot open; this tells why. The text is
// what the duplicate-key scan reads.
QString readWhole(const QString& mapFile, QByteArray& text)
{
    const QFileInfo info(mapFile);
    if (!info.exists()) {
        return QStringLiteral("no such file");
    }
    if (!info.isFile()) {
        return QStringLiteral("not a file");
    }
    QFile file(mapFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    text = file.readAll();
    return {};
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
    for (const DuplicateKeyScanner::Duplicate& duplicate : duplicateKeys) {
        QStringList members;
        // One arg() with every part: a chained one would read a "%2" inside a key
        // as its own.
        for (const DuplicateKeyScanner::Member& member : duplicate.members) {
            members.append(
                QStringLiteral("line %1 -> \"%2\"")
                    .arg(QString::number(member.line), QString::fromStdString(member.value)));
        }
        lines.append(QStringLiteral("\"%1\" is given %2 times; the reader keeps the last: %3")
                         .arg(QString::fromStdString(duplicate.key),
                              QString::number(duplicate.members.size()),
                              members.join(QStringLiteral(", "))));
    }
    return lines;
}

NameMapReader::NameMapReader(const IconCollection& collection)
    : m_collection(collection)
{
}

NameMapReader::NameMap NameMapReader::read(const QString& mapFile) const
{
    using platform::qt::IconNameMapper;
    NameMap map;
    QByteArray text;
    if (const QString reason = readWhole(mapFile, text); !reason.isEmpty()) {
        map.error = QStringLiteral("cannot read the name map: ") + reason;
        return map;
    }
    // The scan needs nothing of init, and runs beside it: on a large map each takes a good
    // part of a second.
    std::future<std::vector<DuplicateKeyScanner::Duplicate>> duplicateKeys =
        std::async(std::launch::async, [&text] {
            return DuplicateKeyScanner::scan(std::string_view(text.constData(), text.size()));
        });
    try {
        const std::filesystem::path path(QFile::encodeName(mapFile).toStdString());
        const InitReportCatcher catcher;
        IconNameMapper::init(path);
        if (catcher.parseError()) {
            map.error = QStringLiteral("not valid JSON: ") + *catcher.parseError();
            return map;
        }
    } catch (const std::exception& error) {
        map.error = QStringLiteral("not a name map (an object of strings): ")
                    + QString::fromUtf8(error.what());
        return map;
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
    const auto& table = IconNameMapper::get().nameMap();
    map.entries.reserve(table.size());
    for (const auto& [name, resourceName] : table) {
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
    return map;
}

} // namespace tarn::gallery
