# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in the Windows build folder makes a portable .zip: one folder holding the program (one
# static, stripped executable), the languages tool, the shipped languages and translations, a
# read-me for Windows users and the licence. Nothing to install: unzip and run.
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/README.txt ${PROJECT_SOURCE_DIR}/COPYING
    DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Quorvelin5200)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(QUORVELIN_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Quorvelin5200-${PROJECT_VERSION}-windows-x86_64.zip)
get_filename_component(CPACK_PACKAGE_FILE_NAME ${QUORVELIN_WINDOWS_ZIP} NAME_WLE)
# Unzipped, it is one folder named as the file, not loose files among the user's.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
