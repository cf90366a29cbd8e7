# Run by `cmake --install` (and so by CPack): copies beside the programs every
# DLL they import, directly or through another DLL, that is found in
# UPDATER_DEPLOY_SEARCH (Qt's and the compiler's); for a program with a
# window also Qt's platform and style plugins, with what those import. A DLL
# found nowhere there is taken for one of Windows' own; one whose name says
# it is Qt's or the compiler's stops the install, as the program would not
# start without it.
# The DLLs that can be carried, by their name in lower case: objdump names
# an import as the program was linked, in any case, and Windows matches
# names without regard to it.
foreach(folder ${UPDATER_DEPLOY_SEARCH})
  file(GLOB found ${folder}/*.dll)
  foreach(dll ${found})
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    if(NOT DEFINED carried_${name})
      set(carried_${name} ${dll})
    endif()
  endforeach()
endforeach()

set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(programs)
foreach(program ${UPDATER_DEPLOY_PROGRAMS})
  list(APPEND programs ${destination}/${program})
endforeach()

# Every carried DLL the files import, directly or through another.
function(updater_runtime_of out)
  set(resolved)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending file)
    execute_process(COMMAND ${UPDATER_DEPLOY_OBJDUMP} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
    foreach(import ${imports})
      string(REGEX REPLACE "^DLL Name: " "" name "${import}")
      string(STRIP "${name}" name)
      string(TOLOWER "${name}" name)
      if(DEFINED carried_${name})
        # list(FIND), not if(IN_LIST): an install script runs without policies.
        list(FIND resolved ${carried_${name}} known)
        if(known EQUAL -1)
          list(APPEND resolved ${carried_${name}})
          list(APPEND pending ${carried_${name}})
        endif()
      elseif(name MATCHES "^(qt6|lib)")
        message(FATAL_ERROR "${file} imports ${name}, which is in none of ${UPDATER_DEPLOY_SEARCH}")
      endif()
    endforeach()
  endwhile()
  set(${out} ${resolved} PARENT_SCOPE)
endfunction()

updater_runtime_of(runtime ${programs})
set(plugins)
if(runtime MATCHES "/Qt6Gui\\.dll(;|$)")
  foreach(kind platforms styles)
    file(GLOB found ${UPDATER_DEPLOY_QT_PLUGINS}/${kind}/*.dll)
    # The minimal platform draws nowhere: only the windows one is a window.
    list(FILTER found EXCLUDE REGEX "/qminimal\\.dll$|/qoffscreen\\.dll$")
    foreach(plugin ${found})
      file(INSTALL ${plugin} DESTINATION ${destination}/${kind})
      get_filename_component(name ${plugin} NAME)
      list(APPEND plugins ${destination}/${kind}/${name})
    endforeach()
  endforeach()
  updater_runtime_of(plugin_runtime ${plugins})
  list(APPEND runtime ${plugin_runtime})
  list(REMOVE_DUPLICATES runtime)
endif()
file(INSTALL ${runtime} DESTINATION ${destination} FOLLOW_SYMLINK_CHAIN)
# `cmake --install --strip` (and CPack) strips the programs; the DLLs copied
# here are stripped too, or the compiler's libstdc++ alone brings 20 MB of
# debugging sections.
if(CMAKE_INSTALL_DO_STRIP)
  foreach(dll ${runtime})
    get_filename_component(name ${dll} NAME)
    execute_process(COMMAND ${UPDATER_DEPLOY_STRIP} --strip-unneeded ${destination}/${name} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  foreach(plugin ${plugins})
    execute_process(COMMAND ${UPDATER_DEPLOY_STRIP} --strip-unneeded ${plugin} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
