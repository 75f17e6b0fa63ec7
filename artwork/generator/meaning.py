# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""What a drawing shows and why: pictogram, badge, discipline and the corner tag that tells look-alikes apart."""

import re
from dataclasses import dataclass

from .colours import COLOUR_CODES, NAMED_COLOURS, PALETTES
from .glyphs import glyph_pixels
from .keywords import BADGE_KEYWORDS, COMMAND_KEYWORDS, DISCIPLINE_KEYWORDS, MOTIF_KEYWORDS
from .motifs import BADGES, MOTIFS
from .naming import WORD, first_match, first_rule, is_compound


@dataclass
class Design:
    motif: str = ''
    badge: str = ''
    tag: str = ''
    discipline: str = 'general'
    named_colour: str = ''
    label: str = ''
    used: frozenset = frozenset()
    reasons: tuple = ()  # which row of the meaning table or which rules chose the design, for --explain
    tag_reason: str = ''


COMMAND_MOTIFS = [entry for entry in COMMAND_KEYWORDS + BADGE_KEYWORDS if entry[0] in MOTIFS]


def motif_of(name):
    """The pictogram of a name; in IFC names the type part, being more specific, wins over the entity."""
    type_positions = set(range(name.type_start))
    motif, used, rule = first_rule(MOTIF_KEYWORDS, name.lowered, type_positions)
    if motif is None:
        motif, used, rule = first_rule(MOTIF_KEYWORDS, name.lowered)
    if motif is None:
        # A command word alone, such as Delete or Print: its badge drawn large.
        motif, used, rule = first_rule(COMMAND_MOTIFS, name.lowered)
        rule = rule and f'badge rule drawn large {rule}'
    if motif is None and not name.words:
        motif, rule = 'placeholder', 'a name without words'
    return motif, used, rule


def proposal_of(name):
    """What the keyword rules propose for a name, with the positions of the words the pictogram
    and the badge were chosen by: the first proposal for a new catalogue line, until the meaning
    table holds a reviewed choice for it."""
    words = name.lowered
    motif, used, motif_rule = motif_of(name)
    # A compound word such as WATERCOOLINGCOIL can give both the pictogram and the badge.
    badges = [entry for entry in BADGE_KEYWORDS if entry[0] != motif]
    badge, badge_used, badge_rule = first_rule(badges, words, {i for i in used if not is_compound(words[i])})
    discipline, _ = first_match(DISCIPLINE_KEYWORDS, words)
    if discipline is None and motif:
        discipline = MOTIFS[motif][0]
    proposal = Design(motif=motif or '', badge=badge or '', discipline=discipline or 'general',
                      reasons=(f'motif {motif or "none"} by {motif_rule or "no rule"}',
                               f'badge {badge or "none"} by {badge_rule or "no rule"}'))
    return proposal, used, badge_used


def design_of(name, meanings):
    """The design of one drawing: the pictogram, badge and discipline of its row in the meaning
    table, or what the keyword rules propose for a name the table does not hold yet."""
    proposal, used, badge_used = proposal_of(name)
    meaning = meanings.get(name.path)
    if meaning is None:
        motif, badge, discipline = proposal.motif, proposal.badge, proposal.discipline
        reasons = (f'no row in {MEANING_TABLE_NAME}: proposed by the keyword rules, not reviewed',) + proposal.reasons
    else:
        motif, badge, discipline = meaning.motif, meaning.badge, meaning.discipline
        # The words a rule chose the picture by are the words it shows, as a file-type page does.
        used = used if motif == proposal.motif or shows_label(motif) and shows_label(proposal.motif) else set()
        badge_used = badge_used if badge == proposal.badge else set()
        reasons = (f'{MEANING_TABLE_NAME} line {meaning.line}{"" if meaning.reviewed else ", not reviewed"}: '
                   f'motif {motif}, badge {badge or "none"}, discipline {discipline}'
                   + (f' ({meaning.note})' if meaning.note else ''),)
    colour, _ = first_match(NAMED_COLOURS, name.lowered)
    label = ''.join(name.words[i] for i in sorted(used)).upper()
    # A file's variant, as the 1 of GeneralSymbol-1, tells a user nothing: a variant of the same
    # thing is its synonym, one of another thing has a picture of its own.
    return Design(motif=motif, badge=badge, discipline=discipline, named_colour=colour or '', label=label,
                  used=frozenset(used | badge_used), reasons=reasons)


@dataclass(frozen=True)
class Meaning:
    motif: str
    badge: str
    discipline: str
    reviewed: bool
    note: str
    line: int


MEANING_TABLE_NAME = 'meaning.tsv'
MEANING_COLUMNS = ['path', 'motif', 'badge', 'discipline', 'reviewed', 'note']


def read_meanings(path):
    """The meaning table: a row a drawing, of its path, pictogram, badge (- for none), discipline,
    whether the choice was reviewed (yes or no) and, where it is not plain, why."""
    meanings, faults = {}, []
    for number, line in enumerate(path.read_text(encoding='utf-8').split('\n'), 1):
        cells = line.split('\t')
        if not line or line.startswith('#') or cells == MEANING_COLUMNS:
            continue
        where = f'{path.name} line {number}'
        if len(cells) != len(MEANING_COLUMNS):
            faults.append(f'{where}: {len(cells)} columns, not {len(MEANING_COLUMNS)}')
            continue
        drawing, motif, badge, discipline, reviewed, note = cells
        faults += [f'{where}: {drawing} has a row already'] if drawing in meanings else []
        faults += [f'{where}: no pictogram {motif!r}'] if motif not in MOTIFS else []
        faults += [f'{where}: no badge {badge!r}'] if badge != '-' and badge not in BADGES else []
        faults += [f'{where}: no discipline {discipline!r}'] if discipline not in PALETTES else []
        faults += [f'{where}: reviewed is yes or no, not {reviewed!r}'] if reviewed not in ('yes', 'no') else []
        meanings[drawing] = Meaning(motif, '' if badge == '-' else badge, discipline, reviewed == 'yes', note, number)
    if faults:
        raise SystemExit(f'{path.name} does not hold:\n' + '\n'.join(faults))
    return meanings


