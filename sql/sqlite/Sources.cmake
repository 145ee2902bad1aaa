# The C sources of the SQLite extension, for the module (CMakeLists.txt
# here) and for the fuzz target that links them into a program with SQLite
# itself (tests/fuzz/).
set(MIRVAL16_SQLITE_EXTENSION_SOURCES
  "${CMAKE_CURRENT_LIST_DIR}/extension.c"
  "${CMAKE_CURRENT_LIST_DIR}/functions.c"
  "${CMAKE_CURRENT_LIST_DIR}/arguments.c")
