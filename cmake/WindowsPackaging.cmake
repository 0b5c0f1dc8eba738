# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in the Windows build folder makes a portable .zip: one folder holding the program (one
# static, stripped executable), the languages tool, the shipped languages and translations, a
# read-me for Windows users and the licence. Nothing to install: unzip and run.
# `cpack -G NSIS` makes an installer of the same files: a per-user install that needs no
# administrator, with a Start menu entry and an uninstaller (cmake/NSIS.template.in).
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/README.txt ${PROJECT_SOURCE_DIR}/COPYING
    DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quorvelin5200)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# As the program's own version resource names its maker.
set(CPACK_PACKAGE_VENDOR "Morvath and the Quorvelin5200 developers")
set(QUORVELIN_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Quorvelin5200-${PROJECT_VERSION}-windows-x86_64.zip)
get_filename_component(CPACK_PACKAGE_FILE_NAME ${QUORVELIN_WINDOWS_ZIP} NAME_WLE)
# Unzipped, it is one folder named as the file, not loose files among the user's.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)

set(QUORVELIN_WINDOWS_INSTALLER
    ${PROJECT_BINARY_DIR}/Quorvelin5200-${PROJECT_VERSION}-windows-x86_64-setup.exe)
get_filename_component(CPACK_QUORVELIN_INSTALLER_NAME ${QUORVELIN_WINDOWS_INSTALLER} NAME_WLE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/CPackPerGenerator.cmake)
# cpack takes NSIS.template.in from here before its own.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quorvelin5200)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Quorvelin5200)
set(CPACK_NSIS_DISPLAY_NAME Quorvelin5200)
set(CPACK_NSIS_PACKAGE_NAME "Quorvelin5200 ${PROJECT_VERSION}")
get_target_property(CPACK_NSIS_MUI_ICON Quorvelin5200 QUORVELIN_WINDOWS_ICON)
set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
include(CPack)
