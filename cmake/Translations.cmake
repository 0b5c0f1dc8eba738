# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own added texts in the shipped languages: .ts sources in translations/ (English
# is the texts' own language), built with Qt's lrelease into translations/ beside the program in
# the build tree (where it finds them), and installed under share/quorvelin5200/translations,
# beside the languages.
set(QUORVELIN_TRANSLATIONS pt es fr de)

# In a cross build, the build machine's Qt (QT_HOST_PATH) has it.
find_program(QUORVELIN_LRELEASE NAMES lrelease lrelease-qt6
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT_HOST_PATH}/lib/qt6/bin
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
# A Windows program carries Qt's own catalogues for the same languages (the message box
# buttons, the folder dialog) beside its own, as Debian's qt6-translations-l10n has them.
if(WIN32)
    set(QUORVELIN_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
        "Where Qt's own qtbase_*.qm catalogues are (Debian: qt6-translations-l10n)")
    foreach(name qtbase_pt_BR qtbase_es qtbase_fr qtbase_de)
        set(source ${QUORVELIN_QT_TRANSLATIONS}/${name}.qm)
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "${source} is missing; on Debian install qt6-translations-l10n")
        endif()
        set(output ${PROJECT_BINARY_DIR}/translations/${name}.qm)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND built ${output})
    endforeach()
endif()
add_custom_target(translations ALL DEPENDS ${built})
install(FILES ${built} DESTINATION ${QUORVELIN_INSTALL_DATADIR}/translations)

