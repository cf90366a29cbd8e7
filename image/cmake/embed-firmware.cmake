# Turns the firmware text into a C++ source that defines builtInFirmwareLines(),
# or the function FUNCTION declared in HEADER when they are given (the tests'
# copy of the stand-in).
# Run as: cmake -DINPUT=<application.hex> -DOUTPUT=<file.cpp> [-DFUNCTION=name -DHEADER=path] -P embed-firmware.cmake
# Every line of the text ends with a line feed (one is added to a last line
# without), so the final empty line of the text is the last entry of the array.
if(NOT FUNCTION)
  set(FUNCTION builtInFirmwareLines)
  set(HEADER image/BuiltInFirmware.h)
endif()
file(READ "${INPUT}" text)
string(REPLACE "\r" "" text "${text}")
if(NOT text MATCHES "\n$")
  string(APPEND text "\n")  # a last line without its line feed is still a line
endif()
if(NOT text MATCHES "^[0-9A-Fa-f:\n]*\n$")
  message(FATAL_ERROR "${INPUT}: expected Intel HEX lines, each ending with a line feed")
endif()
string(REGEX REPLACE "\n$" "" text "${text}")
string(REPLACE "\n" "\",\n    \"" entries "${text}")

set(source "// Generated from ${INPUT} at build time; do not edit.
#include \"${HEADER}\"

namespace updater {
namespace {

constexpr std::string_view kLines[] = {
    \"${entries}\",
};

}  // namespace

std::span<const std::string_view> ${FUNCTION}() { return kLines; }

}  // namespace updater
")
# Rewrite only on change, so an unchanged text does not rebuild its users.
file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${source}" @ONLY)
