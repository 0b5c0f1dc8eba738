# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds anything. Without dpkg-shlibdeps, CPack would quietly make a
# package whose Depends lacks every library the programs link: refuse instead.
if(CPACK_GENERATOR STREQUAL "DEB")
    # Looked up on PATH, as a shell would: what is not there counts as not installed.
    find_program(QUORVELIN_DPKG_SHLIBDEPS dpkg-shlibdeps NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT QUORVELIN_DPKG_SHLIBDEPS)
        message(FATAL_ERROR
            "dpkg-shlibdeps is missing, so the package's dependencies cannot be found; "
            "install it (apt-get install dpkg-dev) and run cpack again")
    endif()
    find_program(QUORVELIN_STRIP strip NO_DEFAULT_PATH PATHS ENV PATH)
    if(NOT QUORVELIN_STRIP)
        message(FATAL_ERROR "strip is missing; install it (apt-get install binutils) and run cpack again")
    endif()
endif()
