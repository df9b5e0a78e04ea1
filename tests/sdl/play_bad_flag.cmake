# Runs gin-rummy with a malformed flag (ARGS) and checks it exits 2 with one line on stderr.
execute_process(COMMAND "${GAME}" ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "gin-rummy ${ARGS} exited with ${rc}, not 2:\n${out}${err}")
endif()
string(STRIP "${err}" err)
string(FIND "${err}" "\n" newline)
if(err STREQUAL "" OR NOT newline EQUAL -1)
  message(FATAL_ERROR "wanted one line of error, got:\n${err}")
endif()
