# receiver-updater-cli.exe under wine, without a receiver: the same bytes,
# exit statuses and JSON as on Linux, lines ended by a line feed alone.
# Run as: cmake -DCLI=<receiver-updater-cli.exe> -DEMULATOR=<program|arguments> -DVERSION=<version>
#               -DSTAND_IN=<application.hex> -DWORK=<dir> -P cli-test.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
file(MAKE_DIRECTORY ${WORK})
set(failures 0)

# check(<name> <status> <stdout regex> <stderr regex> ARGS...): the bytes are
# read from files, as execute_process's own capture would drop CRs.
function(check name status out_pattern errors_pattern)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGN} OUTPUT_FILE ${WORK}/${name}.out ERROR_FILE ${WORK}/${name}.err
                  RESULT_VARIABLE result TIMEOUT 60)
  file(READ ${WORK}/${name}.out out)
  file(READ ${WORK}/${name}.err errors)
  set(problem "")
  if(NOT result EQUAL status)
    string(APPEND problem " exit ${result}, expected ${status};")
  endif()
  if(NOT out MATCHES "${out_pattern}")
    string(APPEND problem " standard output does not match ${out_pattern};")
  endif()
  if(NOT errors MATCHES "${errors_pattern}")
    string(APPEND problem " standard error does not match ${errors_pattern};")
  endif()
  if(out MATCHES "\r" OR errors MATCHES "\r")
    string(APPEND problem " a line ends in CR LF;")
  endif()
  if(problem)
    message(STATUS "FAILED: ${name}:${problem}\n  out: ${out}\n  errors: ${errors}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

check(version 0 "^receiver-updater-cli ${VERSION}\n$" "^$" --version)
check(help 0 "^usage:\n  receiver-updater-cli list" "^$" --help)
check(usage 2 "^$" "Try 'receiver-updater-cli --help'" --bogus)
check(missingFirmware 2 "^$" "missing\\.hex: cannot be opened: [^\n]+; nothing was written" update --no-history
      --firmware ${WORK}/missing.hex)
# The stand-in is checked, then no receiver is found: status 3.
check(noReceiver 3 "^{\"event\":\"firmware\",\"file\":\"application\\.hex\"[^\n]*}\n{\"event\":\"error\",\"reason\":\"no-receiver\""
      "" update --no-history --json --firmware ${STAND_IN})
check(list 0 "" "" list)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
