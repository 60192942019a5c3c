# Every way the command line can be wrong, and broken content in a copy of the assets: each run
# ends with a non-zero exit code and one line on stderr that names the flag or the file.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR}/data ${WORKDIR}/folder)

# The exit code must be rc and stderr one line matching pattern (when `last` is true: its last
# line, for a game that started and logged on the way).
function(check_refusal what got err rc pattern last)
  string(STRIP "${err}" line)
  string(FIND "${line}" "\n" newline REVERSE)
  if(last AND NOT newline EQUAL -1)
    math(EXPR newline "${newline} + 1")
    string(SUBSTRING "${line}" ${newline} -1 line)
    set(newline -1)
  endif()
  if(NOT got STREQUAL "${rc}" OR NOT newline EQUAL -1 OR NOT line MATCHES "${pattern}")
    message(SEND_ERROR "${what}: exit code ${got} (expected ${rc}), stderr:\n${err}\nexpected one line matching: ${pattern}")
  endif()
endfunction()
function(run_refused rc pattern last)
  execute_process(COMMAND ${PROGRAM} --headless --data-dir ${WORKDIR}/data ${ARGN}
                  WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE got ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
  check_refusal("mirel ${ARGN}" "${got}" "${err}" ${rc} "${pattern}" ${last})
endfunction()
function(expect_refusal rc pattern)
  run_refused(${rc} "${pattern}" FALSE ${ARGN})
endfunction()
function(expect_ending rc pattern)
  run_refused(${rc} "${pattern}" TRUE ${ARGN})
endfunction()

expect_refusal(2 "^mirel: --size needs" --size 0x0)
expect_refusal(2 "^mirel: --size needs" --size -5x10)
expect_refusal(2 "^mirel: --size needs.*'540x960junk'" --size 540x960junk)
expect_refusal(2 "^mirel: --seconds needs" --seconds -1)
expect_refusal(2 "^mirel: --seconds needs.*'nan'" --seconds nan)
expect_refusal(2 "^mirel: --seconds needs.*'inf'" --seconds inf)
expect_refusal(2 "^mirel: --seconds needs.*'1e300'" --seconds 1e300)
expect_refusal(2 "^mirel: --frames needs" --frames 99999999999)
expect_refusal(2 "^mirel: --seed needs" --seed -1)
expect_refusal(2 "^mirel: --lang: 'xx'" --lang xx)
# execute_process drops empty arguments: a shell passes this one on.
execute_process(COMMAND sh -c "exec \"$0\" --headless --data-dir ''" ${PROGRAM}
                RESULT_VARIABLE got ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
check_refusal("mirel --data-dir ''" "${got}" "${err}" 2 "^mirel: --data-dir needs a value, not an empty one" FALSE)
file(WRITE ${WORKDIR}/a-file "")
expect_refusal(2 "^mirel: cannot (create|use) the data folder '.*a-file'" --data-dir ${WORKDIR}/a-file)
expect_refusal(2 "^mirel: --script: cannot read '.*folder': not a file" --script ${WORKDIR}/folder)
expect_refusal(2 "^mirel: --script: cannot read '.*nothing.script': no such file" --script ${WORKDIR}/nothing.script)
expect_refusal(2 "^mirel: --dump-tree: the folder of '.*missing/tree.json' does not exist"
               --seconds 0 --dump-tree ${WORKDIR}/missing/tree.json)
expect_refusal(2 "^mirel: --screenshot: the folder of '.*missing/shot.png' does not exist"
               --seconds 0 --screenshot ${WORKDIR}/missing/shot.png)
expect_refusal(2 "^mirel: unknown option '--bogus'" --bogus)
# The contest table is read at start-up: an unknown theme ends the run as soon as the game knows.
expect_ending(2 "^mirel: --start-contest: there is no theme 99 in Table/Country$" --seconds 10 --start-contest 99:99)
expect_ending(2 "^mirel: --start-contest: theme 201 belongs to country 1, not 0$" --seconds 10 --start-contest 0:201)

# Broken shipped content: line 3 of the country table in a copy of the assets.
file(COPY ${ASSETS}/ DESTINATION ${WORKDIR}/assets)
file(READ ${WORKDIR}/assets/Table/Country.txt text)
string(REPLACE "{\"ID\":102,\"SceneID\":\"bg_102\",\"cityID\":0," "{\"ID\":102,\"SceneID\":\"bg_102\",\"cityID\":,"
       broken "${text}")
if(broken STREQUAL text)
  message(FATAL_ERROR "line 3 of Table/Country.txt is not the row this test breaks")
endif()
file(WRITE ${WORKDIR}/assets/Table/Country.txt "${broken}")
# The table reader has logged the row on the way; the run's own last line names the file and line.
expect_ending(2 "^mirel: broken content: .*Table/Country.txt:3: " --assets ${WORKDIR}/assets --seconds 3)

# --help is not a mistake.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE got OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT got EQUAL 0 OR NOT out MATCHES "^usage: mirel" OR NOT err STREQUAL "")
  message(SEND_ERROR "mirel --help: exit code ${got}\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORKDIR})
