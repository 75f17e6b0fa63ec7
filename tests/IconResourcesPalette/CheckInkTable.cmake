# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# cmake -DCASE=<case> -DWORK=<folder> -DWRITER=<IconInkTable.cmake> -P CheckInkTable.cmake
#
# Writes the palette table of one case into WORK and hands it to the build's table writer. The
# case "accepted" must give exactly the expected initialisers; every other case must stop with
# the writer's message, which the test's pass expression names.
include(${WRITER})

set(header "role\tkind\tas-drawn\tlight\tdark\tselected\tmeaning\n")
set(white "role.w\tfill\t#FFFFFF\t#FFFFFF\t#444443\t#444443\twhite fill\n")
if(CASE STREQUAL "accepted")
    # Columns in another order with one more, a comment, a meaning with a ';', one colour
    # named twice alike, lower-case digits.
    string(CONCAT table "# a comment\nkind\tmeaning\tselected\tas-drawn\tnote\tlight\tdark\trole\n"
        "outline\tink; dark\t#ffffff\t#62829f\tx\t#304E69\t#9FC1E0\trole.k\n"
        "fill\twhite\t#444443\t#FFFFFF\tx\t#FFFFFF\t#444443\trole.w\n"
        "label\tband\t#FFFFFF\t#62829F\tx\t#304E69\t#9FC1E0\tlabel.k\n")
    string(CONCAT expected "// Generated from the palette table at configure time; edit the table instead.\n"
        "{0x62829F, 0x304E69, 0x9FC1E0, 0xFFFFFF},\n{0xFFFFFF, 0xFFFFFF, 0x444443, 0x444443},\n")
elseif(CASE STREQUAL "disagreeing")
    set(table "${header}${white}named.white\tnamed\t#FFFFFF\t#FFFFFF\t#FFFFFF\t#444443\twhite\n")
elseif(CASE STREQUAL "not_a_colour")
    set(table "${header}role.w\tfill\t#FFFFF\t#FFFFFF\t#444443\t#444443\twhite fill\n")
elseif(CASE STREQUAL "missing_column")
    set(table "role\tkind\tas-drawn\tlight\tdark\tmeaning\n")
elseif(CASE STREQUAL "short_row")
    set(table "${header}role.w\tfill\t#FFFFFF\t#FFFFFF\n")
elseif(CASE STREQUAL "no_inks")
    set(table "${header}")
else()
    message(FATAL_ERROR "unknown case ${CASE}")
endif()

file(WRITE ${WORK}/${CASE}.tsv "${table}")
set(output ${WORK}/${CASE}.inc)
file(REMOVE ${output})
tarn_write_icon_ink_table(${WORK}/${CASE}.tsv ${output})
file(READ ${output} written)
if(NOT written STREQUAL expected)
    message(FATAL_ERROR "wrote\n${written}\ninstead of\n${expected}")
endif()
message(STATUS "table accepted as expected")
