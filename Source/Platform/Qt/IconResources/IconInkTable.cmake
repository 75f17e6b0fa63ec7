# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# tarn_write_icon_ink_table(<table> <output>)
#
# Writes the inks of the palette table <table> (artwork/palette.tsv) as C++ initialisers into
# <output>, one { as-drawn, light, dark, selected } per colour of the drawings, sorted by the
# as-drawn colour, so that the library's recolouring has the table as its only source. Read at
# configure time: a change to the table configures again. Columns are found by their header
# names, so that added columns do no harm; a colour that is not #RRGGBB, a row without a
# column, or two rows of one as-drawn colour that disagree stop the configuration.
function(tarn_write_icon_ink_table table output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} text)
    # Only the colour columns are used, so a ';' in a meaning may go: CMake would split on it.
    string(REPLACE ";" "," text "${text}")
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")

    set(columns "")
    set(inks "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line STREQUAL "" OR line MATCHES "^#")
            continue()
        endif()
        string(REPLACE "\t" ";" fields "${line}")
        if(columns STREQUAL "")
            set(columns "${fields}")
            foreach(name role as-drawn light dark selected)
                list(FIND columns ${name} index_${name})
                if(index_${name} EQUAL -1)
                    message(FATAL_ERROR "${table}: the header has no column \"${name}\"")
                endif()
            endforeach()
            continue()
        endif()
        list(LENGTH fields count)
        list(LENGTH columns wanted)
        if(count LESS wanted)
            message(FATAL_ERROR "${table}:${number}: ${count} columns, the header has ${wanted}")
        endif()
        list(GET fields ${index_role} role)
        set(values "")
        foreach(name as-drawn light dark selected)
            list(GET fields ${index_${name}} colour)
            if(NOT colour MATCHES "^#[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
                message(FATAL_ERROR "${table}:${number}: ${role}: ${name} \"${colour}\" is not #RRGGBB")
            endif()
            string(SUBSTRING "${colour}" 1 -1 colour)
            string(TOUPPER "${colour}" colour)
            list(APPEND values ${colour})
        endforeach()
        list(GET values 0 drawn)
        string(REPLACE ";" "," values "${values}")
        if(DEFINED ink_${drawn})
            if(NOT ink_${drawn} STREQUAL values)
                message(FATAL_ERROR "${table}:${number}: ${role} shows #${drawn} otherwise than "
                    "${role_${drawn}} does; rows of one as-drawn colour share the other columns")
            endif()
            continue()
        endif()
        set(ink_${drawn} "${values}")
        set(role_${drawn} "${role}")
        list(APPEND inks "${values}")
    endforeach()
    if(inks STREQUAL "")
        message(FATAL_ERROR "${table}: no inks")
    endif()

    # Upper-case hex of one length sorts as its numbers do.
    list(SORT inks)
    set(content "// Generated from the palette table at configure time; edit the table instead.\n")
    foreach(ink IN LISTS inks)
        string(REPLACE "," ";" values "${ink}")
        list(TRANSFORM values PREPEND "0x")
        list(JOIN values ", " values)
        string(APPEND content "{${values}},\n")
    endforeach()
    # Rewriting an unchanged table would rebuild what includes it on every configure.
    if(EXISTS ${output})
        file(READ ${output} previous)
    endif()
    if(NOT previous STREQUAL content)
        file(WRITE ${output} "${content}")
    endif()
endfunction()
