# Fails when a folder of the core includes a header of a folder it may not use: the game rules
# use nothing, the computer players and the files use the game, the flow uses those three, and
# what the windows show (view) is worked out from the game and the flow.
# Run as: cmake -DSOURCE_DIR=<top of the sources> -P include_directions.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed_game game)
set(allowed_computer game computer)
set(allowed_store game store)
set(allowed_flow game computer store flow)
set(allowed_view game flow view)

set(broken "")
foreach(folder IN ITEMS game computer store flow view)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(NOT used IN_LIST allowed_${folder})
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
