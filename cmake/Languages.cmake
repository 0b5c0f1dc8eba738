# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped languages: UTF-8 sources in languages/, built into .lng files in languages/ beside
# the program in the build tree (where it finds them), and installed under
# share/quorvelin5200/languages.
set(QUORVELIN_LANGUAGES English Portuguese Spanish French German)

set(built)
foreach(language IN LISTS QUORVELIN_LANGUAGES)
    set(output ${PROJECT_BINARY_DIR}/languages/${language}.lng)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/languages
        COMMAND quorvelin5200-lng to-lng ${PROJECT_SOURCE_DIR}/languages/${language}.txt ${output}
        DEPENDS quorvelin5200-lng ${PROJECT_SOURCE_DIR}/languages/${language}.txt
        COMMENT "Building language ${language}.lng"
        VERBATIM)
    list(APPEND built ${output})
endforeach()
add_custom_target(languages ALL DEPENDS ${built})
install(FILES ${built} DESTINATION ${QUORVELIN_INSTALL_DATADIR}/languages)
