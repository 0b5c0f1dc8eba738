# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's resources: its icon, which Explorer and the taskbar show (rendered from
# the SVG icon at the sizes Windows asks for, the largest kept as PNG), and its version, which
# the file's properties show. quorvelin_windows_resources(target) adds them to target, and keeps
# the icon's path in target's QUORVELIN_WINDOWS_ICON property (the installer shows it too).
include(${PROJECT_SOURCE_DIR}/cmake/IconRendering.cmake)
find_program(ICOTOOL icotool REQUIRED DOC "icotool, from Debian's icoutils")

function(quorvelin_windows_resources target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/windows-resources)
    set(bitmaps)
    foreach(size 16 24 32 48 64)
        quorvelin_render_icon(${size} ${folder}/icon-${size}.png)
        list(APPEND bitmaps ${folder}/icon-${size}.png)
    endforeach()
    quorvelin_render_icon(256 ${folder}/icon-256.png)
    set(icon ${folder}/${target}.ico)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${ICOTOOL} --create --output=${icon} ${bitmaps} --raw=${folder}/icon-256.png
        DEPENDS ${bitmaps} ${folder}/icon-256.png
        COMMENT "Making the Windows icon ${target}.ico"
        VERBATIM)

    set(QUORVELIN_RC_ICON ${icon})
    set(QUORVELIN_RC_NAME ${target})
    set(QUORVELIN_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/program.rc.in ${folder}/${target}.rc @ONLY)
    set_source_files_properties(${folder}/${target}.rc PROPERTIES OBJECT_DEPENDS ${icon})
    target_sources(${target} PRIVATE ${folder}/${target}.rc)
    set_property(TARGET ${target} PROPERTY QUORVELIN_WINDOWS_ICON ${icon})
endfunction()
