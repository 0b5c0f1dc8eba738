# SPDX-License-Identifier: GPL-3.0-or-later
# The version as the About box shows it ("0.1 beta"), read from its stored layout, so that
# --version says the same words the window does and the two cannot drift apart. The project's
# VERSION stays the number that packages and the Windows resources need.
set(_about_ui ${PROJECT_SOURCE_DIR}/src/app/windows/USobre.ui)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_about_ui})
file(READ ${_about_ui} _about)
string(FIND "${_about}" "name=\"Version\"" _at)
if(_at EQUAL -1)
    message(FATAL_ERROR "${_about_ui} has no label named Version")
endif()
string(SUBSTRING "${_about}" ${_at} -1 _about)
if(NOT _about MATCHES "<string>([^<]+)</string>")
    message(FATAL_ERROR "${_about_ui}: the Version label has no text")
endif()
set(QUORVELIN_SHOWN_VERSION "${CMAKE_MATCH_1}")
