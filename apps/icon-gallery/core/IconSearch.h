// SPDX-FileCopyrightText: 2026 TarnIconResources contributors
//
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace tarn::gallery {

// Finds icons by what their paths say and what their drawings show. Every word of a query
// must be found; each is looked for in the whole path, whose words break at camel case,
// underscores, spaces, dots and digits, then among an icon's aliases: its pictogram and
// badge, the other names of its synonym group, and everyday words for the words of its name.
class IconSearch {
public:
    // How a query word was found, best first. Anything better than Inner is a good match.
    enum class Fit { Word, WordStart, Alias, AliasStart, Inner, None };

    struct Rank {
        Fit worst = Fit::Word; // of the query's words
        int total = 0;         // of all query words' fits, to order icons of the same worst
        bool isGood() const { return worst < Fit::Inner; }
        bool operator<(const Rank& other) const;
    };

    // `aliases`: per icon name, the pictogram, badge and synonyms that describe it.
    // `wordGroups`: words in lower case that mean the same to a user, such as trash and delete.
    IconSearch(const QStringList& iconNames, const QHash<QString, QStringList>& aliases,
               QList<QStringList> wordGroups);

    // With the tables that the gallery ships: what the generator drew for each icon and the
    // everyday words.
    static IconSearch fromResources(const QStringList& iconNames);

    // The icons that `query` finds, with their rank; every icon for an empty query.
    QHash<QString, Rank> find(const QString& query) const;

private:
    struct Entry {
        QString name;
        QString folded;             // lower case
        std::vector<bool> wordEdge; // a word starts or ends before each position, and at the end
        QStringList aliasWords;     // lower case
    };

    Fit fitOf(const Entry& entry, const QString& word) const;
    static Fit pathFit(const Entry& entry, const QString& word);
    static Fit aliasFit(const Entry& entry, const QString& word);

    std::vector<Entry> m_entries;
    QList<QStringList> m_wordGroups;
};

} // namespace tarn::gallery
