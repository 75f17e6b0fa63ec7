# SPDX-FileCopyrightText: 2026 TarnIconResources contributors
#
# SPDX-License-Identifier: BSD-3-Clause

include(CMakePackageConfigHelpers)

set(TARN_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/TarnIconResources)

install(EXPORT TarnIconResourcesTargets
    NAMESPACE Tarn::
    FILE TarnIconResourcesTargets.cmake
    DESTINATION ${TARN_PACKAGE_DIR}
    COMPONENT Development)
get_property(TARN_OPTIONAL_COMPONENTS GLOBAL PROPERTY TARN_OPTIONAL_COMPONENTS)
foreach(component IN LISTS TARN_OPTIONAL_COMPONENTS)
    install(EXPORT TarnIconResources${component}Targets
        NAMESPACE Tarn::
        FILE TarnIconResources${component}Targets.cmake
        DESTINATION ${TARN_PACKAGE_DIR}
        COMPONENT ${component})
endforeach()

# What a host needs of each library beyond the library itself, read from what it links: the
# Tarn and Qt targets of its link interface are public, those it links only for itself private
# (a static build hands them on, a shared one keeps them). Other items are left out: the JSON
# headers are used only inside, and the icon collection is an object of the package.
function(_tarn_link_dependencies target public_out private_out)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    get_target_property(linked ${target} LINK_LIBRARIES)
    set(public "")
    set(private "")
    foreach(item IN LISTS interface)
        if(item MATCHES "^(Tarn|Qt6)::[A-Za-z]+$")
            list(APPEND public ${item})
        endif()
    endforeach()
    foreach(item IN LISTS linked)
        if(item MATCHES "^(Tarn|Qt6)::[A-Za-z]+$" AND NOT item IN_LIST public)
            list(APPEND private ${item})
        endif()
    endforeach()
    set(${public_out} ${public} PARENT_SCOPE)
    set(${private_out} ${private} PARENT_SCOPE)
endfunction()

# The pkg-config module of a target: the library's own for Tarn::<Name>, Qt's Qt6<Module> for
# Qt6::<Module>.
function(_tarn_pkg_config_names out)
    set(names "")
    foreach(item IN LISTS ARGN)
        if(item MATCHES "^Tarn::(.+)$")
            get_target_property(name Tarn${CMAKE_MATCH_1} TARN_PKG_CONFIG)
        else()
            string(REPLACE "::" "" name ${item})
        endif()
        list(APPEND names ${name})
    endforeach()
    list(JOIN names " " names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The libraries that a static build links come with it, so find_dependency looks for the Qt
# components that a host's link needs: of a shared build only those of the public headers. An
# optional component's are looked for when a host asks for it.
set(TARN_PACKAGE_QT_COMPONENTS "")
foreach(component IN LISTS TARN_OPTIONAL_COMPONENTS)
    set(TARN_PACKAGE_${component}_QT_COMPONENTS "")
endforeach()
set(TARN_PKG_CONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
# Relative to the file, as the CMake package is, so that an install to any prefix holds.
file(RELATIVE_PATH TARN_PKG_CONFIG_PREFIX ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
    ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" TARN_PKG_CONFIG_PREFIX "${TARN_PKG_CONFIG_PREFIX}")
get_property(libraries GLOBAL PROPERTY TARN_LIBRARIES)
foreach(library IN LISTS libraries)
    _tarn_link_dependencies(${library} public private)
    get_target_property(name ${library} EXPORT_NAME)
    get_target_property(description ${library} TARN_DESCRIPTION)
    get_target_property(development ${library} TARN_DEVELOPMENT_COMPONENT)
    set(qt_components TARN_PACKAGE_QT_COMPONENTS)
    if(NOT development STREQUAL Development)
        set(qt_components TARN_PACKAGE_${development}_QT_COMPONENTS)
    endif()
    _tarn_pkg_config_names(module Tarn::${name})
    set(cflags "")
    set(libs "-L\${libdir} -l${library}")
    if(BUILD_SHARED_LIBS)
        set(private "")
    else()
        string(TOUPPER "TARN_${name}" base)
        set(cflags " -D${base}_STATIC_DEFINE")
    endif()
    # The objects that a host links itself, as the CMake package's targets do (the collection's
    # initialiser of a static build, the reference that keeps a shared library in the link).
    # install(TARGETS) puts them below objects-<config>, or objects without a build type.
    get_target_property(host_objects ${library} TARN_HOST_OBJECTS)
    if(NOT host_objects)
        set(host_objects "")
    endif()
    foreach(objects IN LISTS host_objects)
        get_target_property(sources ${objects} SOURCES)
        foreach(source IN LISTS sources)
            get_filename_component(source ${source} NAME)
            set(object "objects$<$<BOOL:$<CONFIG>>:-$<CONFIG>>/${objects}/${source}.o")
            set(libs "\${libdir}/${object} ${libs}")
        endforeach()
    endforeach()
    foreach(item IN LISTS public private)
        if(item MATCHES "^Qt6::(.+)$" AND NOT CMAKE_MATCH_1 IN_LIST ${qt_components})
            list(APPEND ${qt_components} ${CMAKE_MATCH_1})
        endif()
    endforeach()
    _tarn_pkg_config_names(requires ${public})
    _tarn_pkg_config_names(requires_private ${private})
    configure_file(${CMAKE_CURRENT_LIST_DIR}/tarn.pc.in ${PROJECT_BINARY_DIR}/${module}.pc.in
        @ONLY)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc
        INPUT ${PROJECT_BINARY_DIR}/${module}.pc.in)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${module}.pc
        DESTINATION ${TARN_PKG_CONFIG_DIR} COMPONENT ${development})
endforeach()
list(JOIN TARN_PACKAGE_QT_COMPONENTS " " TARN_PACKAGE_QT_COMPONENTS)
# For the package configuration: the Qt components of each optional component.
set(TARN_PACKAGE_OPTIONAL_QT_COMPONENTS "")
foreach(component IN LISTS TARN_OPTIONAL_COMPONENTS)
    list(JOIN TARN_PACKAGE_${component}_QT_COMPONENTS " " qt)
    string(APPEND TARN_PACKAGE_OPTIONAL_QT_COMPONENTS
        "set(_tarn_qt_components_${component} ${qt})\n")
endforeach()

configure_package_config_file(
    ${CMAKE_CURRENT_LIST_DIR}/TarnIconResourcesConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TarnIconResourcesConfig.cmake
    INSTALL_DESTINATION ${TARN_PACKAGE_DIR})
write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/TarnIconResourcesConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)

install(FILES
    ${PROJECT_BINARY_DIR}/TarnIconResourcesConfig.cmake
    ${PROJECT_BINARY_DIR}/TarnIconResourcesConfigVersion.cmake
    DESTINATION ${TARN_PACKAGE_DIR}
    COMPONENT Development)
