# Cross-builds the core, ruvello-sim and the core tests for 64-bit Windows with mingw-w64 on
# Debian, and runs the tests under wine. The front end and the benchmarks are left out: they
# need Qt and Google Benchmark built for Windows.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#
# The posix thread model is required: the win32 one has no std::mutex, which GoogleTest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained .exe files: no libstdc++, libgcc or winpthread DLLs to find at run time.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest runs the .exe files under wine. The tests are listed when ctest runs, not after each
# link, so that building needs no wine.
# Debian's wine has no preloader to keep free the fixed addresses every Windows process maps, so
# with address-space randomisation about one start in 5,000 fails at once, printing
# nothing. setarch -R starts it without randomisation where the machine allows that.
find_program(RUVELLO_WINE NAMES wine wine64)
find_program(RUVELLO_SETARCH setarch)
if(RUVELLO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RUVELLO_WINE})
  if(RUVELLO_SETARCH)
    execute_process(COMMAND ${RUVELLO_SETARCH} -R true RESULT_VARIABLE fixed_addresses_refused
                    OUTPUT_QUIET ERROR_QUIET)
    if(NOT fixed_addresses_refused)
      set(CMAKE_CROSSCOMPILING_EMULATOR ${RUVELLO_SETARCH} -R ${RUVELLO_WINE})
    endif()
  endif()
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# GoogleTest is built from its Debian sources for the target; the installed libraries are for
# the build machine.
set(RUVELLO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")
set(RUVELLO_BUILD_UI OFF CACHE BOOL "Build the Qt 6 front end")
set(RUVELLO_BUILD_BENCH OFF CACHE BOOL "Build the benchmarks")
