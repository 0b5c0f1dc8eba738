# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged files before it packs them: strips each program as Debian's dh_strip
# does (debugging symbols and the compiler's .comment and .note sections), and adds the package's
# lintian overrides, which belong to the package alone and not to a `cmake --install`.
find_program(QUORVELIN_STRIP strip REQUIRED)
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB programs "${staged}/games/*")
if(NOT programs)
    message(FATAL_ERROR "no programs in ${CPACK_PACKAGING_INSTALL_PREFIX}/games to strip")
endif()
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${QUORVELIN_STRIP} --remove-section=.comment --remove-section=.note ${program}
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
# Copied, not installed: cpack sets DESTDIR, which file(INSTALL) would put in front again.
file(MAKE_DIRECTORY ${staged}/share/lintian/overrides)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/../data/debian/lintian-overrides
    ${staged}/share/lintian/overrides/quorvelin5200)
