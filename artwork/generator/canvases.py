# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

"""The canvas of every drawing of the catalogue, and the text of the wide ones."""


# The canvas of each drawing is the last size in its file name, except for these. The
# collection tests keep their own copy of these tables on purpose, as an independent check
# of the generator: change both.
CANVAS_EXCEPTIONS = {
    '/IFC/IfcSensor_16x16.svg': (14, 14),
    '/mappedFromDrc/RoomText_20x20.svg': (16, 16),
    '/mappedFromDrc/ShowContour_20x20.svg': (21, 20),
    '/mappedFromDrc/HelpPointsAlongLine_20x20.svg': (20, 21),
    '/mappedFromDrc/HvacConnectionPoint_20x20.svg': (20, 21),
}
UNSIZED_CANVASES = {
    '/TrackerDialog/Angle.svg': (14, 11),
    '/TrackerDialog/Diagonal arrow.svg': (14, 11),
    '/TrackerDialog/Horizontal arrow.svg': (14, 11),
    '/TrackerDialog/ReferenceDistance.svg': (14, 11),
    '/TrackerDialog/ReferencePlacement.svg': (14, 11),
    '/TrackerDialog/Vertical arrow.svg': (14, 11),
    '/TrackerDialog/Hexagon.svg': (15, 15),
    '/TrackerDialog/Radius.svg': (1000, 1000),
    '/file-types/folder.svg': (18, 18),
    '/file-types/ifc.svg': (16, 16),
    '/file-types/pdf.svg': (16, 16),
    '/misc/AI_Assistant-Default.svg': (40, 40),
    '/misc/AI_Assistant-Hover.svg': (32, 32),
    '/misc/drop-down-arrow.svg': (9, 9),
    '/mappedFromDrc/AI_Assistant.svg': (18, 18),
    '/mappedFromDrc/DrawHelpLineFromThisPoint.svg': (20, 20),
    '/mappedFromDrc/DrawHelpLineFromThisPoint-1.svg': (20, 20),
    '/mappedFromDrc/InsertPageBreak.svg': (20, 20),
    '/mappedFromDrc/Frame 54.svg': (20, 20),
    '/mappedFromDrc/Frame 55.svg': (20, 20),
    '/mappedFromDrc/Frame 56.svg': (20, 20),
    '/mappedFromDrc/Frame 57.svg': (20, 20),
}
VIEWBOX_ONLY = {
    '/misc/Drag_18x18.svg', '/misc/Resize_18x18.svg', '/misc/Rotate_18x18.svg',
    '/misc/MovePolyNode_22x22.svg', '/misc/WispSignedInStatusBar_Win_120x16.svg',
    '/misc/WispSignedOutStatusBar_Mac_120x16.svg', '/TrackerDialog/Angle.svg',
    '/TrackerDialog/Diagonal arrow.svg', '/TrackerDialog/Vertical arrow.svg',
    '/TrackerDialog/Radius.svg', '/file-types/folder.svg', '/file-types/ifc.svg',
    '/file-types/pdf.svg',
}
PX_UNIT = {
    '/misc/ImportIcon_18x18.svg', '/TrackerDialog/Hexagon.svg',
    '/TrackerDialog/Horizontal arrow.svg', '/TrackerDialog/ReferenceDistance.svg',
    '/TrackerDialog/ReferencePlacement.svg',
}
VIEWBOX_ORIGINS = {'/misc/MovePolyNode_22x22.svg': (0, 22)}
XML_DECLARATION_DIRECTORIES = ('Disciplines', 'Search', 'file-types')


WIDE_LABELS = {
    'WispSignedInStatusBar_Win': 'SIGNED IN',
    'WispSignedOutStatusBar_Mac': 'SIGNED OUT',
}
