# Installs the build into a fresh prefix and plays from the root folder, so nothing of the
# build or source tree is in reach: the installed programs must find their own assets.
# cmake -DBUILD=<build dir> -DPREFIX=<empty folder> -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

function(run_installed name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=FROSTING_ASSETS ${PREFIX}/bin/${ARGN}
                  WORKING_DIRECTORY / RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR err MATCHES "ASSETS:|RESOURCE:|UI: no font")
    message(FATAL_ERROR "${name} failed (${code}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run_installed(game frosting --headless --autoplay --levels 2 --data-dir ${PREFIX}/data)
string(REGEX MATCHALL "level [0-9]+ [^\n]+ won" played "${output}")
list(LENGTH played count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the installed game did not win two levels:\n${output}")
endif()
run_installed(tool frosting-tool levels check)
