# Runs the generator with one broken listing among the real ones and checks that it fails with
# "file:line: fault" and writes no output file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/broken.txt "Strip 0; male: а, у, а, ом, е; female: none\n(root)\nStrip 3; male: none; female: none\n^Ов\n")
file(WRITE ${WORK}/out.gen.cc "stale\n")
execute_process(
  COMMAND ${RULEGEN} ${WORK}/out.gen.cc ${RULES}/ru_names.txt ${WORK}/broken.txt
          ${RULES}/uk_names.txt ${RULES}/uk_surnames.txt
  RESULT_VARIABLE status ERROR_VARIABLE message)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${status}")
endif()
if(NOT message MATCHES "broken\\.txt:4: strip 3 is longer than the suffix '\\^Ов' \\(2 bytes\\)")
  message(FATAL_ERROR "unexpected message: ${message}")
endif()
if(EXISTS ${WORK}/out.gen.cc)
  message(FATAL_ERROR "a failed run left its output file behind")
endif()
