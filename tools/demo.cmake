# cmake -DTOOL=<mirval16> [-DEMULATOR=<command|arg|..>] -P demo.cmake
#
# Runs the tool on a few examples, each shown as it would be typed; a line
# that starts with '#' is shown as a remark.  In a cross build the tool runs
# under EMULATOR.
string(REPLACE "|" ";" emulator "${EMULATOR}")
set(examples
  "serial 2000-01-31"
  "date 36556"
  "add month 1 2000-01-31"
  "add m -1 2000-03-31"
  "add year 1 2024-01-15"
  "# y is the library's day of year, not the year: one day on"
  "add y 1 2024-01-15"
  "--serial add years 8100 1899-12-31"
  "diff weeks 2022-12-31 2023-01-01"
  "diff months 1999-11-15 2001-02-10"
  "part week 2000-12-31"
  "part weekday today"
  "split 10000-01-01"
  "# exit status 1: a question without an answer"
  "serial 1900-02-29"
  "# exit status 2: no date at all"
  "serial 1900-2-28")
foreach(example IN LISTS examples)
  if(example MATCHES "^#")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${example}")
    continue()
  endif()
  separate_arguments(arguments UNIX_COMMAND "${example}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "$ mirval16 ${example}")
  execute_process(COMMAND ${emulator} "${TOOL}" ${arguments} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "(exit status ${status})")
  endif()
endforeach()

# A column of dates on standard input, one answer per line.
get_filename_component(directory "${TOOL}" DIRECTORY)
set(column "${directory}/demo-dates.txt")
file(WRITE "${column}" "2000-02-29\n2001-02-29\n36526\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "$ printf '2000-02-29\\n2001-02-29\\n36526\\n' | mirval16 part week -")
execute_process(COMMAND ${emulator} "${TOOL}" part week - INPUT_FILE "${column}" RESULT_VARIABLE status)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "(exit status ${status})")
