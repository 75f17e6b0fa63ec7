# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# tarn_add_icon_collection(<target>)
#
# Compiles every file that IconCatalogue.txt lists into <target> as one Qt resource
# collection under "/", each file under its path in the catalogue. The resource
# description is written from the catalogue at configure time, so the two cannot drift
# apart. rcc stores a file zstd-compressed (level 19) only where that saves more than
# 70 %; its generated initialiser registers the collection when the library is loaded
# and unregisters it when the library is unloaded.
#
# The same paths become IconCatalogue's list, IconCatalogueNames.inc: one C++ string literal a
# line.
#
# The compiled collection is the object library <target>Collection (export name
# IconCollection). A static archive member that nothing refers to never reaches a link, and
# the initialiser's object is one: a static <target> therefore hands that object to the link
# of every host, which registers the collection at start as the shared library does at load.
#
# rcc runs from a custom command rather than qt_add_resources: that one finds the
# dependencies by scanning the .qrc with regular expressions, which reads an escaped
# name such as Don&apos;t as two files, while the catalogue gives them exactly.
#
# rcc records a modification time for every file, and a checkout's file times are those of the
# checkout: two builds of one commit would differ in them. rcc is given one fixed time instead,
# SOURCE_DATE_EPOCH as set when configuring, else the time of the last commit, else a constant.
set(TARN_ICON_COLLECTION_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tarn_add_icon_collection target)
    set(catalogue ${TARN_ICON_COLLECTION_DIR}/IconCatalogue.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
    file(STRINGS ${catalogue} paths ENCODING UTF-8)

    set(entries "")
    set(files "")
    set(literals "")
    foreach(path IN LISTS paths)
        string(REPLACE "\\" "\\\\" literal "${path}")
        string(REPLACE "\"" "\\\"" literal "${literal}")
        string(APPEND literals "\"${literal}\",\n")
        set(file ${TARN_ICON_COLLECTION_DIR}/icons${path})
        list(APPEND files ${file})
        string(SUBSTRING "${path}" 1 -1 alias)
        _tarn_xml_escape(alias "${alias}")
        _tarn_xml_escape(file "${file}")
        string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/IconCollection.qrc)
    _tarn_write_if_changed(${qrc}
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n")
    # Beside the generated headers, which every build of the library's sources includes.
    _tarn_write_if_changed(
        ${PROJECT_BINARY_DIR}/include/Platform/Qt/IconResources/IconCatalogueNames.inc
        "${literals}")

    _tarn_source_date_epoch(epoch)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/qrc_IconCollection.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                $<TARGET_FILE:Qt6::rcc> --name IconCollection
                --compress-algo zstd --compress 19 --threshold 70 --output ${source} ${qrc}
        DEPENDS ${qrc} ${files} Qt6::rcc
        COMMENT "Compiling the icon collection"
        VERBATIM)
    set(collection ${target}Collection)
    add_library(${collection} OBJECT ${source})
    target_link_libraries(${collection} PRIVATE Qt6::Core)
    set_target_properties(${collection} PROPERTIES
        EXPORT_NAME IconCollection
        TARN_SOURCE_DATE_EPOCH ${epoch})
    if(BUILD_SHARED_LIBS)
        target_link_libraries(${target} PRIVATE ${collection})
    else()
        target_link_libraries(${target} INTERFACE
            ${collection} "$<TARGET_OBJECTS:$<TARGET_NAME:${collection}>>")
        if(TARN_INSTALL)
            install(TARGETS ${collection} EXPORT TarnIconResourcesTargets
                OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
        endif()
    endif()
endfunction()

# Rewriting an unchanged file would make what is built from it build again on every configure.
function(_tarn_write_if_changed file content)
    if(EXISTS ${file})
        file(READ ${file} previous)
    endif()
    if(NOT previous STREQUAL content)
        file(WRITE ${file} "${content}")
    endif()
endfunction()

function(_tarn_source_date_epoch out)
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT epoch STREQUAL "" AND NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\", not a number of seconds")
    endif()
    if(epoch STREQUAL "")
        find_package(Git QUIET)
        if(Git_FOUND)
            execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endif()
    endif()
    # Outside a checkout: 2026-01-01, the year of the first release. rcc takes 0 for unset and
    # would record the file times again, so 0 becomes that constant too.
    if(NOT epoch MATCHES "^[0-9]+$" OR epoch EQUAL 0)
        set(epoch 1767225600)
    endif()
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

function(_tarn_xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
