# The build's facts of its image, as image-facts finds them: the checksum
# computed from the image, declared by UPDATER_FIRMWARE_CHECKSUM or by the
# file's name, and the build stopped, saying which is which, where they
# differ; a bad image stopped with its line and reason; the stand-in known
# under another name, and another image not taken for it; with keys, a real
# image stopped unless its signature beside it is good, the stand-in not asked
# for one.
# Run as: cmake -DIMAGE_FACTS=<image-facts> -DSTAND_IN=<application.hex> -DWORK=<dir> -DSIGNIFY=<signify>
#               -DKEYS=<keys kept for tests> -P image-facts-test.cmake
# (and -DEMULATOR=<program|arguments> to run a cross build's image-facts under it)
cmake_minimum_required(VERSION 3.25)

if(EMULATOR)
  string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
  set(IMAGE_FACTS ${EMULATOR} ${IMAGE_FACTS})
endif()

set(failures 0)

include("${CMAKE_CURRENT_LIST_DIR}/hex-records.cmake")

# check_case(<name> <file> <declared> <expected: "checksum 0xXXXX", a message fragment or a fact> [FAILS])
function(check_case name file declared expected)
  execute_process(COMMAND ${IMAGE_FACTS} --stand-in ${STAND_IN} --firmware ${file} --checksum "${declared}"
                          --header ${WORK}/facts.h --blocks ${WORK}/blocks.cpp --cmake ${WORK}/facts.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    file(READ ${WORK}/facts.cmake facts)
    string(APPEND out "${facts}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
  set(should_fail FALSE)
  if("FAILS" IN_LIST ARGN)
    set(should_fail TRUE)
  endif()
  set(ok TRUE)
  if(should_fail AND result EQUAL 0)
    set(ok FALSE)
  elseif(NOT should_fail AND NOT result EQUAL 0)
    set(ok FALSE)
  endif()
  string(FIND "${said}" "${expected}" at)
  if(at LESS 0)
    set(ok FALSE)
  endif()
  if(ok)
    message(STATUS "ok: ${name}")
  else()
    message(STATUS "FAILED: ${name}: expected \"${expected}\" (${should_fail}), got (${result}): ${said}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Three bytes at 0x100 (sum 0x0306), with a gap before a fourth at 0x110.
hex_record(address 04 0 "0000")
hex_record(first 00 256 "01FF06")
hex_record(second 00 272 "08")
hex_record(start 05 0 "00000100")
hex_record(eof 01 0 "")
set(image_text "${address}\n${first}\n${second}\n${start}\n${eof}\n")
file(WRITE "${WORK}/receiver.hex" "${image_text}")
file(WRITE "${WORK}/receiver_010E.hex" "${image_text}")
file(WRITE "${WORK}/receiver_010f.HEX" "${image_text}")
# The same bytes, records in reverse order (the byte-by-byte path), one of
# them written twice with other data first: the later record wins.
hex_record(overwritten 00 256 "FFFFFF")
file(WRITE "${WORK}/reversed.hex" "${second}\n${overwritten}\n${first}\n${eof}\n")

check_case(Computed "${WORK}/receiver.hex" "" "checksum 0x010e")
check_case(ComputedOverlapping "${WORK}/reversed.hex" "" "checksum 0x010e")
check_case(DeclaredByOptionAgrees "${WORK}/receiver.hex" "010e" "checksum 0x010e")
check_case(DeclaredByOptionWithPrefix "${WORK}/receiver.hex" "0x010E" "checksum 0x010e")
check_case(DeclaredByOptionDiffers "${WORK}/receiver.hex" "A34A"
           "UPDATER_FIRMWARE_CHECKSUM declares 0xa34a, but the image's computed checksum is 0x010e" FAILS)
check_case(DeclaredByOptionNotHex "${WORK}/receiver.hex" "A34" "expected four hex digits" FAILS)
check_case(DeclaredByNameAgrees "${WORK}/receiver_010E.hex" "" "checksum 0x010e")
check_case(DeclaredByNameDiffers "${WORK}/receiver_010f.HEX" ""
           "the file's name declares checksum 0x010f, but the image's computed checksum is 0x010e" FAILS)
check_case(DeclaredByNameAndOptionAgree "${WORK}/receiver_010E.hex" "010E" "checksum 0x010e")

# A bad image stops the configure step with its line and reason.
hex_record(bad_type 00 0 "01")
string(REPLACE ":0100000001FE" ":01000000010E" damaged "${bad_type}")
file(WRITE "${WORK}/damaged.hex" "${address}\n${damaged}\n${eof}\n")
check_case(RecordChecksum "${WORK}/damaged.hex" "" "damaged.hex:2: record checksum 0x0e, expected 0xfe" FAILS)
file(WRITE "${WORK}/empty.hex" "${address}\n${eof}\n")
check_case(Empty "${WORK}/empty.hex" "" "empty.hex: no data: the image is empty" FAILS)
hex_record(unknown 06 0 "")
file(WRITE "${WORK}/unknown.hex" "${first}\n${unknown}\n${eof}\n")
check_case(UnknownType "${WORK}/unknown.hex" "" "unknown.hex:2: record type 0x06; only types 00 to 05 are known" FAILS)
hex_record(high_address 04 0 "0001")
hex_record(past_flash 00 4095 "0102")
file(WRITE "${WORK}/past.hex" "${high_address}\n${past_flash}\n${eof}\n")
check_case(PastTheFlash "${WORK}/past.hex" "" "past.hex:2: data ends at address 0x00011001, beyond the 69632 bytes of flash" FAILS)
check_case(Missing "${WORK}/missing.hex" "" "missing.hex: No such file" FAILS)

# The stand-in under another name, padded to a page, is still the stand-in;
# an image of other bytes is not.
file(READ "${STAND_IN}" stand_in_text)
string(REGEX REPLACE ":00000001FF\n+$" "" stand_in_records "${stand_in_text}")
hex_record(padding 00 18720 "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")
file(WRITE "${WORK}/renamed.hex" "${stand_in_records}${padding}\n${eof}\n")
check_case(TheStandInRenamedAndPadded "${WORK}/renamed.hex" "" "set(UPDATER_FIRMWARE_IS_STAND_IN TRUE)")
check_case(TheStandInRenamedIsNamedInAWarning "${WORK}/renamed.hex" "" "holds the demonstration stand-in")
check_case(AnotherImage "${WORK}/receiver.hex" "" "set(UPDATER_FIRMWARE_IS_STAND_IN FALSE)")

# The device IDs the image is for, into the header; a list that names none stops the build.
foreach(named "00A31601,0xa31602" "00A31601,0")
  execute_process(COMMAND ${IMAGE_FACTS} --stand-in ${STAND_IN} --firmware ${WORK}/receiver.hex --device-ids ${named}
                          --header ${WORK}/ids.h --blocks ${WORK}/blocks.cpp --cmake ${WORK}/facts.cmake
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  set(header "")
  if(result EQUAL 0)
    file(READ ${WORK}/ids.h header)
  endif()
  string(FIND "${header}" "std::array<std::uint32_t, 2> kBuiltInFirmwareDeviceIds = {0x00a31601U, 0x00a31602U};" listed)
  string(FIND "${err}" "UPDATER_FIRMWARE_DEVICE_IDS is \"00A31601,0\"; expected device IDs in hex" refused)
  if(named MATCHES ",0$" AND NOT result EQUAL 0 AND refused GREATER_EQUAL 0)
    message(STATUS "ok: DeviceIdsRefused")
  elseif(NOT named MATCHES ",0$" AND result EQUAL 0 AND listed GREATER_EQUAL 0)
    message(STATUS "ok: DeviceIdsListed")
  else()
    message(STATUS "FAILED: device IDs \"${named}\" (${result}): ${err}${header}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# With keys: the built-in image's signature, made here with the keys kept for tests.
file(COPY_FILE "${WORK}/receiver.hex" "${WORK}/signed.hex")
execute_process(COMMAND ${SIGNIFY} -S -s ${KEYS}/second.sec -m ${WORK}/signed.hex RESULT_VARIABLE signed)
file(COPY_FILE "${WORK}/receiver.hex" "${WORK}/stranger.hex")
execute_process(COMMAND ${SIGNIFY} -S -s ${KEYS}/stranger.sec -m ${WORK}/stranger.hex RESULT_VARIABLE signed_too)
# The same bytes in other records: another text, which the signature does not cover.
file(COPY_FILE "${WORK}/signed.hex.sig" "${WORK}/reversed.hex.sig")
if(NOT signed EQUAL 0 OR NOT signed_too EQUAL 0)
  message(FATAL_ERROR "signify could not sign the fixtures")
endif()
foreach(case "signed.hex|0|std::array<FirmwareKey, 2> kFirmwareKeys"
             "receiver.hex|1|the image has no signature beside it (${WORK}/receiver.hex.sig)"
             "stranger.hex|1|stranger.hex.sig: made with key number"
             "reversed.hex|1|reversed.hex.sig: does not match"
             "renamed.hex|0|std::array<FirmwareKey, 2> kFirmwareKeys")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 image)
  list(GET case 1 expected_result)
  list(GET case 2 expected)
  execute_process(COMMAND ${IMAGE_FACTS} --stand-in ${STAND_IN} --firmware ${WORK}/${image}
                          --key ${KEYS}/first.pub --key ${KEYS}/second.pub
                          --header ${WORK}/keys.h --blocks ${WORK}/blocks.cpp --cmake ${WORK}/facts.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(header "")
  if(result EQUAL 0)
    file(READ ${WORK}/keys.h header)
  endif()
  string(FIND "${out}${err}${header}" "${expected}" at)
  if(at GREATER_EQUAL 0 AND ((result EQUAL 0) EQUAL (expected_result EQUAL 0)))
    message(STATUS "ok: keys and ${image}")
  else()
    message(STATUS "FAILED: keys and ${image}: expected \"${expected}\" (${expected_result}), got (${result}): ${out}${err}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
