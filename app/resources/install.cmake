# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Eulerkreis contributors
# Installs the program with what the desktop looks for: menu entry, file type
# (shared-mime-info), icons (freedesktop hicolor theme), AppStream metainfo and man pages,
# all named by the application id.
# Included from app/CMakeLists.txt once the target exists; needs GNUInstallDirs.

set(_id ${EULERKREIS_APP_ID})
set(_out ${CMAKE_CURRENT_BINARY_DIR}/resources)

install(TARGETS eulerkreis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/eulerkreis.desktop.in ${_out}/${_id}.desktop @ONLY)
install(FILES ${_out}/${_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${CMAKE_CURRENT_LIST_DIR}/eulerkreis.metainfo.xml.in ${_out}/${_id}.metainfo.xml
               @ONLY)
install(FILES ${_out}/${_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The file type of a graph, so that the desktop names .euler files and opens them here.
configure_file(${CMAKE_CURRENT_LIST_DIR}/eulerkreis.mime.xml.in ${_out}/${_id}.xml @ONLY)
install(FILES ${_out}/${_id}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

set(_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/eulerkreis.svg DESTINATION ${_icons}/scalable/apps
        RENAME ${_id}.svg)
foreach(_size 32 48 64)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/eulerkreis-${_size}.png
            DESTINATION ${_icons}/${_size}x${_size}/apps RENAME ${_id}.png)
endforeach()

# Man pages go out compressed, as Debian wants them; English, and German under de/.
find_program(GZIP gzip REQUIRED)
set(_man ${CMAKE_CURRENT_LIST_DIR}/../man)
foreach(_sprache IN ITEMS en de)
    if(_sprache STREQUAL en)
        set(_quelle ${_man}/eulerkreis.1.in)
        set(_ziel ${CMAKE_INSTALL_MANDIR}/man1)
    else()
        set(_quelle ${_man}/eulerkreis.${_sprache}.1.in)
        set(_ziel ${CMAKE_INSTALL_MANDIR}/${_sprache}/man1)
    endif()
    configure_file(${_quelle} ${_out}/man/${_sprache}/eulerkreis.1 @ONLY)
    add_custom_command(OUTPUT ${_out}/man/${_sprache}/eulerkreis.1.gz
                       COMMAND ${GZIP} -9nf -k ${_out}/man/${_sprache}/eulerkreis.1
                       DEPENDS ${_out}/man/${_sprache}/eulerkreis.1
                       COMMENT "Compressing the ${_sprache} man page")
    list(APPEND _man_gz ${_out}/man/${_sprache}/eulerkreis.1.gz)
    install(FILES ${_out}/man/${_sprache}/eulerkreis.1.gz DESTINATION ${_ziel})
endforeach()
add_custom_target(eulerkreis_man ALL DEPENDS ${_man_gz})

# The README with what it links: its pictures and the file format, beside it as in the source.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/eulerkreis)
file(GLOB _readme_bilder ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${_readme_bilder} ${PROJECT_SOURCE_DIR}/docs/dateiformat.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/eulerkreis/docs)
unset(_readme_bilder)
if(NOT EULERKREIS_DEBIAN)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/eulerkreis)
endif()

unset(_id)
unset(_out)
unset(_icons)
unset(_man)
unset(_man_gz)
