# SPDX-License-Identifier: MIT
# The Debian package, built from the install rules by "cpack -G DEB" in a release build tree.
set(CPACK_PACKAGE_NAME orbilex)
set(CPACK_PACKAGE_VENDOR "Orbilex developers")
set(CPACK_PACKAGE_CONTACT "Orbilex developers")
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orbilex developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library dependencies (libc6, libstdc++6, libgcc-s1) as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
