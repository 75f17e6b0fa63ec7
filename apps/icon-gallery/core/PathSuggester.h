// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tarn::gallery {

// Guesses which icon a name that is not in the collection was meant to be. The icon names are
// indexed once, so that a map of many thousand unresolved entries costs a few hash look-ups
// per entry rather than an edit distance to every icon.
class PathSuggester {
public:
    // `iconNames` as IconCollection gives them: "/misc/Lock_16x16.svg".
    explicit PathSuggester(QStringList iconNames);

    // For a name that does not resolve, the icon it most likely means: the same path in
    // another letter case, or without the extra leading ':'s, or else the one icon that a
    // slip of one character makes of it (one added, lost, changed, or swapped with its
    // neighbour), or else the one icon of that name with another extension, in another
    // directory, or with another design size (or none), asked in that order. "qrc:" is taken
    // for ':', backslashes for slashes, and a bare file name for one in any directory.
    // Keeps one leading ':' where `name` has one. Empty for a directory of the collection, a
    // far miss, or where two icons are equally likely: /misc/Lock.svg may be either size.
    QString suggest(QStringView name) const;

private:
    // The keys of a path that another extension, directory or size leaves, in that order:
    // "/misc/lock_16x16" for the extension, "lock_16x16.svg" for the directory, "/misc/lock"
    // and "lock" for the size. All folded.
    static constexpr std::size_t keyKinds = 4;
    using Keys = std::array<QString, keyKinds>;
    static Keys keysOf(QStringView folded);
    QString suggestNormalized(QStringView name) const;
    // The one icon that shares the first key that any icon shares; empty for none or a tie.
    QString sameIconOtherwiseNamed(QStringView folded) const;

    // A far miss shares no one-character deletion with any icon, which two hash look-ups a
    // position tell; only the rare candidates are measured.
    std::vector<std::uint64_t> deletionHashes(QStringView folded) const;
    QString nearest(const QString& folded, QStringView core) const;
    // Of icons equally near `core` but for letter case, the one spelt most like it; empty
    // for a tie.
    QString spelledMostLike(QStringView core, const std::vector<int>& indices) const;
    static std::size_t seenBit(std::uint64_t hash);

    QStringList m_names;
    QStringList m_foldedNames;
    QHash<QString, QList<int>> m_byFoldedName;
    QSet<QString> m_foldedDirectories;                        // "/misc"
    std::array<QHash<QString, QList<int>>, keyKinds> m_byKey; // in the order of Keys
    std::unordered_multimap<std::uint64_t, int> m_byDeletion;
    // A bit a hash, folded: most look-ups of a far miss end here, in memory that stays cached.
    std::vector<bool> m_deletionSeen;
};

} // namespace tarn::gallery
