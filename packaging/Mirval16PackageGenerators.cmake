# CPACK_PROJECT_CONFIG_FILE: what differs between the generators.  cpack
# reads this once per generator, with CPACK_GENERATOR set to that one.
if(CPACK_GENERATOR STREQUAL "TGZ")
  # One tree of the packaged components, under one top folder
  # mirval16-<version>-Linux-<arch>/: the installed tree.
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
  set(CPACK_INSTALL_CMAKE_PROJECTS "")
  foreach(component IN LISTS CPACK_MIRVAL16_TARBALL_COMPONENTS)
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_MIRVAL16_BUILD_DIR}" mirval16 "${component}" /)
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "DEB")
  # One package per component, installed under /usr; through DESTDIR, so
  # that the hosts' absolute folders (PostgreSQL's) land in the staged
  # tree and the Python package asks its interpreter about /usr itself.
  set(CPACK_COMPONENTS_GROUPING IGNORE)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_SET_DESTDIR ON)
  set(CPACK_INSTALL_PREFIX /usr)
  # Each package's description starts with its own synopsis
  # (CPACK_DEBIAN_<COMPONENT>_DESCRIPTION); cpack would put the project's
  # one line above it.
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
