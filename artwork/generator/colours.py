# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The inks and fills of the drawings, by colour role, discipline, file type and colour name."""


# Inks, each discipline's and the roles' other than the light fills (LIGHT_ROLES), are mid
# tones of relative luminance about 0.21, which stand out 3.5:1 from a light window and from a
# dark one alike: one file then serves both without a light edge, which would fill narrow gaps.
# The generator refuses an ink below 3:1 on either.
PALETTES = {
    'heating': ('#CB5D4C', '#FDE2DD'),
    'ventilation': ('#0D8E88', '#D3F2EE'),
    'sanitary': ('#357EDF', '#DCE8FA'),
    'electrical': ('#AE7200', '#FFEDB0'),
    'architecture': ('#AA7249', '#EFE0CF'),
    'general': ('#65819F', '#E3E8EE'),
    # Chillers, cooling coils and chilled beams: a cold blue apart from the water of sanitary.
    'cooling': ('#6477DD', '#E1E5FA'),
}

ROLE_COLOURS = {
    'w': '#FFFFFF',
    'k': '#62829F',
    's': '#6B7889',
    'l': '#EEF1F4',
    'r': '#E2473C',
    'g': '#1F9240',
    'y': '#F5C04A',
    'Y': '#FCE7A8',
    'o': '#C4650B',
    'b': '#CFE4F7',
    'B': '#417CE1',
}
# Fills that read on a dark window by being light, and on a light one by the ink around them.
LIGHT_ROLES = 'wlyYbt'

# The band of a file-type page, by the file type it names.
LABEL_COLOURS = {
    'pdf': '#E2473C',
    'ifc': '#8B6DD3',
    'dwg': '#357EDF',
    'dxf': '#0D8E88',
    'dwf': '#3A7AEA',
    'xml': '#1F9240',
    'cfi': '#D7550A',
    'bcf': '#D6338A',
    'exe': '#65819F',
    'sys': '#6D809A',
    '3ds': '#AE7040',
}

# Drawn as they are called: the chromatic ones in the band of the inks, light grey and black not.
NAMED_COLOURS = [
    ('#008E8E', 'dark cyan'),
    ('#947D00', 'dark yellow'),
    ('#BCC3CB', 'light grey'),
    ('#417CE1', 'blue'),
    ('#2A913E', 'green'),
    ('#E2473C', 'red'),
    ('#3A4D5F', 'black'),
]
# The letters of a colour, as IEC 60757 codes colours (CY, which it lacks, for cyan): hues that grey
# alone cannot tell, and light grey, whose pale lines have the shapes of the plain hatch; black
# has none, since grey shows it as it is.
COLOUR_CODES = {'light grey': 'GY', 'dark cyan': 'CY', 'dark yellow': 'YE', 'blue': 'BU', 'green': 'GN', 'red': 'RD'}
