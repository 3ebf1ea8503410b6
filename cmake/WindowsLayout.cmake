# SPDX-License-Identifier: MIT
# The Windows layout of "cmake --install" and of the release zip ("cpack -G ZIP"): everything in
# one folder, the texts with CR LF line ends, the manual rendered to plain text by groff.
find_program(ORBILEX_GROFF groff REQUIRED)
set(texts ${PROJECT_BINARY_DIR}/windows-texts)
function(orbilex_windows_text source name)
  add_custom_command(OUTPUT ${texts}/${name}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DTARGET=${texts}/${name}
                             -DGROFF=${ARGN} -P ${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake
                     DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/windows-text.cmake
                     VERBATIM)
  set_property(GLOBAL APPEND PROPERTY orbilex_windows_texts ${texts}/${name})
endfunction()
orbilex_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
orbilex_windows_text(${PROJECT_SOURCE_DIR}/README.md README.md)
orbilex_windows_text(${PROJECT_SOURCE_DIR}/docs/orbilex.1 orbilex.txt ${ORBILEX_GROFF})
get_property(windows_texts GLOBAL PROPERTY orbilex_windows_texts)
add_custom_target(orbilex_windows_texts ALL DEPENDS ${windows_texts})

install(TARGETS orbilex RUNTIME DESTINATION .)
install(FILES ${windows_texts} ${PROJECT_SOURCE_DIR}/examples/ORBILEX-EXAMPLE.CFG DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/board DESTINATION .)
