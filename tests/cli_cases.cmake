# The binary's promises about its command line and its scripts: a mistake is one clear line and
# a non-zero exit, never a silent default. Each case: name, arguments, exit status, what stderr says.
set(RUNTIME ${CMAKE_SOURCE_DIR}/tests/assets/runtime)
set(CLI_HEADLESS "--headless --assets ${RUNTIME} --save-dir ${CMAKE_BINARY_DIR}/cli-save")
set(CLI_CASES
  "script_is_a_folder|${CLI_HEADLESS} --script ${RUNTIME}|2|is a folder, not a file of commands"
  "script_given_twice|${CLI_HEADLESS} --script a.txt --script b.txt|2|--script is given twice"
  "negative_seed|${CLI_HEADLESS} --script - --seed -1|2|--seed takes a whole number"
  "seed_past_64_bits|${CLI_HEADLESS} --script - --seed 99999999999999999999|2|--seed takes a whole number"
  "shot_onto_a_full_disk|${CLI_HEADLESS} --script ${RUNTIME}/shot_full.txt|1|cannot write the shot /dev/full"
  # One broken symbol and the five children that name it: the player reads one line, the first fault.
  "one_line_for_a_cascade|--headless --script - --assets ${CMAKE_SOURCE_DIR}/tests/assets/cascade|1|^[^\n]*Broken.json: top.frames: expected a number, found \"many\" \\(and 5 more faults after it\\)\n$")
foreach(case ${CLI_CASES})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 args)
  list(GET parts 2 rc)
  list(GET parts 3 err)
  add_test(NAME cli.${name}
    COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tarnwick> "-DARGS=${args}" -DWANT_RC=${rc} "-DWANT_ERR=${err}"
            -P ${CMAKE_SOURCE_DIR}/tests/run_cli.cmake)
endforeach()
# Through a pipe too, a failed expect stops the script with status 1.
add_test(NAME cli.piped_failed_expect_exits_1
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:tarnwick> "-DARGS=${CLI_HEADLESS} --script -"
          -DINPUT=${RUNTIME}/failing.txt -DWANT_RC=1 "-DWANT_ERR=" -P ${CMAKE_SOURCE_DIR}/tests/run_cli.cmake)
