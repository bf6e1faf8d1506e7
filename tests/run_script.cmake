# Plays one driver script through the game binary in a fresh save folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(assets ${SOURCE}/src)
if(first MATCHES "^# assets: (.+)$")
  set(assets ${SOURCE}/${CMAKE_MATCH_1})
endif()
execute_process(
  COMMAND ${GAME} --headless --script ${SCRIPT} --seed 1 --save-dir ${WORK}/save --assets ${assets}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} exited with ${rc}")
endif()
