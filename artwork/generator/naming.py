# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The words of a file name, and the keyword rules that match them."""

import functools
import re
from dataclasses import dataclass

from .keywords import BADGE_KEYWORDS, COMPOUND_PARTS, DISCIPLINE_KEYWORDS, FILLER_WORDS, MOTIF_KEYWORDS


SIZE_IN_NAME = re.compile(r'([0-9]+)[xX]([0-9]+)')


WORD = re.compile(r'[0-9]+[A-Z](?![a-z])|[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+|[0-9]+')
IFC_NAME = re.compile(r'Ifc([A-Z][A-Za-z]*?)(?:TypeEnum)?(?:\.(.*))?$')


@dataclass
class Name:
    path: str
    directory: str
    base: str
    variant: str
    words: list
    lowered: list
    type_start: int


def name_of(path):
    directory, file_name = path[1:].split('/', 1)
    stem = file_name.rsplit('.', 1)[0]
    sizes = list(SIZE_IN_NAME.finditer(stem))
    if sizes:
        base, variant = stem[:sizes[-1].start()].rstrip(' _-'), stem[sizes[-1].end():].lstrip(' _-')
    elif re.search(r'-[0-9]+$', stem):
        base, _, variant = stem.rpartition('-')
    else:
        base, variant = stem, ''
    ifc = IFC_NAME.match(base)
    if ifc:
        entity, type_part = WORD.findall(ifc[1]), WORD.findall(ifc[2] or '')
    else:
        entity, type_part = WORD.findall(base), []
    words = entity + type_part
    return Name(path, directory, base, variant.upper(), words, [w.lower() for w in words], len(entity))


def keyword_hits(keywords, words, taken=()):
    """The positions of the words that one keyword entry matches, or None.

    A keyword matches a word exactly; long words written without inner capitals
    (WATERCOOLINGCOIL, heatingcooling) also match the keywords they are made of, unless
    the keyword starts with = (a line inside VERTICALINLINE is no line)."""
    for exact, parts in _keywords(keywords):
        for start in range(len(words) - len(parts) + 1):
            span = range(start, start + len(parts))
            if any(i in taken for i in span):
                continue
            if all(words[i] == part or not exact and _within(words[i], part) for i, part in zip(span, parts)):
                return set(span)
    return None


@functools.lru_cache(maxsize=None)
def _keywords(keywords):
    """The keywords of an entry, each as whether it is exact and its words."""
    return tuple((keyword.startswith('='), tuple(keyword.lstrip('=').split(' '))) for keyword in keywords.split('|'))


def is_compound(word):
    return len(word) >= 8


def _within(word, keyword):
    """Whether the keyword is one of the words a compound is made of: the letters before and
    after it must spell known words too, so that no move is read into movement nor a light
    into highlight."""
    if not (is_compound(word) and len(keyword) >= 4):
        return False
    start = word.find(keyword)
    while start >= 0:
        if _spelt(word[:start]) and _spelt(word[start + len(keyword):]):
            return True
        start = word.find(keyword, start + 1)
    return False


VOCABULARY = FILLER_WORDS | COMPOUND_PARTS | {
    part for table in (MOTIF_KEYWORDS, BADGE_KEYWORDS, DISCIPLINE_KEYWORDS) for _, keywords in table
    for keyword in keywords.split('|') for part in keyword.lstrip('=').split(' ')}


@functools.lru_cache(maxsize=None)
def _spelt(letters):
    """Whether the letters are a run of known words."""
    return not letters or any(letters[:end] in VOCABULARY and _spelt(letters[end:])
                              for end in range(1, len(letters) + 1))


def first_match(table, words, taken=()):
    return first_rule(table, words, taken)[:2]


def first_rule(table, words, taken=()):
    """The entry of the first rule that matches, the positions of its words, and the rule."""
    index, hits = matching_rule(table, words, taken)
    if index is None:
        return None, set(), ''
    entry, keywords = table[index]
    return entry, hits, f'{entry!r}: {keywords!r}'


def matching_rule(table, words, taken=()):
    """The index of the first rule of the table that matches, and the positions of its words;
    None and no positions where none does."""
    by_word = _rules_by_first_word(tuple(table))
    # Only a rule with a keyword that starts with one of the words, or (as _within allows) with
    # four letters or more of a compound, can match: most rules are never tried.
    candidates = set()
    for word in words:
        candidates.update(by_word.get(word, ()))
        if is_compound(word):
            for start in range(len(word) - 3):
                for end in range(start + 4, len(word) + 1):
                    candidates.update(by_word.get(word[start:end], ()))
    for index in sorted(candidates):
        hits = keyword_hits(table[index][1], words, taken)
        if hits is not None:
            return index, hits
    return None, set()


@functools.lru_cache(maxsize=None)
def _rules_by_first_word(table):
    by_word = {}
    for index, (_, keywords) in enumerate(table):
        for _, parts in _keywords(keywords):
            by_word.setdefault(parts[0], []).append(index)
    return by_word
