file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
# EXTRA: more flags for the game, separated by spaces (e.g. "--start-contest 0:103").
# DATA: a folder copied into the data folder before the first run.
if(DATA)
  file(COPY ${DATA}/ DESTINATION ${WORKDIR})
endif()
separate_arguments(extra UNIX_COMMAND "${EXTRA}")
# SCRIPT: scripts separated by "|", each played by a new start of the game on the same data
# folder; only the last one's exit code is EXPECTED, the earlier ones must succeed.
string(REPLACE "|" ";" scripts "${SCRIPT}")
list(LENGTH scripts count)
set(run 0)
foreach(script ${scripts})
  math(EXPR run "${run} + 1")
  set(want 0)
  if(run EQUAL count)
    set(want ${EXPECTED})
  endif()
  execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORKDIR} --seed 1 ${extra} --script ${script}
                  WORKING_DIRECTORY ${WORKDIR}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${want}")
    message(FATAL_ERROR "${script}: exit code ${rc}, expected ${want}\n${err}")
  endif()
endforeach()
if(EXPECTED STREQUAL "1" AND NOT err MATCHES "script failed: .*:[0-9]+: ")
  message(FATAL_ERROR "a failing script must name its line:\n${err}")
endif()
if(EXPECT_ERROR AND NOT err MATCHES "${EXPECT_ERROR}")
  message(FATAL_ERROR "the failure must say: ${EXPECT_ERROR}\n${err}")
endif()
# EXPECT_FILES: a pattern under the data folder that the run must have written (e.g. a picture).
if(EXPECT_FILES)
  file(GLOB_RECURSE written "${WORKDIR}/${EXPECT_FILES}")
  if(NOT written)
    message(FATAL_ERROR "the run wrote nothing matching ${EXPECT_FILES} under ${WORKDIR}")
  endif()
endif()
