# Copies to OUTPUT the file made for the kind of build the built-in image
# calls for: DEMO when image-facts found it to be the stand-in, REAL otherwise.
# Run as: cmake -DFACTS=<image-facts.cmake> -DDEMO=<file> -DREAL=<file> -DOUTPUT=<file> -P choose-by-image.cmake
include("${FACTS}")
if(UPDATER_FIRMWARE_IS_STAND_IN)
  set(chosen "${DEMO}")
else()
  set(chosen "${REAL}")
endif()
# Makefiles, unlike Ninja, make no folder for an output.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(COPY_FILE "${chosen}" "${OUTPUT}")
