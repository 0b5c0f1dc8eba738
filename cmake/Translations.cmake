# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own added texts in the shipped languages: .ts sources in translations/ (English
# is the texts' own language), built with Qt's lrelease into translations/ beside the program in
# the build tree (where it finds them), and installed under share/quorvelin5200/translations,
# beside the languages.
set(QUORVELIN_TRANSLATIONS pt es fr de)

find_program(QUORVELIN_LRELEASE NAMES lrelease lrelease-qt6
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}
    DOC "Qt 6's lrelease (Debian: qt6-l10n-tools)")
if(NOT QUORVELIN_LRELEASE)
    message(FATAL_ERROR "Qt's lrelease was not found; on Debian install qt6-l10n-tools")
endif()

set(built)
foreach(code IN LISTS QUORVELIN_TRANSLATIONS)
    set(source ${PROJECT_SOURCE_DIR}/translations/quorvelin5200_${code}.ts)
    set(output ${PROJECT_BINARY_DIR}/translations/quorvelin5200_${code}.qm)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
        COMMAND ${QUORVELIN_LRELEASE} -silent ${source} -qm ${output}
        DEPENDS ${source}
        COMMENT "Building translation quorvelin5200_${code}.qm"
        VERBATIM)
    list(APPEND built ${output})
endforeach()
add_custom_target(translations ALL DEPENDS ${built})
install(FILES ${built} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvelin5200/translations)
