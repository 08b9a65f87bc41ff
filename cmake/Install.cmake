# Install rules: the program, the udev rule, the menu entry with its icon,
# the AppStream metadata, the manual page and the package's documents, at
# the places a Linux distribution expects them under the prefix.
include(GNUInstallDirs)

set(BRINDLE_APP_ID io.github.brindle.Brindle)
set(resources ${PROJECT_SOURCE_DIR}/Resources)
set(debian ${PROJECT_SOURCE_DIR}/packaging/debian)
# Not CMAKE_INSTALL_DOCDIR: that one is named after the project, the package
# is "brindle".
set(BRINDLE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindle)

if(TARGET brindle)
  install(TARGETS brindle)
endif()

# udev reads packaged rules from lib/udev/rules.d whatever the library
# folder of the architecture is, so not CMAKE_INSTALL_LIBDIR.
install(FILES ${resources}/70-brindle.rules DESTINATION lib/udev/rules.d)
install(FILES ${resources}/${BRINDLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/${BRINDLE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${resources}/${BRINDLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go in compressed, as Debian wants them:
# gzip -9, without a name or time stamp so the bytes are reproducible.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(brindle_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9nc ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
brindle_gzip(${resources}/brindle.1 ${CMAKE_CURRENT_BINARY_DIR}/brindle.1.gz)
brindle_gzip(${debian}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_target(brindle_compressed_docs ALL
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/brindle.1.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/brindle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${debian}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${BRINDLE_DOCDIR})
install(FILES ${debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brindle)
