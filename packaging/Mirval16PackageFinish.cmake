# CPACK_POST_BUILD_SCRIPTS: runs after a generator has written its
# packages (CPACK_PACKAGE_FILES).
#
# DEB: cpack gives every package with a shared library in /usr/lib a
# postinst and a postrm that run ldconfig.  Debian runs ldconfig through
# the trigger that the library's package declares (packaging/triggers);
# the scripts would run it once more, and Debian's own libraries have none.
# So the package is rebuilt without them, with dpkg-deb, when those are all
# they do.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_DEB)
  message(WARNING "dpkg-deb not found (Debian: dpkg): the library's package keeps "
    "cpack's postinst and postrm")
  return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/Mirval16Run.cmake")

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/finish/${name}")
  file(REMOVE_RECURSE "${tree}")
  file(MAKE_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}/finish")
  mirval16_run("${DPKG_DEB}" --raw-extract "${package}" "${tree}")
  set(rebuild FALSE)
  foreach(script postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(READ "${path}" text)
    # Nothing but the shell line, `set -e` and a test of the first
    # argument around ldconfig.
    string(REGEX REPLACE "#![^\n]*\n|set -e|if \\[ \"\\$1\" = \"[a-z-]+\" \\]; then|ldconfig|fi|[ \t\n]" "" rest "${text}")
    if(rest STREQUAL "")
      file(REMOVE "${path}")
      set(rebuild TRUE)
    else()
      message(FATAL_ERROR "${package}: ${script} does more than run ldconfig:\n${text}")
    endif()
  endforeach()
  if(rebuild)
    mirval16_run("${DPKG_DEB}" --root-owner-group -Zxz --build "${tree}" "${package}")
    message(STATUS "${name}: ldconfig left to its trigger")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
