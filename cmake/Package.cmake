# The Debian package, built by `cpack` (scripts/package): one package
# "brindle" holding everything the install rules place, with its shared
# library dependencies worked out by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brindle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brindle developers")
set(CPACK_PACKAGE_CONTACT "The Brindle developers <brindle@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "load impulse responses and amp models into a modelling unit")
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/StripForDebian.cmake)

set(CPACK_DEBIAN_PACKAGE_NAME brindle)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, for its standard buttons and the file panel; the
# SQLite driver, a plugin Qt loads at run time, for the IR library's index.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
# The window icon is an SVG, drawn by Qt's SVG image plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libqt6svg6)
# The extended description; CPack puts the summary above it and indents it
# as a Debian control file wants (an empty line becomes " .").
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Brindle puts your own sounds into an amplifier-modelling unit connected
over USB: cabinet impulse responses from WAV files into its ten user IR
slots, amplifier models from .amp files into its ten user AMP slots, and
clearing an IR slot. Every file is checked before a byte is sent.

It comes with a window and a command line for scripts and SSH sessions,
and a udev rule that gives the user at the seat and the group plugdev
access to the unit.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
  ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The files that name the version must follow the project's: the package's
# changelog, the release in the AppStream metadata and the manual page.
function(brindle_expect_version file text)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} does not say ${text}: bring it up to version ${PROJECT_VERSION}")
  endif()
endfunction()
brindle_expect_version(${PROJECT_SOURCE_DIR}/packaging/debian/changelog
  "brindle (${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}) ")
brindle_expect_version(${PROJECT_SOURCE_DIR}/Resources/io.github.brindle.Brindle.metainfo.xml
  "<release version=\"${PROJECT_VERSION}\"")
brindle_expect_version(${PROJECT_SOURCE_DIR}/Resources/brindle.1 "\"Brindle ${PROJECT_VERSION}\"")

include(CPack)