def meaning_row(path, design):
    """The row of the meaning table that records the design of path, not reviewed yet."""
    return '\t'.join([path, design.motif, design.badge or '-', design.discipline, 'no', ''])


def read_synonyms(path):
    """Base name to the index of its synonym group; names alone in no group map to nothing."""
    groups = {}
    for index, line in enumerate(path.read_text(encoding='utf-8').split('\n')):
        if line and not line.startswith('#'):
            for base in line.split(' = '):
                if base.strip() in groups:
                    raise SystemExit(f'{path.name}: {base.strip()} is in two synonym groups')
                groups[base.strip()] = index
    return groups


def tag_look_alikes(names, designs, synonyms):
    """Tells apart with a corner letter the names that would share a picture, where the name
    carries a letter to tell it by (see name_letters); refuses the others, which need a
    picture or a badge of their own. Pictures are compared across directories and without
    hue, as a colour-blind user sees them; synonyms keep one picture, and the plainest name
    stays untagged."""
    groups = {}
    for name in names:
        d = designs[name.path]
        look = (d.motif, d.badge, d.label if shows_label(d.motif) else '')
        if d.motif:
            meaning = synonyms.get(name.base, name.base)
            groups.setdefault(look, {}).setdefault(meaning, []).append(name)
    unlettered = []
    for look, meanings in groups.items():
        if len(meanings) < 2:
            continue
        # The plainest name of a synonym group speaks for it: Cable, not CableSegment; but a name
        # that carries a letter takes it, so that one without can stay untagged.
        ordered = sorted(meanings.values(), key=lambda same: (bool(name_letters(same[0], designs[same[0].path])),
                                                               min((len(n.words), n.base) for n in same)))
        plainest = ordered[0][0].base
        taken = []
        for same in ordered[1:]:
            first = same[0]
            letters = name_letters(first, designs[first.path])
            tag, reason = next(((t, r) for t, r in letters if all(tags_apart(t, o) for o in taken)), ('', ''))
            if not tag:
                unlettered.append(f'{first.path}: drawn as {plainest} is, and its name carries no letter '
                                  f'that tells it apart')
                continue
            taken.append(tag)
            for name in same:
                designs[name.path].tag = tag
                designs[name.path].tag_reason = f'tag {tag}: {reason}, which tells it from {plainest}'
    if unlettered:
        raise SystemExit(f'give these a picture or a badge of their own ({MEANING_TABLE_NAME}), or list them as synonyms '
                         'where they mean the same:\n' + '\n'.join(unlettered))


# Pixels of the stroke alphabet in which two tags must differ to tell apart at toolbar size:
# the 12 pixels the collection test asks of two pictures, which defines the rule.
GLYPH_APART = 12


def tags_apart(first, second):
    """Tags of different lengths differ in the width of their plate."""
    return len(first) != len(second) or sum(len(glyph_pixels(a) ^ glyph_pixels(b))
                                            for a, b in zip(first, second)) >= GLYPH_APART


def shows_label(motif):
    """Whether the pictogram writes the words it was chosen by, as a file-type page does."""
    return any(item.startswith('T') and item.split(' ')[3:] in ([], ['*']) for item in MOTIFS[motif][1])


AXIS_WORDS = {'x', 'y', 'z', 'xyz'}


def name_letters(name, design):
    """The letters that a corner tag may show, each with the reason the name gives for it,
    the most telling first: an axis the name names, a grid size, a colour that grey cannot
    show, an abbreviation or a number the name spells. A letter the name does not carry
    would tell a user nothing, so there are no others. Beside a badge a tag has room for
    one letter."""
    unused = [w for i, w in enumerate(name.words) if i not in design.used]
    # Words standing alone; between figures or blanks, as in 10x10 or Grid_x_x_, an x means times.
    alone = [m[0] for m in WORD.finditer(name.base) if m[0] in unused
             and not re.fullmatch(r'[0-9_]+', name.base[m.start() - 1:m.start()] + name.base[m.end():m.end() + 1])]
    letters = [(axis, f'the {axis} axis that the name names') for w in alone if w.lower() in AXIS_WORDS
               for axis in w.upper()]
    if design.motif == 'grid':
        letters += [(size, f'the grid size {size}') for size in reversed(re.findall(r'[0-9]+', name.base))]
    colour = next((spelt for hex_colour, spelt in NAMED_COLOURS if hex_colour == design.named_colour), '')
    code = COLOUR_CODES.get(colour)
    if code:
        letters += [(code, f'the colour {colour}, which grey cannot show'),
                    (code[0], f'the colour {colour}, which grey cannot show')]
    letters += [(w, f'the abbreviation {w} in the name') for w in alone if re.fullmatch('[A-Z]{2}', w)]
    letters += [(w.upper(), f'the number {w} in the name') for w in unused if re.search('[0-9]', w)]
    fitting = {}
    for tag, reason in letters:
        if len(tag) <= (1 if design.badge else 2):
            fitting.setdefault(tag, reason)
    return list(fitting.items())
