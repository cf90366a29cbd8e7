# Read by CPack for each package it makes: with a certificate and a key the
# programs are signed before the package is made of them, and the installer
# and its uninstaller as NSIS writes them. %1 is NSIS' name for the file.
if(CPACK_UPDATER_SIGN_CERTIFICATE AND CPACK_UPDATER_SIGN_KEY)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sign-programs.cmake)
  set(sign_command
      "\"${CPACK_UPDATER_SIGN_TOOL}\" \"${CPACK_UPDATER_SIGN_CERTIFICATE}\" \"${CPACK_UPDATER_SIGN_KEY}\" \"%1\"")
  string(APPEND CPACK_NSIS_DEFINES "\n!finalize '${sign_command}' = 0\n!uninstfinalize '${sign_command}' = 0")
elseif(CPACK_UPDATER_SIGN_CERTIFICATE OR CPACK_UPDATER_SIGN_KEY)
  message(FATAL_ERROR "Signing needs both UPDATER_SIGN_CERTIFICATE and UPDATER_SIGN_KEY")
endif()
