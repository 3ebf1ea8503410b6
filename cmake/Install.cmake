# SPDX-License-Identifier: MIT
# What "cmake --install" puts where: the program in bin, its manual page in man1, and in the
# package's documentation directory the demo board with a fully commented example configuration.
include(GNUInstallDirs)

install(TARGETS orbilex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/orbilex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/examples/ORBILEX-EXAMPLE.CFG
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/board DESTINATION ${CMAKE_INSTALL_DOCDIR})
