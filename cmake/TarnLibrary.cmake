# Compiler warnings for every target of the project; CI turns them into errors.
function(tarn_target_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
        $<$<BOOL:${TARN_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# tarn_add_library(<Name> DIRECTORY <dir below Source> HEADERS ... SOURCES ...)
# Builds the shared library Tarn<Name> (alias and export name Tarn::<Name>) with a
# generated <Name>Export.h beside its headers, hidden visibility, and installs the
# headers under include/tarn/<dir>, the include root consumers use.
function(tarn_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIRECTORY" "HEADERS;SOURCES")
    set(target Tarn${name})
    add_library(${target} SHARED ${arg_HEADERS} ${arg_SOURCES})
    add_library(Tarn::${name} ALIAS ${target})

    string(TOUPPER "TARN_${name}" base)
    set(export_header ${PROJECT_BINARY_DIR}/include/${arg_DIRECTORY}/${name}Export.h)
    generate_export_header(${target} BASE_NAME ${base} EXPORT_FILE_NAME ${export_header})

    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/Source>
        $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/tarn>)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        INSTALL_RPATH "\$ORIGIN")
    tarn_target_warnings(${target})

    install(TARGETS ${target} EXPORT TarnIconResourcesTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES ${arg_HEADERS} ${export_header}
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarn/${arg_DIRECTORY})
endfunction()
