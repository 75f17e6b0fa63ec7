# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Installs the Gallery component into a fresh PREFIX and checks that it holds exactly FILES
# (paths below PREFIX) and, with APPSTREAMCLI, that the metainfo, its desktop entry and the
# icon fit together as a software centre reads them.
#   cmake -DBINARY_DIR=<build> -DPREFIX=<dir> -DFILES=<a;b> [-DAPPSTREAMCLI=<path>] -P <this>
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --component Gallery --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "installing the Gallery component failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
list(SORT FILES)
if(NOT installed STREQUAL FILES)
    message(FATAL_ERROR "the Gallery component installs\n  ${installed}\nnot\n  ${FILES}")
endif()

if(APPSTREAMCLI)
    execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}"
        RESULT_VARIABLE result)
    if(result)
        message(FATAL_ERROR "appstreamcli validate-tree found faults in the installed tree")
    endif()
endif()
