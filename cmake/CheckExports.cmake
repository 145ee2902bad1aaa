# cmake -DLIBRARY=<shared library> -DDEF=<MIRVAL16.def> -DNM=<nm> -P CheckExports.cmake
#
# Fails unless the dynamic symbol table of LIBRARY defines exactly the
# names that DEF lists: no more (no C++ runtime or internal symbol), no
# fewer.
include("${CMAKE_CURRENT_LIST_DIR}/Mirval16Exports.cmake")
mirval16_read_def("${DEF}" expected ordinals)
execute_process(
  COMMAND "${NM}" -D --defined-only --format=posix "${LIBRARY}"
  OUTPUT_VARIABLE output RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${output}")
set(actual "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) ")
    list(APPEND actual "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT expected)
list(SORT actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "exported: ${actual}\nexpected: ${expected}")
endif()
list(LENGTH actual count)
message(STATUS "${LIBRARY} exports exactly the ${count} names of MIRVAL16.def")
