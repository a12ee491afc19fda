# Plays an input script through one menu scene with the real executable,
# headless for 300 frames, in a scratch data folder, home and data home, and
# checks the log for every expected line (EXPECTED, separated by "|") and for
# no exception, unbuilt content, missing operation or bad script line.
#   cmake -DEXECUTABLE=... -DSCENE=... -DSCRIPT=... -DEXPECTED=... -P RunMenuScript.cmake

set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
  set(tmp "/tmp")
endif()
string(RANDOM LENGTH 12 suffix)
set(root "${tmp}/wrenfall-menu-${suffix}")
file(MAKE_DIRECTORY "${root}/home" "${root}/xdg" "${root}/data" "${root}/cwd")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${root}/home" "XDG_DATA_HOME=${root}/xdg"
          "${EXECUTABLE}" --headless --scene "${SCENE}" --script "${SCRIPT}" --frames 300 --data-dir "${root}/data"
  WORKING_DIRECTORY "${root}/cwd"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
file(GLOB left_in_cwd "${root}/cwd/*")
file(REMOVE_RECURSE "${root}")
set(log "${out}${err}")

if(NOT status EQUAL 0)
  message(FATAL_ERROR "wrenfall ended with ${status}:\n${log}")
endif()
if(left_in_cwd)
  message(FATAL_ERROR "the run wrote into its working folder: ${left_in_cwd}")
endif()
string(REPLACE "|" ";" expected "${EXPECTED}")
list(APPEND expected "wrenfall: ran headless for 300 frames")
foreach(line IN LISTS expected)
  string(FIND "${log}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${line}\" in:\n${log}")
  endif()
endforeach()
foreach(fault "Exception in" "could not be built" "no such operation" "Input script line")
  string(FIND "${log}" "${fault}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "\"${fault}\" in:\n${log}")
  endif()
endforeach()
