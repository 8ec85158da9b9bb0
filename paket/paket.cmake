# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# The licence and the history beside the program, as Debian keeps them: the machine-readable
# debian/copyright and debian/changelog, compressed reproducibly (no name, no time stamp in
# the gzip head). Included from the top CMakeLists.txt when the window is built. In the
# Debian build (EULERKREIS_DEBIAN, debian/rules) debhelper installs both itself.
if(NOT EULERKREIS_DEBIAN)
    set(_doc ${CMAKE_INSTALL_DATADIR}/doc/eulerkreis)
    set(_changelog ${CMAKE_CURRENT_BINARY_DIR}/paket/changelog)
    configure_file(${PROJECT_SOURCE_DIR}/debian/changelog ${_changelog} COPYONLY)
    add_custom_command(OUTPUT ${_changelog}.gz COMMAND ${GZIP} -9nf -k ${_changelog}
                       DEPENDS ${_changelog} COMMENT "Compressing the changelog")
    add_custom_target(eulerkreis_changelog ALL DEPENDS ${_changelog}.gz)
    install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${_changelog}.gz DESTINATION ${_doc})
    unset(_doc)
    unset(_changelog)
endif()
