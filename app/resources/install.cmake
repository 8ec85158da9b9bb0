# Installs the program with its menu entry and icons (freedesktop hicolor theme).
# Included from app/CMakeLists.txt once the target exists; needs GNUInstallDirs.

install(TARGETS eulerkreis RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/eulerkreis.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(eulerkreis_icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/eulerkreis.svg
        DESTINATION ${eulerkreis_icon_dir}/scalable/apps)
foreach(size 32 64)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/eulerkreis-${size}.png
          DESTINATION ${eulerkreis_icon_dir}/${size}x${size}/apps
          RENAME eulerkreis.png)
endforeach()
