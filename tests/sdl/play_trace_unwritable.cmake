# Plays a moment with the trace going where nothing can be written (/dev/full): the run must end
# with exit code 1 and say the trace was lost, as a script that reads the trace would be misled.
execute_process(COMMAND "${GAME}" play --autoplay --seed 3 --data-dir "${DATA}" --screenshot "${SHOT}"
                        --at 1 --trace /dev/full
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 1 OR NOT err MATCHES "the trace could not be written whole to \"/dev/full\"")
  message(FATAL_ERROR "gin-rummy play --trace /dev/full exited with ${rc}, not 1:\n${out}${err}")
endif()
