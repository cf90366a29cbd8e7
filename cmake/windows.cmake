# The windows preset's toolchain: the mingw cross compilers
# (x86_64-w64-mingw32.cmake) and the libraries tools/windows/build-deps.sh
# builds from Debian's sources into its cache. The first configure builds
# them (about 15 minutes on 2 cores); later ones find them in seconds.
# -DUPDATER_WINDOWS_DEPS=PREFIX names a prefix built elsewhere instead.
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.cmake)

# CMake reads a toolchain file again for each check it compiles; those need
# the compilers alone.
get_property(updater_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
get_filename_component(updater_build_deps ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/build-deps.sh ABSOLUTE)
if(NOT updater_in_try_compile)
  if(UPDATER_WINDOWS_DEPS)
    set(updater_deps_prefix ${UPDATER_WINDOWS_DEPS})
  else()
    # Each configure asks again: a new version of a source package or of the
    # compilers gives another prefix.
    execute_process(
      COMMAND ${updater_build_deps}
      OUTPUT_VARIABLE updater_deps_prefix
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE updater_deps_result)
    if(NOT updater_deps_result EQUAL 0)
      message(FATAL_ERROR "tools/windows/build-deps.sh failed (${updater_deps_result}): the Windows build's libraries are missing")
    endif()
  endif()
  list(APPEND CMAKE_FIND_ROOT_PATH ${updater_deps_prefix})
  list(APPEND CMAKE_PREFIX_PATH ${updater_deps_prefix})
  # Qt's tools (moc, rcc, uic) are the build machine's: Debian's Qt, of the
  # same version.
  set(QT_HOST_PATH /usr CACHE PATH "")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
  # pkg-config finds the prefix's libraries, never the build machine's.
  set(ENV{PKG_CONFIG_LIBDIR} ${updater_deps_prefix}/lib/pkgconfig:${updater_deps_prefix}/share/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# ctest and the build's own tools run the Windows programs under wine, in a
# prefix kept in the cache (tools/windows/wine.sh), never the user's ~/.wine.
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(updater_cache $ENV{XDG_CACHE_HOME})
else()
  set(updater_cache $ENV{HOME}/.cache)
endif()
get_filename_component(updater_wine ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine.sh ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${updater_wine} ${updater_cache}/receiver-updater/wine
                                  ${updater_deps_prefix})
# The programs that draw on an X display (the window's tests) have a prefix
# of their own, so a wine server of their own: while one of its programs
# showed windows on a display, wine kept a test without a display that made a
# message-only window waiting until that program had ended (21 s instead of
# 0.3 s).
set(UPDATER_WINE_ON_A_DISPLAY ${updater_wine} ${updater_cache}/receiver-updater/wine-on-a-display
                              ${updater_deps_prefix})
# The prefix is made at configure (about 10 s, once), not by the first
# program the build runs, whose wait for it would count against the bound
# of the tests' listing.
if(NOT updater_in_try_compile)
  foreach(updater_wine_command CMAKE_CROSSCOMPILING_EMULATOR UPDATER_WINE_ON_A_DISPLAY)
    execute_process(COMMAND ${${updater_wine_command}} --prepare RESULT_VARIABLE updater_wine_result)
    if(NOT updater_wine_result EQUAL 0)
      message(FATAL_ERROR "tools/windows/wine.sh could not make wine's prefix (${updater_wine_result})")
    endif()
  endforeach()
endif()
