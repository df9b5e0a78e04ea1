# Runs `gin-rummy play --screenshot SHOT --at 1` and checks that a 540 x 1170 PNG came out.
file(REMOVE "${SHOT}")
file(MAKE_DIRECTORY "${DATA}")
get_filename_component(shot_dir "${SHOT}" DIRECTORY)
file(MAKE_DIRECTORY "${shot_dir}")
execute_process(COMMAND "${GAME}" play --screenshot "${SHOT}" --at 1 --data-dir "${DATA}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gin-rummy play exited with ${rc}:\n${out}${err}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../support/png_size.cmake)
gin_png_size("${SHOT}" width height)
if(NOT width EQUAL 540 OR NOT height EQUAL 1170)
  message(FATAL_ERROR "screenshot is ${width} x ${height}, not 540 x 1170")
endif()
