# Read by CPack for each package it makes.
#
# The version, as the Linux package's: a build that carries the stand-in
# image says so (~demo), known only once the build's image-facts has looked
# at the image, so that nobody mistakes it for one that updates receivers.
include("${CPACK_UPDATER_IMAGE_FACTS}")
if(UPDATER_FIRMWARE_IS_STAND_IN)
  set(CPACK_PACKAGE_VERSION "${CPACK_UPDATER_VERSION}~demo")
else()
  set(CPACK_PACKAGE_VERSION "${CPACK_UPDATER_VERSION}")
endif()
set(CPACK_PACKAGE_FILE_NAME "receiver-updater-${CPACK_PACKAGE_VERSION}-win64")

# With a certificate and a key the programs are signed before the package is
# made of them, and the installer and its uninstaller as NSIS writes them.
# %1 is NSIS' name for the file.
if(CPACK_UPDATER_SIGN_CERTIFICATE AND CPACK_UPDATER_SIGN_KEY)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sign-programs.cmake)
  set(sign_command
      "\"${CPACK_UPDATER_SIGN_TOOL}\" \"${CPACK_UPDATER_SIGN_CERTIFICATE}\" \"${CPACK_UPDATER_SIGN_KEY}\" \"%1\"")
  string(APPEND CPACK_NSIS_DEFINES "\n!finalize '${sign_command}' = 0\n!uninstfinalize '${sign_command}' = 0")
elseif(CPACK_UPDATER_SIGN_CERTIFICATE OR CPACK_UPDATER_SIGN_KEY)
  message(FATAL_ERROR "Signing needs both UPDATER_SIGN_CERTIFICATE and UPDATER_SIGN_KEY")
endif()
