# The Debian package: `bash scripts/package.sh` configures with CMAKE_INSTALL_PREFIX=/usr
# and CMAKE_INSTALL_BINDIR=games, so the program lands in /usr/games.
include(GNUInstallDirs)

set(TAVLIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tavlix)
set(TAVLIX_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
# Reproducible: no name or time stamp in the compressed files.
add_custom_command(
  OUTPUT ${TAVLIX_GZ_DIR}/changelog.gz ${TAVLIX_GZ_DIR}/tavlix.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVLIX_GZ_DIR}
  COMMAND gzip -n -9 -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${TAVLIX_GZ_DIR}/changelog.gz
  COMMAND gzip -n -9 -c ${PROJECT_SOURCE_DIR}/packaging/tavlix.6 > ${TAVLIX_GZ_DIR}/tavlix.6.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_SOURCE_DIR}/packaging/tavlix.6)
add_custom_target(tavlix_package_docs ALL
  DEPENDS ${TAVLIX_GZ_DIR}/changelog.gz ${TAVLIX_GZ_DIR}/tavlix.6.gz)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${TAVLIX_GZ_DIR}/changelog.gz
        DESTINATION ${TAVLIX_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${TAVLIX_GZ_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavlix-web COMPONENT web)
install(FILES ${TAVLIX_GZ_DIR}/tavlix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tavlix)

set(CPACK_GENERATOR DEB)
# Two packages: "tavlix", the game, and "tavlix-web", the module that shows web pages
# in the help window with the web engine (some 200 MB that nothing else needs). The
# game recommends it; without it a web search opens in the default browser.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tavlix web)
set(CPACK_DEBIAN_TAVLIX_PACKAGE_NAME tavlix)
set(CPACK_DEBIAN_WEB_PACKAGE_NAME tavlix-web)
set(CPACK_PACKAGE_NAME tavlix)
set(CPACK_PACKAGE_VENDOR Tavlix)
set(CPACK_PACKAGE_CONTACT "Tavlix <kontakt@tavlix.dk>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.tavlix.dk/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Danish letter-guessing party game")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavlix is a letter-guessing game for the whole family, with a Danish user\n"
    "interface: the players uncover a hidden word letter by letter, picking\n"
    "consonants, buying vowels with their points or guessing the whole word, while\n"
    "a points wheel decides what each letter is worth. One computer runs it,\n"
    "usually with a second screen or a projector: the game master works a\n"
    "small control panel while the board everyone watches shows the hidden word,\n"
    "a spinning points wheel, the letters not yet played and a scoreboard for up\n"
    "to ten players.\n"
    "\n"
    "Topics and participants are plain text files made with the game's own\n"
    "editors. Settings choose the wheel's special outcomes, the sounds and the\n"
    "look of the windows. Help pages are built in.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# Each package's description starts with its own synopsis; CPack would put the one
# summary above both, so it is left at CPack's default, which CPack does not add.
set(CPACK_DEBIAN_TAVLIX_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_WEB_DESCRIPTION
    "web view for Tavlix's help window\n"
    "Shows web pages inside Tavlix's help window: the results of a search typed\n"
    "into its address box and the pages they lead to. Without this package the\n"
    "help pages still show, and a web search opens in the default browser.")
string(REPLACE ";" "" CPACK_DEBIAN_WEB_DESCRIPTION "${CPACK_DEBIAN_WEB_DESCRIPTION}")
unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not seen by dpkg-shlibdeps: the X11 platform plugin, and for the web module the web
# engine's helper process. The fonts the board's stand-in fonts prefer are recommended:
# without them the program falls back on the system's fonts. Without Qt's Danish texts
# (context menus, standard buttons) those are English.
set(CPACK_DEBIAN_TAVLIX_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_TAVLIX_PACKAGE_RECOMMENDS
    "tavlix-web, fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_WEB_PACKAGE_DEPENDS "tavlix (= ${PROJECT_VERSION}), libqt6webenginecore6-bin")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
