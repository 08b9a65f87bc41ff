# Install rules: the program with its shell completion, the udev rule, the
# menu entry with its icon, the setup files' MIME type, the AppStream metadata, the manual page and the
# package's documents, at the places a Linux distribution expects them under
# the prefix.
include(GNUInstallDirs)

set(BRINDLE_APP_ID io.github.brindle.Brindle)
set(resources ${PROJECT_SOURCE_DIR}/Resources)
set(debian ${PROJECT_SOURCE_DIR}/packaging/debian)
# Not CMAKE_INSTALL_DOCDIR: that one is named after the project, the package
# is "brindle".
set(BRINDLE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/brindle)

if(TARGET brindle)
  install(TARGETS brindle)

  # The shell completion scripts are made by the program itself from the
  # options it parses with, so they cannot drift from them; they go where
  # Debian's bash, zsh and fish look for them.
  set(completions ${CMAKE_CURRENT_BINARY_DIR}/completions)
  add_custom_command(OUTPUT ${completions}/brindle ${completions}/_brindle ${completions}/brindle.fish
    COMMAND ${CMAKE_COMMAND} -E make_directory ${completions}
    COMMAND $<TARGET_FILE:brindle> --completion bash > ${completions}/brindle
    COMMAND $<TARGET_FILE:brindle> --completion zsh > ${completions}/_brindle
    COMMAND $<TARGET_FILE:brindle> --completion fish > ${completions}/brindle.fish
    DEPENDS brindle
    VERBATIM)
  add_custom_target(brindle_completions ALL
    DEPENDS ${completions}/brindle ${completions}/_brindle ${completions}/brindle.fish)
  install(FILES ${completions}/brindle DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${completions}/_brindle DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
  install(FILES ${completions}/brindle.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
endif()

# udev reads packaged rules from lib/udev/rules.d whatever the library
# folder of the architecture is, so not CMAKE_INSTALL_LIBDIR.
install(FILES ${resources}/70-brindle.rules DESTINATION lib/udev/rules.d)
install(FILES ${resources}/${BRINDLE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resources}/${BRINDLE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${resources}/${BRINDLE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The setup files' type, which the menu entry opens (shared-mime-info's
# trigger rebuilds the database when this folder changes).
install(FILES ${resources}/${BRINDLE_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${BRINDLE_APP_ID}.xml)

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
