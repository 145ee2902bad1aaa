# cmake -DLIBRARY=<shared library> -DDEF=<MIRVAL16.def> -DNM=<nm> [-DEXPECTED_COUNT=N]
#       -P CheckExports.cmake
#
# Fails unless the dynamic symbol table of LIBRARY defines exactly the
# names that DEF lists: no more (no C++ runtime or internal symbol), no
# fewer; and unless DEF assigns the ordinals 2, 3, .. each once (and, with
# -DEXPECTED_COUNT=N, lists N names).
include("${CMAKE_CURRENT_LIST_DIR}/Mirval16Exports.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/DynamicSymbols.cmake")
mirval16_read_def("${DEF}" expected ordinals)
mirval16_dynamic_symbols("${LIBRARY}" "${NM}" --defined-only actual)
# The def itself: every ordinal from 2 up, once, and ordinal 1 unused.
list(LENGTH expected count)
if(DEFINED EXPECTED_COUNT AND NOT count EQUAL EXPECTED_COUNT)
  message(FATAL_ERROR "${DEF} lists ${count} exports, not ${EXPECTED_COUNT}")
endif()
list(SORT ordinals COMPARE NATURAL)
math(EXPR last "${count} + 1")
foreach(ordinal RANGE 2 ${last})
  list(POP_FRONT ordinals listed)
  if(NOT listed EQUAL ordinal)
    message(FATAL_ERROR "${DEF}: ordinal ${ordinal} is not assigned exactly once")
  endif()
endforeach()
list(SORT expected)
list(SORT actual)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "exported: ${actual}\nexpected: ${expected}")
endif()
list(LENGTH actual count)
message(STATUS "${LIBRARY} exports exactly the ${count} names of MIRVAL16.def")
