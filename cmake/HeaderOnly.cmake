# SPDX-License-Identifier: MIT
# Header-only libraries from Debian's packages. A cross build must not see the build machine's
# /usr/include as a whole (its C library headers would shadow the target's), so each library's
# own folder is reached through a directory of the build tree that holds nothing else.
#
#   orbilex_header_only(TARGET SUBDIR PROBE)  e.g. (orbilex_json nlohmann nlohmann/json.hpp)
function(orbilex_header_only target subdir probe)
  find_path(${target}_ROOT ${probe} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${target}_ROOT)
    message(FATAL_ERROR "${probe} not found: install its Debian package (scripts/install-deps.sh)")
  endif()
  set(dir ${CMAKE_BINARY_DIR}/header-only/${target})
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${${target}_ROOT}/${subdir} ${dir}/${subdir} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${dir})
endfunction()

# nlohmann-json3-dev: the JSON document's fields and file objects.
orbilex_header_only(orbilex_json nlohmann nlohmann/json.hpp)
