# JS.coverage: the lines and branches of the JavaScript package that the
# JavaScript tests covered, from the V8 coverage that node wrote for each
# of them (NODE_V8_COVERAGE), by c8's json-summary and report.py; then the
# V8 files removed, so that the next run counts afresh.
#   NODE, C8       node and c8's bin/c8.js
#   V8             the folder of NODE_V8_COVERAGE
#   PACKAGE        the package folder that the tests import
#   SOURCE         the source tree; PYTHON runs its tests/coverage/report.py
#   OUT            where c8's summary and the table go
if(NOT EXISTS "${C8}")
  file(REMOVE_RECURSE "${V8}")
  message("SKIPPED: c8 not installed (npm ci --prefix js installs it)")
  return()
endif()
file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND "${NODE}" "${C8}" report --temp-directory "${V8}" --reports-dir "${OUT}"
    --reporter json-summary --src "${PACKAGE}" --include "*.js" --include "*.mjs" --exclude "page/**"
  WORKING_DIRECTORY "${PACKAGE}"
  RESULT_VARIABLE c8_status)
file(REMOVE_RECURSE "${V8}")
if(NOT c8_status EQUAL 0)
  message(FATAL_ERROR "c8 report failed (${c8_status})")
endif()
execute_process(
  COMMAND "${PYTHON}" "${SOURCE}/tests/coverage/report.py" --source "${SOURCE}"
    --floors "${SOURCE}/tests/coverage/floors.json" --table "${OUT}/table.txt"
    --c8 "${OUT}/coverage-summary.json" "${PACKAGE}"
  RESULT_VARIABLE report_status)
if(NOT report_status EQUAL 0)
  message(FATAL_ERROR "the JavaScript package is below its coverage floor (tests/coverage/floors.json)")
endif()
