# CPACK_PRE_BUILD_SCRIPTS: runs after cpack has installed the components
# into its staging folder, before each generator packs them.
#
# DEB: each package gets /usr/share/doc/<package>/copyright and
# changelog.Debian.gz (Debian policy 12.5 and 12.7), its lintian overrides
# (/usr/share/lintian/overrides/<package>), and the tool loses its
# RUNPATH ($ORIGIN/../lib finds the library in a moved tree; under /usr the
# library is on the linker's own path, and Debian forbids such paths).
# TGZ: the tree gets the licence, which must go with every copy.

function(install_file source destination)
  get_filename_component(folder "${destination}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${source}" "${destination}")
  file(CHMOD "${destination}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(GZIP gzip REQUIRED)
  foreach(entry IN LISTS CPACK_MIRVAL16_DEBIAN_PACKAGES)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 package)
    set(root "${CPACK_TEMPORARY_DIRECTORY}/${component}/usr")
    if(NOT IS_DIRECTORY "${root}")
      message(FATAL_ERROR "no staged tree for the component ${component}: ${root}")
    endif()
    set(doc "${root}/share/doc/${package}")
    install_file("${CPACK_MIRVAL16_DEBIAN_DIR}/copyright" "${doc}/copyright")
    # lintian's overrides of the package (Debian policy: the package's own
    # file in /usr/share/lintian/overrides), each with its reason, so that
    # `lintian --fail-on error,warning` passes on the package as it is.
    set(overrides "${root}/share/lintian/overrides/${package}")
    file(WRITE "${overrides}"
      "# The first changelog entry of a package new to Debian closes its \"intent to\n"
      "# package\" bug; this package is not uploaded to Debian, so there is none.\n"
      "${package}: initial-upload-closes-no-bugs\n")
    file(CHMOD "${overrides}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    # gzip -9n: the best compression, and no name or time in the header.
    file(MAKE_DIRECTORY "${doc}")
    execute_process(COMMAND "${GZIP}" -9nc "${CPACK_MIRVAL16_DEBIAN_DIR}/changelog.Debian"
      OUTPUT_FILE "${doc}/changelog.Debian.gz" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "gzip failed on changelog.Debian")
    endif()
    # Manual pages are compressed in Debian packages.
    file(GLOB_RECURSE pages LIST_DIRECTORIES false "${root}/share/man/*")
    foreach(page IN LISTS pages)
      if(page MATCHES "\\.gz$" OR IS_SYMLINK "${page}")
        continue()
      endif()
      execute_process(COMMAND "${GZIP}" -9n "${page}" RESULT_VARIABLE result)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip failed on ${page}")
      endif()
    endforeach()
  endforeach()
  # dpkg-shlibdeps works out the tool's dependency on the library package
  # from that package's symbols file, as in a Debian source build, where
  # the library's package tree is debian/<package>/ with DEBIAN/symbols.
  # cpack removes DEBIAN/ from each staged tree after its own use, so the
  # tree that dpkg-shlibdeps reads is a copy beside them, which no package
  # takes (CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS points to it).
  set(runtime_libdir "${CPACK_TEMPORARY_DIRECTORY}/runtime/usr/${CPACK_MIRVAL16_LIBDIR}")
  set(build_tree "${CPACK_TEMPORARY_DIRECTORY}/${CPACK_MIRVAL16_SHLIBDEPS_TREE}")
  file(REMOVE_RECURSE "${build_tree}")
  install_file("${CPACK_MIRVAL16_DEBIAN_DIR}/symbols" "${build_tree}/DEBIAN/symbols")
  install_file("${runtime_libdir}/${CPACK_MIRVAL16_SONAME}"
    "${build_tree}/usr/${CPACK_MIRVAL16_LIBDIR}/${CPACK_MIRVAL16_SONAME}")
  set(tool "${CPACK_TEMPORARY_DIRECTORY}/tools/usr/${CPACK_MIRVAL16_BINDIR}/mirval16")
  if(EXISTS "${tool}")
    file(RPATH_REMOVE FILE "${tool}")
  endif()
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  install_file("${CPACK_RESOURCE_FILE_LICENSE}" "${CPACK_TEMPORARY_DIRECTORY}/share/doc/mirval16/LICENSE")
endif()
