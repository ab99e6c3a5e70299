# Fails when a folder includes a header of a folder it may not use: the game rules use nothing,
# the computer players and the files use the game, the flow uses those three, and what the
# windows show (view) is worked out from the game and the computer's advice. Above the core, the
# widget kit uses nothing of the game, the windows draw the game and the view, the program
# (ui/app) wires them to all of the core, and each tool uses the core and its own folders.
#
# The build refuses most wrong includes already: each library's include root holds only its own
# headers (cmake/include_root.cmake). It cannot see a header that no file of its own library
# compiles, only the folders above it, nor a folder inside a library (the kit inside ruvello_ui):
# this reads every file.
# Run as: cmake -DSOURCE_DIR=<top of the sources> -P include_directions.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_game game)
set(allowed_computer game computer)
set(allowed_store game store)
set(allowed_flow game computer store flow)
set(allowed_view game computer view)
set(allowed_ui_kit ui/kit)
set(allowed_ui game ui ui/kit)
set(allowed_ui_windows game view ui ui/kit ui/windows)
set(allowed_ui_app game computer store flow view ui ui/kit ui/windows ui/app)
set(allowed_ui_screenshot game computer store flow view ui ui/kit ui/windows tests/support
    ui/screenshot)
set(allowed_tools_headless game tools/headless)
set(allowed_tools_common store tools/common)
set(allowed_tools_sim game computer store flow view tools/common tools/headless tools/sim)
set(allowed_tools_soak game computer store flow view tools/common tests/support tools/soak)
set(allowed_tools_pictures view)

set(broken "")
foreach(folder IN ITEMS game computer store flow view ui ui/kit ui/windows ui/app ui/screenshot
                        tools/headless tools/common tools/sim tools/soak tools/pictures)
  string(REPLACE "/" "_" key "${folder}")
  file(GLOB sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      # The folder of the header: all of its path but the file's name.
      string(REGEX REPLACE "^#include \"(([a-z_]+/)*[a-z_]+)/[^/\"]+\".*" "\\1" used "${line}")
      if(NOT used IN_LIST allowed_${key})
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        list(APPEND broken "${where}: ${folder}/ may not use ${used}/ (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n" message)
  message(FATAL_ERROR "Includes against the direction of the folders:\n${message}")
endif()
