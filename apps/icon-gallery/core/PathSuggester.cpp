// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#include "PathSuggester.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tarn::gallery {
namespace {

// Near means what one deletion on each side can reach.
constexpr qsizetype nearEnough = 2;
// Some 45,000 hashes of the collection leave most of a million bits clear.
constexpr int seenBitShift = 20;
constexpr std::size_t seenBitCount = std::size_t{1} << seenBitShift;

// The edit distance, or nearEnough + 1 for anything farther: only a band of the table around
// its diagonal can hold a smaller one.
qsizetype editDistance(QStringView from, QStringView to)
{
    constexpr qsizetype far = nearEnough + 1;
    if (std::abs(from.size() - to.size()) > nearEnough) {
        return far;
    }
    std::vector<qsizetype> row(static_cast<std::size_t>(to.size()) + 1, far);
    for (qsizetype j = 0; j <= std::min(to.size(), nearEnough); ++j) {
        row[static_cast<std::size_t>(j)] = j;
    }
    for (qsizetype i = 1; i <= from.size(); ++i) {
        const qsizetype first = std::max<qsizetype>(1, i - nearEnough);
        const qsizetype last = std::min(to.size(), i + nearEnough);
        qsizetype diagonal = row[static_cast<std::size_t>(first - 1)];
        row[static_cast<std::size_t>(first - 1)] = first == 1 ? std::min(i, far) : far;
        qsizetype best = row[static_cast<std::size_t>(first - 1)];
        for (qsizetype j = first; j <= last; ++j) {
            const auto at = static_cast<std::size_t>(j);
            const qsizetype above = row[at];
            row[at] = std::min(
                {above + 1, row[at - 1] + 1, diagonal + (to[j - 1] == from[i - 1] ? 0 : 1), far});
            diagonal = above;
            best = std::min(best, row[at]);
        }
        if (last < to.size()) {
            row[static_cast<std::size_t>(last + 1)] = far;
        }
        if (best >= far) {
            return far;
        }
    }
    return row.back();
}

} // namespace

PathSuggester::PathSuggester(QStringList iconNames)
    : m_names(std::move(iconNames))
    , m_deletionSeen(seenBitCount)
{
    for (int i = 0; i < m_names.size(); ++i) {
        const QString folded = m_names[i].toLower();
        m_foldedNames.append(folded);
        m_byFoldedName[folded].append(i);
        m_foldedDirectories.insert(folded.section(QLatin1Char('/'), 0, 1));
        const Keys keys = keysOf(folded);
        for (std::size_t kind = 0; kind < keyKinds; ++kind) {
            m_byKey[kind][keys[kind]].append(i);
        }
        for (const std::uint64_t hash : deletionHashes(folded)) {
            m_byDeletion.emplace(hash, i);
            m_deletionSeen[seenBit(hash)] = true;
        }
    }
}

