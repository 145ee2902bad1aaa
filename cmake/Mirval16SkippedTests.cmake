# mirval16_add_skipped_tests(<reason> <test>... [LABELS <label>...]): where
# a tool or package that some tests need is missing, each of those tests
# only prints "SKIPPED: <reason>", which ctest reports as skipped, so that
# a run says what it left out and why.
function(mirval16_add_skipped_tests reason)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS")
  foreach(test IN LISTS arg_UNPARSED_ARGUMENTS)
    add_test(NAME ${test} COMMAND "${CMAKE_COMMAND}" -E echo "SKIPPED: ${reason}")
    set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
    if(arg_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${arg_LABELS}")
    endif()
  endforeach()
endfunction()
