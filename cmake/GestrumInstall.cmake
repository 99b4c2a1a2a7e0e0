# Where the program and its own files go, in the build tree and installed,
# and the Debian package made of the installed files.
#
# The program finds its own files in "share/gestrum" beside the folder of
# its executable (ProgramFiles): installed, /usr/bin/gestrum and
# /usr/share/gestrum; in the build tree, build/src/gestrum and
# build/share/gestrum, which the files of data/share are copied to here.
include(GNUInstallDirs)

set(GESTRUM_APP_ID it.gestrum.Gestrum)
file(GLOB program_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/share/*)
foreach(file ${program_files})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${CMAKE_BINARY_DIR}/share/gestrum/${name} COPYONLY)
endforeach()

install(TARGETS gestrum RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${program_files} ${CMAKE_SOURCE_DIR}/data/Gestrum-suggerimenti.TXT
        DESTINATION ${CMAKE_INSTALL_DATADIR}/gestrum)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${GESTRUM_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/${GESTRUM_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${GESTRUM_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/${GESTRUM_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${GESTRUM_APP_ID}.png)
endforeach()

# The Debian package (scripts/package.sh): the libraries' packages come from
# dpkg-shlibdeps; the rest is what the program needs at run time without
# linking to it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gestrum)
set(CPACK_PACKAGE_VENDOR Gestrum)
set(CPACK_PACKAGE_CONTACT "Gestrum <assistenza@gestrum.it>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gestione dello studio professionale")
set(CPACK_PACKAGE_DESCRIPTION
    "Office program of an Italian technical studio: customers and suppliers,\n\
job cards, invoices, outgoings, reminders, work phases and letters.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gestrum)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The window system plug-in, the Italian texts of Qt's own dialogs, the faces
# the windows are drawn in, a sound font for the music, and the desktop's
# opener of documents.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra, \
timgm6mb-soundfont | sf3-soundfont-gm | sf2-soundfont-gm, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer | abiword")
include(CPack)
