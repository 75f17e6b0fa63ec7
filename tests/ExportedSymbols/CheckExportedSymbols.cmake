# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# cmake -DNM=<nm> -DLIBRARY=<shared library> -DAPI=<scope>;... [-DEXPECTED=<list>]
#       -P CheckExportedSymbols.cmake
#
# Fails when the library exports a symbol outside its API scopes (namespaces or classes):
# only their members, and the typeinfo and vtables of their classes, belong to its ABI.
# Anything else, such as a standard container's member compiled into it or another
# library's inline function, would be bound by every host and could not change unnoticed.
# With EXPECTED, a file of demangled names one a line ('#' starts a comment), the symbols in
# the scopes must be exactly those: a private member in the scope's class fails as well.
execute_process(COMMAND ${NM} -D --defined-only -C ${LIBRARY}
    OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()

# Scopes are C++ names: nothing in them needs escaping in a regular expression.
list(JOIN API "|" scopes)
list(JOIN API ", " apiText)
set(own "^((typeinfo |typeinfo name |vtable )for )?(${scopes})(::|$)")
# The linker defines these in every shared object.
set(linker "^(__bss_start|_edata|_end)$")

string(REPLACE "\n" ";" lines "${listing}")
set(foreign "")
set(ownSymbols "")
set(ownCount 0)
foreach(line IN LISTS lines)
    # "<address> <type> <demangled name>"
    if(NOT line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
        continue()
    endif()
    set(symbol "${CMAKE_MATCH_1}")
    if(symbol MATCHES "${own}")
        math(EXPR ownCount "${ownCount} + 1")
        list(APPEND ownSymbols "${symbol}")
    elseif(NOT symbol MATCHES "${linker}")
        string(APPEND foreign "\n  ${symbol}")
    endif()
endforeach()

if(ownCount EQUAL 0)
    message(FATAL_ERROR "${LIBRARY} exports nothing of ${apiText}")
endif()
if(foreign)
    message(FATAL_ERROR "${LIBRARY} exports symbols outside ${apiText}:${foreign}")
endif()
if(EXPECTED)
    file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
    # A destructor's complete and base object versions print alike.
    list(REMOVE_DUPLICATES ownSymbols)
    set(unlisted "${ownSymbols}")
    list(REMOVE_ITEM unlisted ${expected})
    set(absent "${expected}")
    list(REMOVE_ITEM absent ${ownSymbols})
    if(unlisted OR absent)
        list(JOIN unlisted "\n  " unlistedText)
        list(JOIN absent "\n  " absentText)
        message(FATAL_ERROR "${LIBRARY} does not export what ${EXPECTED} lists.\n"
            "Exported, not listed (a private member, or API to add to the list):\n  ${unlistedText}\n"
            "Listed, not exported:\n  ${absentText}")
    endif()
endif()
message(STATUS "${LIBRARY}: ${ownCount} symbols, all of ${apiText}")
