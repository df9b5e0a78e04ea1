# Runs `gin-rummy play --autoplay --trace TRACE` for 45 s of game time and checks that the trace
# saw the game screen and at least one whole hand played to its score.
file(REMOVE "${TRACE}" "${SHOT}")
file(MAKE_DIRECTORY "${DATA}")
get_filename_component(shot_dir "${SHOT}" DIRECTORY)
file(MAKE_DIRECTORY "${shot_dir}")
execute_process(COMMAND "${GAME}" play --autoplay --seed 5 --trace "${TRACE}" --screenshot "${SHOT}"
                        --at 45 --data-dir "${DATA}" --mute
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gin-rummy play exited with ${rc}:\n${out}${err}")
endif()
file(READ "${TRACE}" trace)
foreach(needed "\"event\":\"screen\",\"name\":\"GameScene\"" "\"event\":\"hand\"")
  string(FIND "${trace}" "${needed}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the trace has no ${needed}:\n${trace}")
  endif()
endforeach()
