# The language a Windows program of the build chooses, for each of a few
# system locales (wine makes Windows' settings from LANG).
# Run as: cmake -DPROBE=<language_probe> -DEMULATOR=<program|arguments> -P language-test.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
set(failures 0)
foreach(row "de_DE.UTF-8=de" "pt_BR.UTF-8=pt_BR" "zh_TW.UTF-8=zh_TW" "en_US.UTF-8=en" "fr_FR.UTF-8=fr")
  string(REPLACE "=" ";" row "${row}")
  list(GET row 0 locale)
  list(GET row 1 expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${locale} LC_ALL=${locale} ${EMULATOR} ${PROBE}
                  OUTPUT_VARIABLE chosen OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT chosen STREQUAL expected)
    message(STATUS "FAILED: ${locale}: expected ${expected}, got \"${chosen}\" (exit ${result})")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} locale(s) failed")
endif()
