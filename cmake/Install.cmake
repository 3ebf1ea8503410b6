# SPDX-License-Identifier: MIT
# What "cmake --install" puts where.
# On Linux (and in the Debian package): the program in bin, its gzipped manual page in man1, and
# in the package's documentation directory the demo board, a fully commented example
# configuration, the copyright file and the gzipped changelog.
# On Windows (and in the release zip): one folder holding orbilex.exe, LICENSE.txt, README.md,
# the example configuration, the demo board and the manual as plain text, text with CR LF.
if(WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/WindowsLayout.cmake)
  return()
endif()

include(GNUInstallDirs)

find_program(ORBILEX_GZIP gzip REQUIRED)
set(packed ${PROJECT_BINARY_DIR}/packed)
# gzip -9n: the highest compression and no name or time stamp, so the same input gives the same
# bytes (Debian's tools want both).
function(orbilex_gzip source name)
  add_custom_command(OUTPUT ${packed}/${name}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${packed}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packed}/${name}
                     COMMAND ${ORBILEX_GZIP} -9nf ${packed}/${name}
                     DEPENDS ${source}
                     VERBATIM)
endfunction()
orbilex_gzip(${PROJECT_SOURCE_DIR}/docs/orbilex.1 orbilex.1)
orbilex_gzip(${PROJECT_SOURCE_DIR}/packaging/deb/changelog changelog)
add_custom_target(orbilex_packed_docs ALL DEPENDS ${packed}/orbilex.1.gz ${packed}/changelog.gz)

install(TARGETS orbilex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packed}/orbilex.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/examples/ORBILEX-EXAMPLE.CFG
              ${PROJECT_SOURCE_DIR}/packaging/deb/copyright ${packed}/changelog.gz
              ${PROJECT_SOURCE_DIR}/docs/orbilex-json.schema.json
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/board DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The nightly run's systemd service and timer (templates, one instance per board directory);
# nothing enables them.
set(ORBILEX_SYSTEMD_UNIT_DIR lib/systemd/system CACHE STRING
    "Where the systemd units go, under the prefix unless absolute")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/systemd/orbilex@.service
              ${PROJECT_SOURCE_DIR}/packaging/systemd/orbilex@.timer
        DESTINATION ${ORBILEX_SYSTEMD_UNIT_DIR})
