# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon is drawn as SVG; its bitmaps are rendered from it at build time, except the
# two smallest, drawn pixel by pixel where a render would blur.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(QUORVELIN_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/program-icon.svg)

# Adds the rule that renders the icon at size x size pixels into the PNG file output.
function(quorvelin_render_icon size output)
    set(source ${QUORVELIN_ICON_SVG})
    if(EXISTS ${PROJECT_SOURCE_DIR}/data/icons/program-icon-${size}.svg)
        set(source ${PROJECT_SOURCE_DIR}/data/icons/program-icon-${size}.svg)
    endif()
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${output} ${source}
        DEPENDS ${source}
        COMMENT "Rendering the ${size}-pixel icon"
        VERBATIM)
endfunction()
