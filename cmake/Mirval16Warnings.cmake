# The stricter warnings of the library's own code and of every host built
# here, on top of the -Wall -Wextra -Wpedantic that the top-level
# CMakeLists.txt gives everything: implicit conversions that change a
# value or its sign, and names that hide others.  One spelling of the list,
# for C and C++ alike:
#
#   mirval16_strict_warnings(<target>)
#
# MIRVAL16_STRICT_WARNINGS is the list itself, for a target that adds it
# to flags of its own (tests/cxx/ compiles the public headers with it and
# -Werror).
set(MIRVAL16_STRICT_WARNINGS -Wconversion -Wsign-conversion -Wshadow)

function(mirval16_strict_warnings target)
  if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang" OR CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE ${MIRVAL16_STRICT_WARNINGS})
  endif()
endfunction()