std::size_t PathSuggester::seenBit(std::uint64_t hash)
{
    // The high bits of a Fibonacci product: the low bits of a polynomial hash of texts that
    // share their ends, as paths do, are alike.
    return static_cast<std::size_t>((hash * 0x9E37'79B9'7F4A'7C15) >> (64 - seenBitShift));
}

std::vector<std::uint64_t> PathSuggester::deletionHashes(QStringView folded) const
{
    // Polynomial hashes of prefixes and suffixes give the hash of the text without any one
    // character in constant time, so no shortened copy is ever built.
    constexpr std::uint64_t base = 1'000'003;
    const auto size = static_cast<std::size_t>(folded.size());
    const auto code = [&](std::size_t i) -> std::uint64_t {
        return folded[static_cast<qsizetype>(i)].unicode() + 1;
    };
    std::vector<std::uint64_t> hashes(size + 1);
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < size; ++i) {
        hashes[i] = prefix; // for now, of the text before i
        prefix = prefix * base + code(i);
    }
    hashes[size] = prefix;
    std::uint64_t suffix = 0;
    std::uint64_t power = 1; // base to the length of the suffix
    for (std::size_t i = size; i-- > 0;) {
        hashes[i] = hashes[i] * power + suffix;
        suffix += code(i) * power;
        power *= base;
    }
    return hashes;
}

PathSuggester::Keys PathSuggester::keysOf(QStringView folded)
{
    const qsizetype slash = folded.lastIndexOf(QLatin1Char('/'));
    const QStringView directory = folded.first(slash + 1);
    const QStringView fileName = folded.sliced(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QStringView stem = dot > 0 ? fileName.first(dot) : fileName;
    // A design size is "_16x16" at the stem's end.
    QStringView base = stem;
    const qsizetype underscore = stem.lastIndexOf(QLatin1Char('_'));
    if (underscore > 0) {
        const QStringView size = stem.sliced(underscore + 1);
        const qsizetype x = size.indexOf(QLatin1Char('x'));
        const auto digits = [](QStringView text) {
            return !text.isEmpty()
                   && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        };
        if (x > 0 && digits(size.first(x)) && digits(size.sliced(x + 1))) {
            base = stem.first(underscore);
        }
    }
    return {directory.toString().append(stem), fileName.toString(),
            directory.toString().append(base), base.toString()};
}

QString PathSuggester::suggest(QStringView name) const
{
    QString normalized = name.toString();
    if (normalized.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive)) {
        normalized.replace(0, 4, QStringLiteral(":"));
    }
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString suggestion = suggestNormalized(normalized);
    return suggestion == name ? QString() : suggestion;
}

QString PathSuggester::sameIconOtherwiseNamed(QStringView folded) const
{
    const Keys keys = keysOf(folded);
    if (keys[1].isEmpty()) {
        return {}; // no file name
    }
    for (std::size_t kind = 0; kind < keyKinds; ++kind) {
        const auto found = m_byKey[kind].constFind(keys[kind]);
        if (found != m_byKey[kind].cend()) {
            return found->size() == 1 ? m_names[found->front()] : QString();
        }
    }
    return {};
}

QString PathSuggester::suggestNormalized(QStringView name) const
{
    const bool colon = name.startsWith(QLatin1Char(':'));
    QStringView core = name;
    while (core.startsWith(QLatin1Char(':'))) {
        core = core.mid(1);
    }
    const QString prefix = colon ? QStringLiteral(":") : QString();
    const QString folded = core.toString().toLower();

    if (const auto same = m_byFoldedName.constFind(folded); same != m_byFoldedName.cend()) {
        // Two icons may differ in letter case alone: the one spelt most like the name wins.
        const QString best = spelledMostLike(core, {same->cbegin(), same->cend()});
        return best.isEmpty() ? QString() : prefix + best;
    }
    const QString near = nearest(folded, core);
    if (near.isEmpty()) {
        const QString other = sameIconOtherwiseNamed(folded);
        return other.isEmpty() ? QString() : prefix + other;
    }
    // A directory names no icon, however near one is.
    QStringView directory = folded;
    while (directory.endsWith(QLatin1Char('/'))) {
        directory.chop(1);
    }
    if (directory.isEmpty() || m_foldedDirectories.contains(directory.toString())) {
        return {};
    }
    return prefix + near;
}

QString PathSuggester::nearest(const QString& folded, QStringView core) const
{
    std::vector<int> candidates;
    for (const std::uint64_t hash : deletionHashes(folded)) {
        if (!m_deletionSeen[seenBit(hash)]) {
            continue;
        }
        const auto [first, last] = m_byDeletion.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            candidates.push_back(it->second);
        }
    }
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // Letter case counts only between icons that are otherwise equally near.
    qsizetype nearestDistance = nearEnough + 1;
    std::vector<int> nearestOnes;
    for (const int index : candidates) {
        const qsizetype distance = editDistance(folded, m_foldedNames[index]);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearestOnes.assign(1, index);
        } else if (distance == nearestDistance) {
            nearestOnes.push_back(index);
        }
    }
    // Beyond nearEnough are only hash collisions.
    return nearestDistance > nearEnough ? QString() : spelledMostLike(core, nearestOnes);
}

QString PathSuggester::spelledMostLike(QStringView core, const std::vector<int>& indices) const
{
    if (indices.size() == 1) {
        return m_names[indices.front()];
    }
    qsizetype best = std::numeric_limits<qsizetype>::max();
    int bestIndex = -1;
    for (const int index : indices) {
        const qsizetype distance = editDistance(core, m_names[index]);
        if (distance < best) {
            best = distance;
            bestIndex = index;
        } else if (distance == best) {
            bestIndex = -1;
        }
    }
    return bestIndex < 0 ? QString() : m_names[bestIndex];
}

} // namespace tarn::gallery
