# SPDX-License-Identifier: GPL-3.0-or-later
# `cpack` in the build folder makes a .deb of what `cmake --install` installs, under /usr, laid
# out as Debian lays out a game's front-end: the programs in /usr/games, manual pages in section
# 6, the copyright and a changelog in /usr/share/doc/quorvelin5200.
set(QUORVELIN_PACKAGE_MAINTAINER "Quorvelin5200 developers <developers@quorvelin.org>" CACHE STRING
    "The package's Maintainer: a packager's own name and address")

set(QUORVELIN_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvelin5200)
set(docs)
# The front page and the pages a player or translator reads; the contributors' pages stay in the
# source.
foreach(doc changelog README.md guide.md languages.md file-formats.md)
    if(doc STREQUAL changelog)
        set(source ${PROJECT_SOURCE_DIR}/data/debian/changelog)
    elseif(doc STREQUAL README.md)
        set(source ${PROJECT_SOURCE_DIR}/${doc})
    else()
        set(source ${PROJECT_SOURCE_DIR}/docs/${doc})
    endif()
    # Compressed as Debian ships them; -n keeps the name and time out, so the bytes repeat.
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/doc/${doc}
        COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/doc/${doc}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND docs ${PROJECT_BINARY_DIR}/doc/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${docs})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${docs} DESTINATION ${QUORVELIN_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvelin5200)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "launcher for the Atari 5200 emulator")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvelin5200 lists the ROM images of a folder, lets you pick one and set the
emulator's options (the control device, eight switches and the Mouse, Frame and
Top numbers), and starts the 5200 emulator on it. The settings live in the ROM
folder, in the format of the original Windows version.

English, Portuguese, Spanish, French and German captions come with it, and its
language creator and the quorvelin5200-lng tool make more.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVELIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVELIN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; Qt's platform plugins are loaded at
# run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts (message box buttons, the folder dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
# Stripped as Debian strips programs (PackageStaging.cmake), not by CPack's plain strip.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageCheck.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageStaging.cmake)
include(CPack)
