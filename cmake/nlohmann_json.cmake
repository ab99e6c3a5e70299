# nlohmann/json, for the program's JSON files: header-only, from Debian's nlohmann-json3-dev. A
# cross build finds no package of its target for it, and may not be pointed at /usr/include,
# which holds the build machine's C library too: it gets a folder of its own that holds only
# the library's headers.
if(CMAKE_CROSSCOMPILING)
  set(RUVELLO_NLOHMANN_JSON_HEADERS /usr/include/nlohmann
      CACHE PATH "nlohmann/json's headers for a cross build (nlohmann-json3-dev)")
  if(NOT EXISTS ${RUVELLO_NLOHMANN_JSON_HEADERS}/json.hpp)
    message(FATAL_ERROR "no ${RUVELLO_NLOHMANN_JSON_HEADERS}/json.hpp: install "
                        "nlohmann-json3-dev or set RUVELLO_NLOHMANN_JSON_HEADERS")
  endif()
  set(nlohmann_json_include ${CMAKE_BINARY_DIR}/nlohmann_json_include)
  file(MAKE_DIRECTORY ${nlohmann_json_include})
  file(CREATE_LINK ${RUVELLO_NLOHMANN_JSON_HEADERS} ${nlohmann_json_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE
                             ${nlohmann_json_include})
else()
  find_package(nlohmann_json 3.11 REQUIRED)
endif()
