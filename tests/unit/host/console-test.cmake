# Into a file, ConsoleStreams' output is the program's UTF-8 bytes as
# written, each line ended by a line feed alone (a Windows program's C
# library would otherwise end them in CR LF), and no terminal is reported.
# The bytes are read from files: execute_process's own capture would drop
# the CRs. On a terminal (a pseudo-terminal of script(1), in a UTF-8 locale;
# under wine its console) the same characters show, and a width is reported.
# Run as: cmake -DPROBE=<console_probe> -DWORK=<dir> [-DEMULATOR=<program|arguments>] -P console-test.cmake
cmake_minimum_required(VERSION 3.25)
set(command ${PROBE})
if(EMULATOR)
  string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
  set(command ${EMULATOR} ${PROBE})
endif()
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${command} OUTPUT_FILE ${WORK}/out ERROR_FILE ${WORK}/errors RESULT_VARIABLE result)
file(READ ${WORK}/out out HEX)
file(READ ${WORK}/errors errors HEX)
string(HEX "Grüße ✓\ncolumns 0\n" expected_out)
string(HEX "更新\n" expected_errors)
if(NOT result EQUAL 0 OR NOT out STREQUAL expected_out OR NOT errors STREQUAL expected_errors)
  message(FATAL_ERROR "exit ${result}; standard output (hex) ${out}, expected ${expected_out}; "
                      "standard error (hex) ${errors}, expected ${expected_errors}")
endif()

find_program(SCRIPT script)
if(NOT SCRIPT)
  message(STATUS "script(1) is missing: the terminal is not tried")
  return()
endif()
set(quoted "")
foreach(word IN LISTS command)
  string(APPEND quoted " '${word}'")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${SCRIPT} -qec "${quoted}" /dev/null
                OUTPUT_FILE ${WORK}/terminal RESULT_VARIABLE result TIMEOUT 60)
file(READ ${WORK}/terminal shown)
foreach(expected "Grüße ✓" "更新")
  string(FIND "${shown}" "${expected}" at)
  if(NOT result EQUAL 0 OR at LESS 0)
    string(HEX "${shown}" shown_hex)
    message(FATAL_ERROR "on a terminal (exit ${result}), \"${expected}\" is not shown: (hex) ${shown_hex}")
  endif()
endforeach()
if(NOT shown MATCHES "columns [1-9][0-9]*")
  message(FATAL_ERROR "on a terminal, no width is reported: ${shown}")
endif()
