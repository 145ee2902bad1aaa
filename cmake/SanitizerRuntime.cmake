# mirval16_sanitizer_preload(<var>)
#
# Sets <var> to the sanitizer runtime that an uninstrumented program (the
# sqlite3 shell, /usr/bin/python3) must preload, LD_PRELOAD, before it can
# load a module built with the flags of this build: the AddressSanitizer
# runtime when CMAKE_C_FLAGS or CMAKE_CXX_FLAGS ask for -fsanitize=address,
# the ThreadSanitizer one for -fsanitize=thread, of the compiler that builds
# the modules (GCC's libasan.so, Clang's libclang_rt.asan-x86_64.so); empty
# in a build without either.  Such a runtime must come first in the
# process: loaded later with the module, it stops the program at start.
function(mirval16_sanitizer_preload var)
  set(flags "${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}")
  set(runtime "")
  if(flags MATCHES "-fsanitize=([^ ]*,)?address")
    set(runtime asan)
  elseif(flags MATCHES "-fsanitize=([^ ]*,)?thread")
    set(runtime tsan)
  endif()
  set(path "")
  if(runtime)
    if(CMAKE_C_COMPILER_ID STREQUAL "GNU")
      set(name "lib${runtime}.so")
    elseif(CMAKE_C_COMPILER_ID MATCHES "Clang")
      set(name "libclang_rt.${runtime}-${CMAKE_SYSTEM_PROCESSOR}.so")
    else()
      message(FATAL_ERROR "no known ${runtime} runtime for ${CMAKE_C_COMPILER_ID}")
    endif()
    execute_process(COMMAND "${CMAKE_C_COMPILER}" "-print-file-name=${name}"
      OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_C_COMPILER} does not find its ${name}")
    endif()
    # The versioned file the symbolic link names, as the loader reads it.
    file(REAL_PATH "${path}" path)
  endif()
  set(${var} "${path}" PARENT_SCOPE)
endfunction()

# mirval16_sanitized(<var>): whether this build's compile flags ask for any
# sanitizer (ON or OFF), so that its modules need a sanitizer runtime.
function(mirval16_sanitized var)
  if("${CMAKE_C_FLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "-fsanitize=")
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()
