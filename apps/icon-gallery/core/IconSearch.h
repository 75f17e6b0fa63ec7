// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarn::gallery {

// Finds icons by what their paths say and what their drawings show. Each query word is
// looked for in the whole path, whose words break at camel case, underscores, spaces, dots
// and digits, then among an icon's aliases: its pictogram and badge, the other names of its
// synonym group, and everyday words for the words of its name. A word that nothing holds may
// be a slip of one character for one that something does, which is then searched instead.
class IconSearch {
public:
    // How a query word was found, best first. Anything better than Inner is a good match.
    enum class Fit { Exact, Word, WordStart, Alias, AliasStart, Typo, Inner, None };

    // A query is cut to this many distinct words of at most wordLength characters each, and
    // a pasted text to textLength characters before that, so that no keystroke costs more
    // than a few such words.
    static constexpr int maxWords = 8;
    static constexpr int maxWordLength = 48;
    static constexpr int maxTextLength = 256;

    struct Rank {
        int missing = 0;        // query words that the icon does not match
        Fit worst = Fit::Exact; // of the words it matches
        int total = 0;          // of those words' fits, to order icons of the same worst
        int length = 0;         // of the icon's name without directory and suffixes
        // Matches every word, none inside another word only.
        bool isGood() const { return missing == 0 && worst < Fit::Inner; }
        // Matches some of the words but not all: shown after the icons that match all.
        bool isPartial() const { return missing > 0; }
        bool operator<(const Rank& other) const;
    };

    struct Matches {
        QHash<QString, Rank> ranks;
        // The query with the slipped words put right ("lok 16" -> "lock 16"); empty when no
        // word was taken for another.
        QString didYouMean;
    };

    // `aliases`: per icon name, the pictogram, badge and synonyms that describe it.
    // `wordGroups`: words in lower case that mean the same to a user, such as trash and delete.
    IconSearch(const QStringList& iconNames, const QHash<QString, QStringList>& aliases,
               const QList<QStringList>& wordGroups);

    // With the tables that the gallery ships: what the generator drew for each icon and the
    // everyday words.
    static IconSearch fromResources(const QStringList& iconNames);

    // The words a query is searched for: in lower case, without a leading "qrc:" or ":",
    // split at spaces, '-', '_' and ':', each once, bounded as above.
    static QStringList queryWords(const QString& query);

    // The icons that `query` finds, with their rank; every icon for an empty query. When no
    // icon matches every word well, those that miss the fewest words, none of them inside
    // another word only, come as partial matches.
    Matches find(const QString& query) const;

private:
    struct Entry {
        QString name;
        QString folded;             // lower case
        QString compactStem;        // the file name without size and extension, letters and
                                    // digits only, lower case: "zoomin"
        std::vector<bool> wordEdge; // a word starts or ends before each position, and at the end
        QStringList aliasWords;     // lower case
        QSet<QString> words;        // of the path and the aliases
    };
    struct QueryWord {
        QString text;
        QStringList mates;  // of its synonym groups
        QString correction; // the word it is taken for, if nothing holds it
        QStringList correctionMates;
    };

    QueryWord queryWord(const QString& text) const;
    QString correctionOf(const QString& word) const;
    Fit fitOf(const Entry& entry, const QueryWord& word) const;
    static Fit directFit(const Entry& entry, const QString& word, const QStringList& mates);
    static Fit pathFit(const Entry& entry, const QString& word);
    static Fit aliasFit(const Entry& entry, const QString& word);

    std::vector<Entry> m_entries;
    QHash<QString, QStringList> m_mates; // a word to the other words of its groups
    // Every word of the names, aliases and groups, sorted, with how many icons hold it.
    QStringList m_vocabulary;
    QHash<QString, int> m_wordUse;
};

} // namespace tarn::gallery
