# Runs a copy of ./gin in a scratch folder whose `cmake` and game binary are stand-ins, and checks
# where the build's lines go: only the command's own output on standard output, the progress of a
# build that works on standard error, and nothing at all from a build that is up to date. (The
# real build is not run: this test is itself one of its products.)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin" "${WORK}/build/release/src/app")
file(COPY "${GIN}" DESTINATION "${WORK}")
file(WRITE "${WORK}/build/release/CMakeCache.txt" "")
file(WRITE "${WORK}/build/release/src/app/gin-rummy" "#!/bin/sh\necho '{\"games\":1}'\n")
# The stand-in build prints what CMake's makefiles print, as the file `lines` says.
file(WRITE "${WORK}/bin/cmake" "#!/bin/sh\ncat \"${WORK}/lines\"\n")
file(CHMOD "${WORK}/build/release/src/app/gin-rummy" "${WORK}/bin/cmake"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(up_to_date "Consolidate compiler generated dependencies of target gin_engine\n[ 25%] Built target gin_engine\n[100%] Built target gin-rummy\n")
set(working "[ 8%] Building CXX object src/app/CMakeFiles/gin-rummy.dir/cmd_sim.cc.o\n[100%] Linking CXX executable gin-rummy\n[100%] Built target gin-rummy\n")
foreach(case up_to_date working)
  file(WRITE "${WORK}/lines" "${${case}}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${WORK}/bin:$ENV{PATH}" GIN_PRESET=release
                          "${WORK}/gin" sim --json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${case}: ./gin exited with ${rc}:\n${out}${err}")
  endif()
  if(NOT out STREQUAL "{\"games\":1}\n")
    message(FATAL_ERROR "${case}: standard output holds more than the command's own output:\n${out}")
  endif()
  if(case STREQUAL up_to_date AND NOT err STREQUAL "")
    message(FATAL_ERROR "an up-to-date build printed:\n${err}")
  endif()
  if(case STREQUAL working AND NOT err MATCHES "Building CXX object.*Linking CXX executable")
    message(FATAL_ERROR "a build's progress is missing from standard error:\n${err}")
  endif()
endforeach()
