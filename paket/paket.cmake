# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# The Debian package: `cpack -G DEB` in a build of the program (scripts/paket.sh does it
# with Debian's build flags and checks the result with lintian). Included from the top
# CMakeLists.txt when the window is built.

# The documentation Debian wants beside every package: the copyright in its machine-readable
# form and the changelog, compressed reproducibly (no name, no time stamp in the gzip head).
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/eulerkreis)
execute_process(COMMAND date -u -R -d ${EULERKREIS_RELEASE_DATE}
                OUTPUT_VARIABLE EULERKREIS_RELEASE_DATE_RFC OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog
               @ONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.gz
                   COMMAND ${GZIP} -9nf -k ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(eulerkreis_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog.gz
        DESTINATION ${_doc})
unset(_doc)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME eulerkreis)
set(CPACK_PACKAGE_VENDOR "Eulerkreis contributors")
set(CPACK_PACKAGE_CONTACT "Eulerkreis contributors <eulerkreis@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check and find Euler circuits in small graphs")
set(CPACK_PACKAGE_DESCRIPTION
    "Eulerkreis is a small desktop tool for pupils, students and teachers.\n"
    "The nodes and the edges of a graph are typed into two lists, one per\n"
    "line. One button tells whether the graph has an Euler circuit, a closed\n"
    "walk using every edge exactly once, and the other finds one and prints\n"
    "it step by step. A widened window draws the graph with the degrees of\n"
    "its nodes and plays the circuit along its edges.\n"
    "\n"
    "The window's texts are German.")
# Lines joined; no semicolon in them, since CMake would read it as a list separator.
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from dpkg-shlibdeps; the window's font is asked for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Without it Qt falls back to X11 (XWayland) on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
