// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "IconSearch.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <utility>

namespace tarn::gallery {
namespace {

// Whether a word of `text` starts or ends between position - 1 and position: at any character
// that is neither letter nor digit, between a letter and a digit, before a capital that
// follows a small letter, and before the last capital of a run that goes on in small letters
// ("IFCFile" is IFC and File).
std::vector<bool> wordEdges(QStringView text)
{
    const qsizetype size = text.size();
    // One entry more than there are characters, all true at first: the loop sets only the inner
    // positions, so the start and the end of the text stay edges.
    std::vector<bool> edges(static_cast<std::size_t>(size) + 1, true);
    for (qsizetype i = 1; i < size; ++i) {
        const QChar before = text[i - 1];
        const QChar at = text[i];
        const bool inWord = before.isLetterOrNumber() && at.isLetterOrNumber();
        const bool letterDigit = before.isDigit() != at.isDigit();
        const bool camel = before.isLower() && at.isUpper();
        // In "IFCFile" this holds at position 3: C and F are capitals and i is small, so the words
        // are IFC and File. The bound on i + 1 keeps a final capital from reading past the end.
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
            // A separator has an edge on both sides and so forms a piece of its own, which makes
            // its first character enough to drop it. "/misc/Lock_16x16.svg" gives misc, lock, 16,
            // x, 16 and svg.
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
    // A table that cannot be opened counts as empty; the search then works from the names alone.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.isEmpty() || line.startsWith('#'); });
    return lines;
}

// Whether one character added, lost, changed or swapped with its neighbour makes `from` of `to`.
bool oneSlipApart(QStringView from, QStringView to)
{
    // From here on `from` is the shorter text, so a lost character is handled as an added one.
    if (from.size() > to.size()) {
        std::swap(from, to);
    }
    if (to.size() - from.size() > 1) {
        return false;
    }
    qsizetype first = 0;
    while (first < from.size() && from[first] == to[first]) {
        ++first;
    }
    // The shorter text is used up: equal texts are no slip, one more character at the end is.
    if (first == from.size()) {
        return to.size() != from.size();
    }
    // Skips the extra character of the longer text: "lok" and "lock" part at 2, and "k" equals
    // "k".
    if (from.size() != to.size()) {
        return from.mid(first) == to.mid(first + 1);
    }
    if (from.mid(first + 1) == to.mid(first + 1)) {
        return true;
    }
    // Two neighbours swapped: "lcok" and "lock" part at 1, where c and o cross over, and the rest,
    // "k", is the same.
    return first + 1 < from.size() && from[first] == to[first + 1] && from[first + 1] == to[first]
           && from.mid(first + 2) == to.mid(first + 2);
}

// The file name without directory, design size and extension, in letters and digits only:
// "/mappedFromDrc/Zoom-In_20x20-1.svg" is "zoomin".
QString compactStemOf(const QString& name)
{
    static const QRegularExpression suffixes(QStringLiteral("(_\\d+x\\d+)?(-\\d+)?(\\.[^.]*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString stem = name.section(QLatin1Char('/'), -1);
    stem.remove(suffixes);
    stem.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return stem.toLower();
}

// A query in lower case without the prefixes a resource path may come with.
QString withoutResourcePrefix(const QString& query)
{
    // Cut before anything else, so that a huge pasted text costs no more than a short one.
    QString text = query.left(IconSearch::maxTextLength).trimmed().toLower();
    if (text.startsWith(QLatin1String("qrc:"))) {
        text.remove(0, 4);
    }
    while (text.startsWith(QLatin1Char(':'))) {
        text.remove(0, 1);
    }
    return text;
}

} // namespace

bool IconSearch::Rank::operator<(const Rank& other) const
{
    // Missing words weigh most, so an icon that holds every word, however poorly, comes before any
    // partial match. With the same worst fit the sum decides: Word and Alias make 1 + 3 = 4 and
    // come before two Alias fits at 6. Then the shorter name wins.
    return std::tie(missing, worst, total, length)
           < std::tie(other.missing, other.worst, other.total, other.length);
}

IconSearch::IconSearch(const QStringList& iconNames, const QHash<QString, QStringList>& aliases,
                       const QList<QStringList>& wordGroups)
{
    for (const QStringList& group : wordGroups) {
        for (const QString& word : group) {
            QStringList& mates = m_mates[word];
            for (const QString& other : group) {
                if (other != word && !mates.contains(other)) {
                    mates.append(other);
                }
            }
            // Adds the word with a count of 0, or leaves its count alone if it is known. A group
            // word that no icon holds is thus in the vocabulary but is never offered as a
            // correction, which needs a count above 0.
            m_wordUse.insert(word, m_wordUse.value(word));
        }
    }
    m_entries.reserve(static_cast<std::size_t>(iconNames.size()));
    for (const QString& name : iconNames) {
        // wordEdge comes from the name as written, since lower case would lose the camel-case
        // edges. pathFit uses positions in `folded` to index it, so both must have the same
        // length.
        Entry entry{name, name.toLower(), compactStemOf(name), wordEdges(name), {}, {}};
        for (const QString& alias : aliases.value(name)) {
            entry.aliasWords.append(wordsOf(alias));
            // An alias of several words is kept whole as well, so a synonym group that lists the
            // phrase can match it.
            entry.aliasWords.append(alias.toLower());
        }
        entry.aliasWords.removeDuplicates();
        const QStringList pathWords = wordsOf(name);
        entry.words = QSet<QString>(pathWords.cbegin(), pathWords.cend());
        entry.words.unite(QSet<QString>(entry.aliasWords.cbegin(), entry.aliasWords.cend()));
        // The words are a set, so an icon counts once for a word that its path holds twice, such
        // as the 16 of "16x16".
        for (const QString& word : std::as_const(entry.words)) {
            ++m_wordUse[word];
        }
        m_entries.push_back(std::move(entry));
    }
    m_vocabulary = m_wordUse.keys();
    // correctionOf does a binary search on this list and needs it sorted.
    m_vocabulary.sort();
}

IconSearch IconSearch::fromResources(const QStringList& iconNames)
{
    QHash<QString, QStringList> aliases;
    for (const QString& line :
         resourceLines(QStringLiteral(":/tarn-icon-gallery/IconPictograms.tsv"))) {
        // Path, pictogram, badge and synonyms.
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Fields that a short line lacks read as empty strings, which are removed below together
        // with empty columns.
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
    return IconSearch(iconNames, aliases, wordGroups);
}

QStringList IconSearch::queryWords(const QString& query)
{
    static const QRegularExpression separators(QStringLiteral("[\\s_:-]+"));
    QStringList words;
    for (const QString& word : withoutResourcePrefix(query).split(separators, Qt::SkipEmptyParts)) {
        // Cut before the duplicate check, so two long words that differ only after the limit count
        // as one. Slashes and dots do not split, so "misc/lock" stays one word that is looked for
        // across the path.
        const QString bounded = word.left(maxWordLength);
        if (!words.contains(bounded)) {
            words.append(bounded);
        }
        if (words.size() == maxWords) {
            break;
        }
    }
    return words;
}

IconSearch::Matches IconSearch::find(const QString& query) const
{
    std::vector<QueryWord> words;
    QStringList corrected;
    bool anyCorrection = false;
    for (const QString& text : queryWords(query)) {
        words.push_back(queryWord(text));
        anyCorrection = anyCorrection || !words.back().correction.isEmpty();
        corrected.append(words.back().correction.isEmpty() ? text : words.back().correction);
    }
    // Keeps the separators that queryWords drops, for the comparison with whole paths and file
    // names.
    const QString whole = withoutResourcePrefix(query);
    QString compact;
    // "zoom in" and "zoom-in" both become "zoomin", the form of compactStem.
    for (const QueryWord& word : words) {
        compact.append(word.text);
    }
    compact.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    const QString ifcCompact = QStringLiteral("ifc") + compact;

    Matches matches;
    if (anyCorrection) {
        matches.didYouMean = corrected.join(QLatin1Char(' '));
    }
    // A pasted path or file name looks up that icon.
    for (const Entry& entry : m_entries) {
        if (whole == entry.folded || QStringView(entry.folded).mid(1) == whole
            || QStringView(entry.folded).sliced(entry.folded.lastIndexOf(QLatin1Char('/')) + 1)
                   == whole) {
            matches.ranks.insert(entry.name, {});
        }
    }
    // Such a hit ends the search, so no looser matches join it. Several icons can be found here if
    // they share a file name.
    if (!matches.ranks.isEmpty()) {
        return matches;
    }
    const auto wordCount = static_cast<int>(words.size());
    bool fullyFound = false;
    std::vector<std::pair<const QString*, Rank>> partial;
    int fewestMissing = wordCount;
    for (const Entry& entry : m_entries) {
        Rank rank;
        // Equal default ranks for all icons leave their order to the caller. A query of separators
        // only, such as "-", ends up here too.
        if (words.empty()) {
            matches.ranks.insert(entry.name, rank);
            continue;
        }
        rank.length = static_cast<int>(entry.compactStem.size());
        // The IFC classes' names start with Ifc, which nobody types.
        if (!compact.isEmpty()
            && (compact == entry.compactStem || ifcCompact == entry.compactStem)) {
            matches.ranks.insert(entry.name, rank);
            continue;
        }
        for (const QueryWord& word : words) {
            const Fit fit = fitOf(entry, word);
            if (fit == Fit::None) {
                // A missing word adds nothing to worst or total, which describe only the words
                // that were found.
                ++rank.missing;
                continue;
            }
            rank.worst = std::max(rank.worst, fit);
            rank.total += static_cast<int>(fit);
        }
        if (rank.missing == 0) {
            matches.ranks.insert(entry.name, rank);
            // An icon that holds some word only inside another does not set the flag, so partial
            // matches may still be shown after it.
            fullyFound = fullyFound || rank.isGood();
        } else if (rank.missing < wordCount && rank.worst < Fit::Inner) {
            partial.emplace_back(&entry.name, rank);
            fewestMissing = std::min(fewestMissing, rank.missing);
        }
    }
    // Only when nothing matches the whole query well: then the icons that miss the fewest
    // words.
    for (const auto& [name, rank] : partial) {
        if (!fullyFound && rank.missing == fewestMissing) {
            matches.ranks.insert(*name, rank);
        }
    }
    return matches;
}

IconSearch::QueryWord IconSearch::queryWord(const QString& text) const
{
    // Mates and correction are looked up once per query word here, not again for each icon.
    QueryWord word{text, m_mates.value(text), correctionOf(text), {}};
    word.correctionMates = m_mates.value(word.correction);
    return word;
}

QString IconSearch::correctionOf(const QString& word) const
{
    // Short words slip into too many others, and a word that starts one is being typed.
    constexpr qsizetype shortest = 3;
    if (word.size() < shortest) {
        return {};
    }
    // In a sorted list the first entry not less than the word is also the first that starts with
    // it, if there is one. This single test covers a known word and the beginning of one.
    const auto next = std::lower_bound(m_vocabulary.cbegin(), m_vocabulary.cend(), word);
    if (next != m_vocabulary.cend() && next->startsWith(word)) {
        return {};
    }
    QString best;
    int bestUse = 0;
    for (const QString& known : m_vocabulary) {
        // The word that most icons hold wins: for "lok", "lock" in 12 icons beats "look" in 3. On
        // a tie the alphabetically first stays, as the comparison is strict.
        if (known.size() >= shortest && oneSlipApart(word, known)
            && m_wordUse.value(known) > bestUse) {
            best = known;
            bestUse = m_wordUse.value(known);
        }
    }
    return best;
}

IconSearch::Fit IconSearch::fitOf(const Entry& entry, const QueryWord& word) const
{
    const Fit fit = directFit(entry, word.text, word.mates);
    if (fit <= Fit::Typo || word.correction.isEmpty()) {
        return fit;
    }
    // The correction helps only where the typed word was found inside another word or not at all.
    // For "lok" corrected to "lock", an icon named Lock goes from None to Typo; if the correction
    // fits no better than Inner, the first result stands.
    return directFit(entry, word.correction, word.correctionMates) < Fit::Inner ? Fit::Typo : fit;
}

IconSearch::Fit IconSearch::directFit(const Entry& entry, const QString& word,
                                      const QStringList& mates)
{
    // Fit runs from best to worst, so the minimum is the better of the two. A mate can give Alias
    // at most and is tried only when that would improve the result.
    const Fit fit = std::min(pathFit(entry, word), aliasFit(entry, word));
    if (fit <= Fit::Alias) {
        return fit;
    }
    const bool mateHeld = std::any_of(mates.cbegin(), mates.cend(), [&](const QString& mate) {
        return entry.words.contains(mate);
    });
    return mateHeld ? Fit::Alias : fit;
}

IconSearch::Fit IconSearch::pathFit(const Entry& entry, const QString& word)
{
    Fit fit = Fit::None;
    // Later occurrences may fit better, so the search goes on until a whole word is found. In
    // "/misc/Lock_16x16.svg", "lock" is Word, "loc" WordStart and "ock" Inner. The word must not
    // be empty; a match at the very end reads the last entry of wordEdge.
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
            // Keeps looking, since a later alias may equal the word.
            fit = Fit::AliasStart;
        }
    }
    return fit;
}

} // namespace tarn::gallery
