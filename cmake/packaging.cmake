# The Debian package (cpack -G DEB in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_LIBDIR=lib/quillbox, see
# scripts/linux/package): the programs under /usr/bin, the application
# library in /usr/lib/quillbox, the launcher, the AppStream metainfo and the
# icons. Library dependencies come from dpkg-shlibdeps; the QML modules and
# fonts the program loads at run time are named here.
if(WIN32)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillbox)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillbox developers <quillbox@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal library of web links")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Quillbox keeps a personal library of web links on the desktop: nested
categories, quick capture from the clipboard and by drag and drop, search,
a 30-day trash with undo, JSON backups, browser-bookmark import and an app
lock, in English and Arabic. Everything lives in one SQLite file and works
offline.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/quillbox/quillbox")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-templates, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qtqml-workerscript, qml6-module-qtqml-models, qml6-module-qtquick-shapes, qml6-module-qtqml, qt6-qpa-plugins, fonts-roboto, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, gnome-keyring | kwalletmanager")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Chromium's host manifest lives in /etc: an admin's edit survives upgrades.
set(_conffiles ${CMAKE_BINARY_DIR}/packaging/conffiles)
file(WRITE ${_conffiles}
  "/etc/chromium/native-messaging-hosts/io.github.quillbox.native_host.json\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${_conffiles})
include(CPack)

# What Debian asks every package to carry: the copyright and a changelog.
option(QUILLBOX_DEB_PACKAGE "Install the files a Debian package carries besides the programs" OFF)
if(QUILLBOX_DEB_PACKAGE)
  set(_changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
  string(TIMESTAMP _date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  file(WRITE ${_changelog}
    "quillbox (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n -- ${CPACK_PACKAGE_CONTACT}  ${_date}\n")
  find_program(GZIP gzip REQUIRED)
  execute_process(COMMAND ${GZIP} -9nf ${_changelog})
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/copyright ${_changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillbox)
  install(CODE "file(RENAME \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/quillbox/changelog.gz \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/quillbox/changelog.Debian.gz)")
endif()
