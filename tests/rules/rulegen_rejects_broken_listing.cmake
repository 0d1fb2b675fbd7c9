# Runs the generator over a copy of the real listings with one of them broken and checks that it
# fails with "file:line: fault" and writes no output file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB listings ${RULES}/*.txt)
file(COPY ${listings} DESTINATION ${WORK})
file(WRITE ${WORK}/ru_surnames.txt "Strip 0; male: а, у, а, ом, е; female: none\n(root)\nStrip 3; male: none; female: none\n^Ов\n")
file(WRITE ${WORK}/out.gen.cc "stale\n")
execute_process(
  COMMAND ${RULEGEN} ${WORK}/out.gen.cc ${WORK}/languages.txt
  RESULT_VARIABLE status ERROR_VARIABLE message)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "expected exit status 1, got ${status}")
endif()
if(NOT message MATCHES "ru_surnames\\.txt:4: strip 3 is longer than the suffix '\\^Ов' \\(2 bytes\\)")
  message(FATAL_ERROR "unexpected message: ${message}")
endif()
if(EXISTS ${WORK}/out.gen.cc)
  message(FATAL_ERROR "a failed run left its output file behind")
endif()
