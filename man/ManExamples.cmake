# mirval16_write_man_examples(<output.c> <page>...): a C program that checks
# the EXAMPLES of the manual pages against the library.  In each .EX .. .EE
# block, a line `CALL  /* ANSWER ...` is checked (ANSWER: an integer,
# MIRVAL16_TRUE or MIRVAL16_FALSE), and a line that ends with `;` (a
# declaration the calls use) is kept as it is; the program prints each
# mismatch with its page and line, and fails if there is one.
function(mirval16_write_man_examples output)
  set(body "")
  set(count 0)
  foreach(page IN LISTS ARGN)
    get_filename_component(name "${page}" NAME)
    file(STRINGS "${page}" lines)
    set(in_example FALSE)
    set(number 0)
    string(APPEND body "    {\n")
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line STREQUAL ".EX")
        set(in_example TRUE)
        continue()
      elseif(line STREQUAL ".EE")
        set(in_example FALSE)
        continue()
      endif()
      if(NOT in_example)
        continue()
      endif()
      # The roff escapes of the examples: \- is a minus, \e a backslash.
      string(REPLACE "\\-" "-" code "${line}")
      string(REPLACE "\\e" "\\" code "${code}")
      if(code MATCHES "^([A-Z0-9]+\\(.*\\)) +/\\* (-?[0-9]+|MIRVAL16_TRUE|MIRVAL16_FALSE)([^0-9].*)?$")
        string(REPLACE "\"" "\\\"" shown "${CMAKE_MATCH_1}")
        string(APPEND body "        check(\"${name}:${number}: ${shown}\", (long)(${CMAKE_MATCH_1}), (long)(${CMAKE_MATCH_2}));\n")
        math(EXPR count "${count} + 1")
      elseif(code MATCHES ";$")
        string(APPEND body "        ${code}\n")
      else()
        message(FATAL_ERROR "${page}:${number}: an example line that is neither a check nor a declaration:\n${line}")
      endif()
    endforeach()
    string(APPEND body "    }\n")
  endforeach()
  file(CONFIGURE OUTPUT "${output}" CONTENT [[
/* Written by man/ManExamples.cmake from the EXAMPLES of the manual pages. */
#include <stdio.h>
#include <stddef.h>
#include <mirval16.h>

static int failures = 0;

static void check(const char *where, long actual, long expected)
{
    if (actual != expected) {
        printf("%s gives %ld, the page says %ld\n", where, actual, expected);
        ++failures;
    }
}

int main(void)
{
@body@
    printf("%d examples checked, %d wrong\n", @count@, failures);
    return failures != 0;
}
]] @ONLY)
endfunction()
