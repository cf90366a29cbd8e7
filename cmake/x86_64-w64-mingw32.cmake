# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix-thread
# variant, whose libstdc++ has std::thread and std::jthread). Used by the
# windows preset (through cmake/windows.cmake, which adds the dependencies)
# and by tools/windows/build-deps.sh for the dependencies themselves.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(UPDATER_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${UPDATER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${UPDATER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${UPDATER_MINGW_TRIPLET}-windres)

# Libraries, headers and packages come from the mingw sysroot (and the
# prefixes appended to this list); programs run at build time are the build
# machine's own.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${UPDATER_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
