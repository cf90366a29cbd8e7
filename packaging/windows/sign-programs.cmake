# CPack runs this after it has installed the programs into its staging
# folder and before it makes a package of it: each program is signed there.
foreach(program ${CPACK_UPDATER_PROGRAMS})
  execute_process(
    COMMAND ${CPACK_UPDATER_SIGN_TOOL} ${CPACK_UPDATER_SIGN_CERTIFICATE} ${CPACK_UPDATER_SIGN_KEY}
            ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
