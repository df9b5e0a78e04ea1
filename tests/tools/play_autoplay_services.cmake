# Runs `gin-rummy play --autoplay` for a second of game time and checks that the demo started the
# game's services as the start menu of a real game does: the analytics' login is in its data folder.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${GAME}" play --autoplay --seed 3 --mute --data-dir "${DATA}"
                        --screenshot "${DATA}/shot.png" --at 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gin-rummy play exited with ${rc}:\n${out}${err}")
endif()
if(NOT EXISTS "${DATA}/analytics.jsonl")
  message(FATAL_ERROR "the demo wrote no analytics: its services were not started\n${err}")
endif()
file(STRINGS "${DATA}/analytics.jsonl" events LIMIT_COUNT 1)
if(NOT events MATCHES "\"event\":\"login\"")
  message(FATAL_ERROR "the demo's analytics do not open with the login: ${events}")
endif()
