# The one test of a build configured without GoogleTest: it fails, and
# says why.
message(FATAL_ERROR "GoogleTest was not found when this build was configured, so the test "
  "suite was not built. Install it (Debian: libgtest-dev) and configure again.")
