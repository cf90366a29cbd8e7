# The configure-time reading of UPDATER_FIRMWARE_DEVICE_IDS: the device IDs
# the built-in image is for, as the generated header lists them, and the
# configure step stopped on a value that names none.
# Run as: cmake -DFUNCTIONS=<image/cmake/firmware-image.cmake> -P firmware-device-ids-test.cmake
cmake_minimum_required(VERSION 3.25)
include("${FUNCTIONS}")

if(DEFINED CASE_TEXT)
  # One case, in a process of its own: a stopped configure step stops it.
  firmware_device_ids("${CASE_TEXT}" ids)
  message("ids=[${ids}]")
  return()
endif()

set(failures 0)

# check_case(<name> <text> <expected: ids=[...] or a message fragment> [FAILS])
function(check_case name text expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -DFUNCTIONS=${FUNCTIONS} "-DCASE_TEXT=${text}" -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  set(failed FALSE)
  if(NOT result EQUAL 0)
    set(failed TRUE)
  endif()
  set(should_fail FALSE)
  if("FAILS" IN_LIST ARGN)
    set(should_fail TRUE)
  endif()
  string(FIND "${said}" "${expected}" at)
  if(failed STREQUAL should_fail AND at GREATER_EQUAL 0)
    message(STATUS "ok: ${name}")
  else()
    message(STATUS "FAILED: ${name}: expected \"${expected}\" (fails: ${should_fail}), got (${result}): ${said}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

check_case(NoneNamed "" "ids=[]")
check_case(One "00a31601" "ids=[0xA31601U]")
check_case(SeveralWithPrefixesAndSpaces "0x00A31601, a31602;0XB" "ids=[0xA31601U, 0xA31602U, 0xBU]")
check_case(EightDigitsAfterLeadingZeros "000FFFFFFFF" "ids=[0xFFFFFFFFU]")
check_case(Zero "0x0000" "\"0x0000\" is not a device ID" FAILS)
check_case(NotHex "00a3160g" "\"00a3160g\" is not a device ID" FAILS)
check_case(AnEmptyItem "00a31601,,00a31602" "\"\" is not a device ID" FAILS)
check_case(NineDigits "1a3160100" "\"1a3160100\" does not fit in 32 bits" FAILS)

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
