// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconSearch.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>

namespace tarn::gallery {
namespace {

// Whether a word of `text` starts or ends between position - 1 and position: at any character
// that is neither letter nor digit, between a letter and a digit, before a capital that
// follows a small letter, and before the last capital of a run that goes on in small letters
// ("IFCFile" is IFC and File).
std::vector<bool> wordEdges(QStringView text)
{
    const qsizetype size = text.size();
    std::vector<bool> edges(static_cast<std::size_t>(size) + 1, true);
    for (qsizetype i = 1; i < size; ++i) {
        const QChar before = text[i - 1];
        const QChar at = text[i];
        const bool inWord = before.isLetterOrNumber() && at.isLetterOrNumber();
        const bool letterDigit = before.isDigit() != at.isDigit();
        const bool camel = before.isLower() && at.isUpper();
        const bool capitalsThenWord =
            before.isUpper() && at.isUpper() && i + 1 < size && text[i + 1].isLower();
        edges[static_cast<std::size_t>(i)] = !inWord || letterDigit || camel || capitalsThenWord;
    }
    return edges;
}

// The words of `text` in lower case.
QStringList wordsOf(QStringView text)
{
    const std::vector<bool> edges = wordEdges(text);
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (edges[static_cast<std::size_t>(i)]) {
            const QStringView word = text.mid(start, i - start);
            if (word.front().isLetterOrNumber()) {
                words.append(word.toString().toLower());
            }
            start = i;
        }
    }
    return words;
}

QStringList resourceLines(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.isEmpty() || line.startsWith('#'); });
    return lines;
}

} // namespace

bool IconSearch::Rank::operator<(const Rank& other) const
{
    return std::tie(worst, total) < std::tie(other.worst, other.total);
}

IconSearch::IconSearch(const QStringList& iconNames, const QHash<QString, QStringList>& aliases,
                       QList<QStringList> wordGroups)
    : m_wordGroups(std::move(wordGroups))
{
    m_entries.reserve(static_cast<std::size_t>(iconNames.size()));
    for (const QString& name : iconNames) {
        Entry entry{name, name.toLower(), wordEdges(name), {}};
        for (const QString& alias : aliases.value(name)) {
            entry.aliasWords.append(wordsOf(alias));
            entry.aliasWords.append(alias.toLower());
        }
        entry.aliasWords.removeDuplicates();
        m_entries.push_back(std::move(entry));
    }
}

IconSearch IconSearch::fromResources(const QStringList& iconNames)
{
    QHash<QString, QStringList> aliases;
    for (const QString& line :
         resourceLines(QStringLiteral(":/tarn-icon-gallery/IconPictograms.tsv"))) {
        // Path, pictogram, badge and synonyms.
        const QStringList fields = line.split(QLatin1Char('\t'));
        QStringList& described = aliases[fields.value(0)];
        described.append(fields.mid(1, 2));
        described.append(fields.value(3).split(QStringLiteral(" = ")));
        described.removeAll(QString());
    }
    QList<QStringList> wordGroups;
    for (const QString& line :
         resourceLines(QStringLiteral(":/tarn-icon-gallery/SearchWords.txt"))) {
        wordGroups.append(line.split(QStringLiteral(" = ")));
    }
    return IconSearch(iconNames, aliases, std::move(wordGroups));
}

QHash<QString, IconSearch::Rank> IconSearch::find(const QString& query) const
{
    const QStringList words =
        query.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QHash<QString, Rank> found;
    for (const Entry& entry : m_entries) {
        Rank rank;
        for (const QString& word : words) {
            const Fit fit = fitOf(entry, word);
            rank.worst = std::max(rank.worst, fit);
            rank.total += static_cast<int>(fit);
        }
        if (rank.worst != Fit::None) {
            found.insert(entry.name, rank);
        }
    }
    return found;
}

IconSearch::Fit IconSearch::fitOf(const Entry& entry, const QString& word) const
{
    Fit fit = std::min(pathFit(entry, word), aliasFit(entry, word));
    for (const QStringList& group : m_wordGroups) {
        if (fit <= Fit::Alias || !group.contains(word)) {
            continue;
        }
        for (const QString& other : group) {
            if (pathFit(entry, other) == Fit::Word || aliasFit(entry, other) == Fit::Alias) {
                fit = Fit::Alias;
            }
        }
    }
    return fit;
}

IconSearch::Fit IconSearch::pathFit(const Entry& entry, const QString& word)
{
    Fit fit = Fit::None;
    for (qsizetype at = entry.folded.indexOf(word); at >= 0 && fit != Fit::Word;
         at = entry.folded.indexOf(word, at + 1)) {
        if (!entry.wordEdge[static_cast<std::size_t>(at)]) {
            fit = std::min(fit, Fit::Inner);
        } else if (!entry.wordEdge[static_cast<std::size_t>(at + word.size())]) {
            fit = std::min(fit, Fit::WordStart);
        } else {
            fit = Fit::Word;
        }
    }
    return fit;
}

IconSearch::Fit IconSearch::aliasFit(const Entry& entry, const QString& word)
{
    Fit fit = Fit::None;
    for (const QString& alias : entry.aliasWords) {
        if (alias == word) {
            return Fit::Alias;
        }
        if (alias.startsWith(word)) {
            fit = Fit::AliasStart;
        }
    }
    return fit;
}

} // namespace tarn::gallery
