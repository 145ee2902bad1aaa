# cmake -DMAN=<man> -DBUILD=<build folder> -DDEF=<MIRVAL16.def> -DMANDIR=<share/man>
#       -DWORK=<scratch folder> -P CheckSection3.cmake
#
# Installs the development component into a scratch prefix, then, for every
# export of MIRVAL16.def, `man 3 <export>` from that tree finds a page,
# renders it with every warning on and no warning, and names the export in
# its NAME section.
cmake_minimum_required(VERSION 3.25)
if(NOT MAN)
  message("SKIPPED: man is not installed (Debian: man-db)")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/Mirval16Run.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/Mirval16Exports.cmake")

file(REMOVE_RECURSE "${WORK}")
mirval16_run("${CMAKE_COMMAND}" --install "${BUILD}" --component development --prefix "${WORK}")
mirval16_read_def("${DEF}" names ordinals)
set(ENV{MANWIDTH} 80)
foreach(name IN LISTS names)
  execute_process(COMMAND "${MAN}" --warnings=all -E UTF-8 -M "${WORK}/${MANDIR}" 3 "${name}"
    RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man 3 ${name} (exit status ${result}):\n${warnings}")
  endif()
  string(REGEX MATCH "NAME\n[^\n]*(\n [^\n]+)*" name_section "${page}")
  if(NOT name_section MATCHES "(^|[ ,])${name}[ ,]")
    message(FATAL_ERROR "man 3 ${name} shows a page whose NAME does not name it:\n${page}")
  endif()
endforeach()
list(LENGTH names count)
message(STATUS "man 3 finds and renders, with no warning, a page for each of the ${count} exports")
