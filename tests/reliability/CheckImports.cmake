# cmake -DLIBRARY=<shared library> -DNM=<nm> -P CheckImports.cmake
#
# Fails if the library's dynamic symbol table asks for an allocator, for
# exception support or for any part of the C++ runtime: what the library
# needs at run time is the C library, and (in a sanitizer build) the
# sanitizer's own runtime.
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/DynamicSymbols.cmake")
mirval16_dynamic_symbols("${LIBRARY}" "${NM}" --undefined-only names)
set(forbidden "")
foreach(name IN LISTS names)
  if(name STREQUAL "__cxa_finalize")
    continue()  # the C library's, for every shared object's static destructors
  endif()
  if(name MATCHES "^(malloc|calloc|realloc|reallocarray|free|aligned_alloc|posix_memalign|memalign|valloc|pvalloc|strdup|strndup|__libc_malloc)$"
     OR name MATCHES "^_Z"           # any C++ symbol: operator new/delete, std::, typeinfo
     OR name MATCHES "^__cxa_"       # exceptions, guards, pure virtuals
     OR name MATCHES "^_Unwind_"
     OR name MATCHES "^__gxx_personality")
    list(APPEND forbidden "${name}")
  endif()
endforeach()
if(forbidden)
  message(FATAL_ERROR "${LIBRARY} imports: ${forbidden}")
endif()
message(STATUS "${LIBRARY} imports no allocator, no exception support and no C++ runtime")
