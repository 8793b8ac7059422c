# The Debian package, made by CPack from the install rules:
#   cpack --config <build>/CPackConfig.cmake -G DEB
# scripts/package.sh builds it from a Release build. The Depends line is
# worked out by dpkg-shlibdeps from the programs themselves.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hookwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Hookwright developers")
set(CPACK_PACKAGE_CONTACT "Hookwright developers <maintainers@users.noreply.c-seed-1a3dffe4.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_HW_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip.cmake)
# Whatever the umask of the machine that packs it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # hookwright_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries say nothing about Qt's platform plugins (libqt6gui6 only
# recommends them), and without one the desktop program cannot open a
# window. Qt's own texts in German come with the translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"event code generator for PureBasic Form Designer forms
Hookwright reads the .pbf form files of a PureBasic project and writes a
complete program around them: constants, fonts, images and the window
procedures, an event dispatcher, one handler procedure for each menu item,
toolbar button, gadget and window, a main program and, if asked for, a
language loader with a catalog of translations.

It can run again after every change to a form. It keeps the code you wrote,
adds handlers only for new objects and moves your code to the new name when
a constant is renamed in the designer. Every run writes all of its files or
none, keeps a backup and can be undone.

This package holds the desktop program (hookwright) and the command-line
program (hookwright-cli), which can also watch a project and run each time
a form is saved.")

# The licence and the change history, where Debian keeps them. Hookwright
# is packaged by its own developers, with no separate upstream source, so
# the package is a native one (its version has no Debian revision) and the
# changelog is changelog.gz, not changelog.Debian.gz (Debian Policy 12.7).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hookwright)
hw_install_gzipped(${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${CMAKE_INSTALL_DATADIR}/doc/hookwright hookwright-cli)

include(CPack)
