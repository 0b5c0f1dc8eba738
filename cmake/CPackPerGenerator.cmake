# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack once for each generator it runs. The installer puts the program's files straight
# into the folder it installs to, where the .zip holds them in one folder of its own.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME ${CPACK_QUORVELIN_INSTALLER_NAME})
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
