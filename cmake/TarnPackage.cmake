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
