# SPDX-License-Identifier: MIT
# The packages, built from the install rules in a release build tree: on Linux the Debian package
# ("cpack -G DEB"), on Windows the release zip ("cpack -G ZIP", orbilex-<version>-win64.zip with
# one top folder of that name).
set(CPACK_PACKAGE_NAME orbilex)
set(CPACK_PACKAGE_VENDOR "Orbilex developers")
set(CPACK_PACKAGE_CONTACT "Orbilex developers <orbilex@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "all-files listing builder for DOS-era bulletin boards")
# The extended description, in lines that Debian's tools show as they stand.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "orbilex builds a bulletin board's all-files listing (ALLFILES.BBS) from\n"
       "the FILES.BBS lists of its file areas: every listed file that is really in\n"
       "an area's directory, with its stored name, its true size and its\n"
       "description wrapped to 80 columns, in code page 437 with box-drawn frames\n"
       "and optional ANSI colours. It reads DOS-era configurations and area\n"
       "control files, maps DOS drive letters to host directories and runs\n"
       "unattended from a nightly batch job.")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME orbilex-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  include(CPack)
  return()
endif()

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies (libc6, libstdc++6, libgcc-s1) as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
