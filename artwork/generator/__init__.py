# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The generator of the icon collection, a module a job: naming and meaning pick what a
drawing shows, svg and bitmaps write it, checks hold the tables and the output to their
rules, build puts the collection together and cli is the command line. The tables each
job reads sit beside it (keywords, motifs, colours, canvases, glyphs, bitmap_scenes);
colours reads its values from the artwork folder's palette.tsv, and what each drawing shows
is the meaning table there, meaning.tsv."""
