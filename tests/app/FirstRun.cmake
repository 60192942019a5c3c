# A new player's first run on a fresh data folder, then a second start on the same folder.
# SIZE: the screen (WIDTHxHEIGHT); the screenshots of the guided steps stay in WORKDIR to be looked at.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
foreach(script ${FIRST} ${AGAIN})
  execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORKDIR}/data --seed 1 --size ${SIZE} --script ${script}
                  WORKING_DIRECTORY ${WORKDIR}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script}: exit code ${rc}\n${err}")
  endif()
  # The screenshot button was tapped while the guide let only the home button through.
  file(GLOB_RECURSE pictures "${WORKDIR}/data/Pictures/screenshot/*.png")
  if(pictures)
    message(FATAL_ERROR "${script}: a tap the guide should have swallowed saved ${pictures}")
  endif()
endforeach()
