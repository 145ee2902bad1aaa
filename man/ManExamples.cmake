# mirval16_write_man_examples(<output.c> <page>...): a C program that checks
# the EXAMPLES of the manual pages against the library.  In each .EX .. .EE
# block, a line `CALL  /* ANSWER ...` is checked (ANSWER: an integer,
# MIRVAL16_TRUE or MIRVAL16_FALSE), and a line that ends with `;` (a
# declaration the calls use) is kept as it is; the program prints each
# mismatch with its page and line, and fails if there is one.
# What the comment shows after the answer is checked too:
#   `, d = {Y, M, D, W}`  the DATEREC d that the call filled;
#   `: A, B, C`           the variables the call wrote through its &arguments,
#                         in their order;
#   every date YYYY-MM-DD the date of one of the serials the line holds (its
#                         integers and the answer): `36585: 2000-02-29`.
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
        set(call "${CMAKE_MATCH_1}")
        set(answer "${CMAKE_MATCH_2}")
        set(comment "${CMAKE_MATCH_3}")
        set(where "${name}:${number}: ${shown}")
        string(APPEND body "        check(\"${where}\", (long)(${call}), (long)(${answer}));\n")
        math(EXPR count "${count} + 1")
        if(comment MATCHES "^, ([A-Za-z_][A-Za-z_0-9]*) = \\{(-?[0-9]+), (-?[0-9]+), (-?[0-9]+), (-?[0-9]+)\\}")
          set(record "${CMAKE_MATCH_1}")
          set(index 2)
          foreach(field IN ITEMS YEAR MONTH DAY WEEKDAY)
            string(APPEND body "        check(\"${where}: ${record}.${field}\", (long)${record}.${field}, ${CMAKE_MATCH_${index}}L);\n")
            math(EXPR index "${index} + 1")
            math(EXPR count "${count} + 1")
          endforeach()
        elseif(comment MATCHES "^: (-?[0-9]+(, -?[0-9]+)*) \\*/$")
          string(REPLACE ", " ";" values "${CMAKE_MATCH_1}")
          string(REGEX MATCHALL "&[A-Za-z_][A-Za-z_0-9]*" outputs "${call}")
          list(LENGTH values value_count)
          list(LENGTH outputs output_count)
          if(NOT value_count EQUAL output_count)
            message(FATAL_ERROR "${page}:${number}: ${value_count} values shown for ${output_count} &arguments:\n${line}")
          endif()
          foreach(value output IN ZIP_LISTS values outputs)
            string(SUBSTRING "${output}" 1 -1 variable)
            string(APPEND body "        check(\"${where}: ${variable}\", (long)${variable}, ${value}L);\n")
            math(EXPR count "${count} + 1")
          endforeach()
        endif()
        string(REGEX MATCHALL "[0-9][0-9][0-9][0-9][0-9]?-[0-9][0-9]-[0-9][0-9]" dates "${comment}")
        if(dates)
          # The integers of the line, identifiers (LNGDATEADD2) left out.
          string(REGEX REPLACE "[A-Za-z_][A-Za-z_0-9]*" " " numbers "${call}")
          string(REGEX MATCHALL "-?[0-9]+" serials "${numbers}")
          list(APPEND serials "${answer}")
          list(JOIN serials ", " serials)
          foreach(date IN LISTS dates)
            string(APPEND body "        { static const long serials[] = {${serials}};\n"
                               "          check_date(\"${where}\", \"${date}\", serials, sizeof serials / sizeof serials[0]); }\n")
            math(EXPR count "${count} + 1")
          endforeach()
        endif()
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
#include <string.h>
#include <mirval16.h>

static int failures = 0;

static void check(const char *where, long actual, long expected)
{
    if (actual != expected) {
        printf("%s gives %ld, the page says %ld\n", where, actual, expected);
        ++failures;
    }
}

/* A date the page shows is the date of one of the serials of its line. */
static void check_date(const char *where, const char *shown, const long *serials, size_t count)
{
    size_t index;
    for (index = 0; index < count; ++index) {
        DATEREC d;
        char text[24]; /* up to "-32768--32768--32768" and its NUL: 21 bytes */
        if (serials[index] < 1 || serials[index] > 9999999L ||
            LONGTODATE((int32_t)serials[index], &d) == MIRVAL16_FALSE)
            continue;
        snprintf(text, sizeof text, "%04d-%02d-%02d", d.YEAR, d.MONTH, d.DAY);
        if (strcmp(text, shown) == 0)
            return;
    }
    printf("%s shows %s, the date of none of the serials of its line\n", where, shown);
    ++failures;
}

int main(void)
{
@body@
    printf("%d checks of the examples, %d wrong\n", @count@, failures);
    return failures != 0;
}
]] @ONLY)
endfunction()
