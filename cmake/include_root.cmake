# ruvello_include_root(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>...)
#
# Gives the target an include root of its own that holds the headers of the given folders only,
# under their usual names ("game/dice.h"). A file then sees the headers of its own library and
# of the libraries that library links, and no others: an include against the direction of the
# folders fails to build. The root holds forwarding headers, which any host's file system can
# make, where links need rights that Windows does not give everyone.
function(ruvello_include_root target scope)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  set(forwarded "")
  foreach(folder IN LISTS ARGN)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
      list(APPEND forwarded ${header})
      # Written only when its text changes, so that a new configuration rebuilds nothing.
      file(CONFIGURE OUTPUT ${root}/${header}
           CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n" @ONLY)
    endforeach()
  endforeach()
  # A header removed or moved since the last configuration must not stay reachable.
  file(GLOB_RECURSE present RELATIVE ${root} ${root}/*.h)
  foreach(header IN LISTS present)
    if(NOT header IN_LIST forwarded)
      file(REMOVE ${root}/${header})
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
