# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessilor)
set(CPACK_PACKAGE_VENDOR "Tessilor")
set(CPACK_PACKAGE_CONTACT "Tessilor <tessilor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML-Quelltexteditor mit deutscher Oberfläche")
set(CPACK_PACKAGE_DESCRIPTION "\
Tessilor fügt mit rund neunzig Befehlen und vierzig kleinen Dialogen HTML an der
Schreibmarke ein, als CSS oder als klassische HTML-Attribute. Dokumente werden in
Windows-1252 oder UTF-8 gelesen und geschrieben; eine Voransicht zeigt die Seite.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the shared-library scan cannot see them: the web view's helper
# process and the SVG icon engine.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2, qt6-translations-l10n, qt6-image-formats-plugins, qt6-qpa-plugins, xdg-utils")
include(CPack)

if(TESSILOR_BUILD_TESTS AND TESSILOR_PACKAGE_TEST)
    add_test(NAME debian_package
             COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/package_test.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
endif()
