# Installs the game as a Debian game and packs it with CPack:
#   cmake --install build/release --prefix P
#   cpack --config build/release/CPackConfig.cmake      (korvel-pairs_<version>_<arch>.deb)
# The game finds its data at ../share/korvel-pairs/assets from its executable, so these folders
# stay fixed rather than following GNUInstallDirs overrides.
set(KORVEL_PACKAGE_NAME korvel-pairs)
# cpack would otherwise build every test and benchmark first; scripts/package.sh builds what is installed.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(KORVEL_PACKAGE_MAINTAINER "Korvel Pairs developers <pairs@korvel.example>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian's games keep their programs in games/ (on the players' PATH).
install(TARGETS korvel-pairs korvel-level RUNTIME DESTINATION games)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION share/${KORVEL_PACKAGE_NAME}/assets
        PATTERN "*.md" EXCLUDE)
# The level format and design notes, for designers who use korvel-level on the installed game.
install(FILES "${CMAKE_SOURCE_DIR}/assets/levels/README.md" "${CMAKE_SOURCE_DIR}/assets/levels/DESIGN.md"
        DESTINATION share/doc/${KORVEL_PACKAGE_NAME}/levels)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/com.korvel.pairs.desktop" DESTINATION share/applications)
install(FILES "${KORVEL_METAINFO}" DESTINATION share/metainfo)
install(DIRECTORY "${KORVEL_ICON_FOLDER}" DESTINATION share/icons)
install(FILES ${KORVEL_MAN_PAGES} DESTINATION share/man/man6)
install(FILES "${KORVEL_CHANGELOG}" "${CMAKE_SOURCE_DIR}/packaging/copyright"
        DESTINATION share/doc/${KORVEL_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KORVEL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Korvel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-connect puzzle game")
# Debian's policy keeps each line of the long description within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Tap two tiles with the same icon: when a path with at most two turns joins\n"
    "them, both tiles vanish. Levels bring countdowns, gravity, hints, bombs and\n"
    "a first-run tutorial; every level earns up to three stars. Includes\n"
    "korvel-level, the level designer's tool.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KORVEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the packages of the linked shared libraries (SDL2, SDL2_ttf, SDL2_mixer, fribidi,
# curl, sqlite, png, uuid, ...) with their versions; the fonts are opened by path, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji")
# Links (store page, privacy pages) open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
