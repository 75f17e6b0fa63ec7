# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

# Compiler warnings for every target of the project; CI turns them into errors.
function(tarn_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
        $<$<BOOL:${TARN_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# tarn_add_library(<Name> DIRECTORY <dir below Source> DESCRIPTION <text> API <scope>...
#                  [PKG_CONFIG <module>] [COMPONENT <component>] HEADERS ... SOURCES ...)
# Builds the library Tarn<Name> (shared or static after BUILD_SHARED_LIBS; alias and export
# name Tarn::<Name>) with a generated <Name>Export.h beside its headers, and installs the
# headers under include/tarn/<dir>, the include root consumers use. The API scopes are the
# namespaces or classes whose symbols a shared build exports; the inline code of other
# libraries and the standard library's templates that it compiles stay hidden. The description
# goes into the library's pkg-config file, whose module is tarn-<name in lower case> unless
# PKG_CONFIG names it. With COMPONENT, everything of the library installs as that install
# component, its CMake target in a file of its own that the package reads when it is there, so
# that a host or a distribution can leave out an optional library.
function(tarn_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY;DESCRIPTION;PKG_CONFIG;COMPONENT"
        "API;HEADERS;SOURCES")
    if(NOT arg_PKG_CONFIG)
        string(TOLOWER "tarn-${name}" arg_PKG_CONFIG)
    endif()
    set(export TarnIconResourcesTargets)
    set(runtime Runtime)
    set(development Development)
    if(arg_COMPONENT)
        set(export TarnIconResources${arg_COMPONENT}Targets)
        set(runtime ${arg_COMPONENT})
        set(development ${arg_COMPONENT})
        set_property(GLOBAL APPEND PROPERTY TARN_OPTIONAL_COMPONENTS ${arg_COMPONENT})
    endif()
    set(target Tarn${name})
    add_library(${target} ${arg_HEADERS} ${arg_SOURCES})
    add_library(Tarn::${name} ALIAS ${target})
    target_compile_features(${target} PUBLIC cxx_std_20)

    string(TOUPPER "TARN_${name}" base)
    set(export_header ${PROJECT_BINARY_DIR}/include/${arg_DIRECTORY}/${name}Export.h)
    generate_export_header(${target} BASE_NAME ${base} EXPORT_FILE_NAME ${export_header})
    if(NOT BUILD_SHARED_LIBS)
        target_compile_definitions(${target} PUBLIC ${base}_STATIC_DEFINE)
    endif()

    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/Source>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tarn>)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "\$ORIGIN"
        TARN_API "${arg_API}"
        TARN_DESCRIPTION "${arg_DESCRIPTION}"
        TARN_PKG_CONFIG "${arg_PKG_CONFIG}"
        TARN_DEVELOPMENT_COMPONENT ${development})
    set_property(GLOBAL APPEND PROPERTY TARN_LIBRARIES ${target})
    tarn_target_warnings(${target})
    if(BUILD_SHARED_LIBS)
        _tarn_export_only_api(${target} ${arg_API})
    endif()

    if(TARN_INSTALL)
        install(TARGETS ${target} EXPORT ${export}
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
                COMPONENT ${runtime} NAMELINK_COMPONENT ${development}
            RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${runtime}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${development})
        install(FILES ${arg_HEADERS} ${export_header}
            DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarn/${arg_DIRECTORY}
            COMPONENT ${development})
    endif()
endfunction()

# Hidden visibility does not reach the standard library's templates, whose namespace is
# declared visible, nor the inline members of another library's exported classes: a linker
# version script keeps everything but the API scopes local.
function(_tarn_export_only_api target)
    set(patterns "")
    foreach(scope IN LISTS ARGN)
        string(APPEND patterns "      ${scope}::*;\n")
        # The scope's own class or the classes inside it. A quoted pattern would not glob, so
        # "?" stands for the space in these names.
        foreach(prefix "typeinfo?for?" "typeinfo?name?for?" "vtable?for?")
            string(APPEND patterns "      ${prefix}${scope};\n      ${prefix}${scope}::*;\n")
        endforeach()
    endforeach()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
    file(CONFIGURE OUTPUT ${script}
        CONTENT "{\n  global:\n    extern \"C++\" {\n${patterns}    };\n  local: *;\n};\n")
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# tarn_link_into_hosts(<library> <object library>)
# Links the objects of <object library> into everything that links <library>, in the build tree
# and through the CMake package; the library's pkg-config file names them too. An object that
# nothing refers to reaches a link only this way, as an archive member or a library would not.
function(tarn_link_into_hosts library objects)
    target_link_libraries(${library} INTERFACE
        ${objects} "$<TARGET_OBJECTS:$<TARGET_NAME:${objects}>>")
    set_property(TARGET ${library} APPEND PROPERTY TARN_HOST_OBJECTS ${objects})
    if(TARN_INSTALL)
        install(TARGETS ${objects} EXPORT TarnIconResourcesTargets
            OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
    endif()
endfunction()
