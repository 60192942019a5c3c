# SIGTERM and SIGINT end a run at the end of the frame they arrive in: the exit code is 128 + the
# signal, and the preference file is whole (the next run reads what the first one stored). A run
# that ignored them would be killed 10 s later (137).
foreach(sig TERM INT)
  set(dir ${WORKDIR}/${sig})
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND timeout --preserve-status -k 10 -s ${sig} 6 ${PROGRAM} --headless --data-dir ${dir} --seconds 1000
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(sig STREQUAL "TERM")
    set(expected 143)
  else()
    set(expected 130)
  endif()
  if(NOT rc STREQUAL "${expected}")
    message(FATAL_ERROR "SIG${sig}: exit code ${rc}, expected ${expected}\n${err}")
  endif()
endforeach()

# A script stops between its steps and says so.
file(WRITE ${WORKDIR}/long.script "wait 1000\n")
execute_process(COMMAND timeout --preserve-status -k 10 -s TERM 6 ${PROGRAM} --headless --data-dir ${WORKDIR}/TERM
                        --script ${WORKDIR}/long.script
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "143" OR NOT err MATCHES "long.script:1: stopped by signal 15")
  message(FATAL_ERROR "a script stopped by SIGTERM: exit code ${rc}, expected 143 and the line named\n${err}")
endif()
# Three starts on this folder, each counted on the file by the one before it was stopped.
file(WRITE ${WORKDIR}/check.script "expect-pref EnterGameCount 4\n")
execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORKDIR}/TERM --script ${WORKDIR}/check.script
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "the preference file after the stops: exit code ${rc}\n${err}")
endif()
