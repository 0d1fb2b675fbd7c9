# Runs the generator twice over the real listings: the two outputs must be the same bytes, and
# the output must name no folder of the machine it was made on.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run a b)
  execute_process(
    COMMAND ${RULEGEN} ${WORK}/${run}.gen.cc ${RULES}/languages.txt
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} failed with status ${status}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a.gen.cc ${WORK}/b.gen.cc
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs gave different output")
endif()
file(READ ${WORK}/a.gen.cc text)
string(FIND "${text}" "${RULES}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the output names the folder ${RULES}")
endif()
