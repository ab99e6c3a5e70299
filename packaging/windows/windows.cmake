# The Windows install: one folder with the game, ruvello-sim, the parts of Qt the game loads, the
# default data files, the licence and a README; and the installer and zip that CPack makes of it
# (scripts/package-windows). Included by packaging/CMakeLists.txt.

install(TARGETS ruvello-sim RUNTIME DESTINATION .)
if(NOT TARGET ruvello)
  return()
endif()

install(TARGETS ruvello RUNTIME DESTINATION .)
# The game copies the defaults into a new data folder from here (see --data-folder).
target_compile_definitions(ruvello PRIVATE RUVELLO_DEFAULTS_FROM_PROGRAM="defaults")
# The translations beside the program, of which it loads the one of its language.
target_compile_definitions(ruvello PRIVATE RUVELLO_TRANSLATIONS_FROM_PROGRAM=".")
install(FILES ${RUVELLO_QM_FILES} DESTINATION .)
# And Qt's own, of its line edits' menus and its file dialog: the Qt built for Windows has none
# (its translations are a module of their own), and Debian's are the same files for every system.
# Debian has Swedish only in Qt's older, whole catalogue.
set(RUVELLO_QT_TRANSLATIONS_DIR /usr/share/qt6/translations
    CACHE PATH "Where Qt's translations are found for the Windows install (qt6-translations-l10n)")
set(ruvello_qt_qm_files)
foreach(name IN ITEMS qtbase_de qtbase_fr qt_sv qtbase_es)
  set(file ${RUVELLO_QT_TRANSLATIONS_DIR}/${name}.qm)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: install qt6-translations-l10n")
  endif()
  list(APPEND ruvello_qt_qm_files ${file})
endforeach()
install(FILES ${ruvello_qt_qm_files} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/store/defaults/cfg.dat
              ${PROJECT_SOURCE_DIR}/store/defaults/hi.dat DESTINATION defaults)

# The icon and the version Windows shows for the program.
set(ruvello_icon ${CMAKE_CURRENT_SOURCE_DIR}/icons/ruvello.ico)
configure_file(${CMAKE_CURRENT_LIST_DIR}/ruvello.rc.in ${CMAKE_CURRENT_BINARY_DIR}/ruvello.rc @ONLY)
target_sources(ruvello PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ruvello.rc)

# Text files with Windows line ends, for any editor a player opens them with.
function(ruvello_windows_text source target)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${target} "${text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
set(ruvello_licence ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
ruvello_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${ruvello_licence})
ruvello_windows_text(${CMAKE_CURRENT_LIST_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
# The licence of the Qt libraries shipped with the game.
ruvello_windows_text(${CMAKE_CURRENT_LIST_DIR}/Qt-LGPL-3.txt ${CMAKE_CURRENT_BINARY_DIR}/Qt-LGPL-3.txt)
install(FILES ${ruvello_licence} ${CMAKE_CURRENT_BINARY_DIR}/README.txt
              ${CMAKE_CURRENT_BINARY_DIR}/Qt-LGPL-3.txt DESTINATION .)

# The parts of Qt the game loads, and nothing else: the libraries it links and the Windows screen
# plugin. Its style ("Windows") and its PNG pictures are inside those libraries.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# The zip is for players who do not install: unpacked anywhere and started with a double click,
# the game keeps its files in its own folder, so the zip has them there too.
install(FILES ${PROJECT_SOURCE_DIR}/store/defaults/cfg.dat
              ${PROJECT_SOURCE_DIR}/store/defaults/hi.dat DESTINATION . COMPONENT portable
        EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ruvello)
set(CPACK_PACKAGE_VENDOR "The Ruvello II developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A dice game for one to four players")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ruvello II")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Ruvello II")
set(CPACK_NSIS_DISPLAY_NAME "Ruvello II")
set(CPACK_NSIS_PACKAGE_NAME "Ruvello II")
set(CPACK_NSIS_MUI_ICON ${ruvello_icon})
set(CPACK_NSIS_MUI_UNIICON ${ruvello_icon})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_RESOURCE_FILE_LICENSE ${ruvello_licence})
set(CPACK_PACKAGE_FILE_NAME ruvello-${PROJECT_VERSION}-windows-x64)
# packaging/windows/NSIS.template.in in place of CPack's own: per-user or per-machine installs.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
# The installer's and the zip's own file names and contents.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-generators.cmake)
set(CPACK_STRIP_FILES ON)
include(CPack)
