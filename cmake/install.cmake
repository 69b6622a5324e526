# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Kelvane, and its Debian package.
#
# The program has a folder of its own, PREFIX/lib/kelvane, with a launcher in
# PREFIX/bin (a relative symbolic link: the program resolves it to its real
# folder). Its text data (info.txt, info.prt, kel.hlp and the first run's
# kel.ini) go to PREFIX/share/kelvane, which the program finds relative to its
# own folder, so any prefix works. The desktop entry, the icons and the
# AppStream metainfo go where desktops and software centres look for them; the
# manual page, the licence and the changelog where Debian keeps them.
#
#   cmake --install build --prefix /opt/kelvane     # any prefix
#   cd build && cpack                               # kelvane_VERSION_ARCH.deb

# One version for the program's --version, the package, its changelog and the
# metainfo (the changelog is refused when its newest release is another;
# tests/install checks the metainfo's releases against CHANGELOG.md).
target_compile_definitions(kelvane PRIVATE KEL_VERSION="${PROJECT_VERSION}")

set(KEL_APP_ID org.kelvane.Kelvane)
set(KEL_PROGRAM_DIR lib/kelvane)
set(KEL_DATA_DIR share/kelvane)
set(KEL_DOC_DIR share/doc/kelvane)
set(KEL_MAINTAINER "Kelvane developers <developers@kelvane.invalid>")
set(KEL_HOMEPAGE https://example.org/kelvane)

# Where an installed program finds its data, seen from its own folder.
file(RELATIVE_PATH kel_data_from_program /${KEL_PROGRAM_DIR} /${KEL_DATA_DIR})
target_compile_definitions(kel_startup PRIVATE KEL_INSTALLED_DATA_DIR="${kel_data_from_program}")

set(KEL_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The hicolor icons are drawn by the program's own artwork code at build time,
# one drawing per size, so they always match the window icon.
add_executable(kel_make_icons ${PROJECT_SOURCE_DIR}/packaging/make_icons.cpp)
target_link_libraries(kel_make_icons PRIVATE kel_all_layers Qt6::Svg)
target_compile_options(kel_make_icons PRIVATE -Wall -Wextra)
set_target_properties(kel_make_icons PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)

set(KEL_ICON_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
set(KEL_ICON_FILES)
foreach(size ${KEL_ICON_SIZES})
  list(APPEND KEL_ICON_FILES ${KEL_ICON_DIR}/${size}x${size}/apps/${KEL_APP_ID}.png)
endforeach()
list(APPEND KEL_ICON_FILES ${KEL_ICON_DIR}/scalable/apps/${KEL_APP_ID}.svg)
add_custom_command(OUTPUT ${KEL_ICON_FILES}
  COMMAND kel_make_icons ${KEL_ICON_DIR} ${KEL_APP_ID} ${KEL_ICON_SIZES} scalable
  DEPENDS kel_make_icons
  COMMENT "Drawing the hicolor icons")
add_custom_target(kel_icons ALL DEPENDS ${KEL_ICON_FILES})

install(TARGETS kelvane RUNTIME DESTINATION ${KEL_PROGRAM_DIR})
# A stripped install (cmake --install --strip, the package) also loses the
# compilers' notes in .comment, which nothing at run time reads.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    set(kel_program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KEL_PROGRAM_DIR}/kelvane\")
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${kel_program}\" RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"objcopy could not remove .comment from \${kel_program}\")
    endif()
  endif()
")
# Marks the copy as installed: its folders are the system's, and kel.ini is
# written to the user's configuration folder, also when the folder is
# writable (root).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kelvane.installed DESTINATION ${KEL_PROGRAM_DIR})
# The installed kel.ini is the source's, never the build tree's: that one holds
# whatever the last run from the build tree saved.
install(FILES
    ${PROJECT_SOURCE_DIR}/data/info.txt
    ${PROJECT_SOURCE_DIR}/data/info.prt
    ${PROJECT_SOURCE_DIR}/data/kel.hlp
    ${PROJECT_SOURCE_DIR}/data/kel.ini
  DESTINATION ${KEL_DATA_DIR})
install(FILES ${KEL_QM_FILES} DESTINATION ${KEL_DATA_DIR}/translations)

install(CODE [[
  set(kel_bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin")
  file(MAKE_DIRECTORY "${kel_bin}")
  message(STATUS "Installing: ${kel_bin}/kelvane -> ../lib/kelvane/kelvane")
  file(CREATE_LINK ../lib/kelvane/kelvane "${kel_bin}/kelvane" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${kel_bin}/kelvane")
]])

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KEL_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${KEL_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size ${KEL_ICON_SIZES})
  install(FILES ${KEL_ICON_DIR}/${size}x${size}/apps/${KEL_APP_ID}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KEL_ICON_DIR}/scalable/apps/${KEL_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)

# The manual page and the changelog, compressed as Debian wants them (gzip -9,
# no name or time stamp in the header, so a rebuild gives the same bytes). The
# changelog is made from CHANGELOG.md in Debian's own format.
find_program(KEL_GZIP gzip REQUIRED)
mark_as_advanced(KEL_GZIP)
set(KEL_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/kelvane.1 ${KEL_PACKAGING_OUT}/man/kelvane.1 @ONLY)
add_custom_command(OUTPUT ${KEL_PACKAGING_OUT}/man/kelvane.1.gz
  COMMAND ${KEL_GZIP} -9nkf ${KEL_PACKAGING_OUT}/man/kelvane.1
  DEPENDS ${KEL_PACKAGING_OUT}/man/kelvane.1 ${PROJECT_SOURCE_DIR}/packaging/kelvane.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_command(OUTPUT ${KEL_PACKAGING_OUT}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${KEL_PACKAGING_OUT}/changelog
          -DPACKAGE=kelvane -DVERSION=${PROJECT_VERSION} -DMAINTAINER=${KEL_MAINTAINER}
          -P ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
  COMMAND ${KEL_GZIP} -9nkf ${KEL_PACKAGING_OUT}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake
  COMMENT "Making the Debian changelog from CHANGELOG.md"
  VERBATIM)
add_custom_target(kel_docs ALL DEPENDS ${KEL_PACKAGING_OUT}/man/kelvane.1.gz ${KEL_PACKAGING_OUT}/changelog.gz)
install(FILES ${KEL_PACKAGING_OUT}/man/kelvane.1.gz DESTINATION share/man/man1)
install(FILES ${KEL_PACKAGING_OUT}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${KEL_DOC_DIR})
# info.txt is what the program shows and prints, not documentation of the
# package, though lintian takes every *.txt for that.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME kelvane)

# The Debian package. dpkg-shlibdeps (Debian's dpkg-dev) works out the Qt
# libraries the program links. Named by hand: the print service's client
# library, which the program opens (dlopen) when it first prints rather than
# linking it, so dpkg-shlibdeps cannot see it (1.7.0 is the newest version
# among the functions it calls); and the fonts, since the window and the
# printouts are laid out for the metric-compatible faces they bring ("Arial",
# "Times New Roman", "Courier New"; "Comic Sans MS"; the sans-serif fallback).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvane")
set(CPACK_PACKAGE_CONTACT "${KEL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compute, plot and print biorhythms")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Kelvane computes a person's biorhythms from the birth date: the physical\n"
  "(23-day), emotional (28-day) and intellectual (33-day) cycles. It plots them\n"
  "over 51 days with a movable current day and its cycle states, searches for\n"
  "days on which all three cycles are high, low or critical, and prints the\n"
  "chart and an information text.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 1.7.0), fonts-liberation2, fonts-comic-neue, fonts-dejavu-core")
# Qt's Wayland platform plugin, so that the program runs as a Wayland client on
# a Wayland desktop (without it, Qt falls back on X11 through Xwayland).
# Qt's own translations, for the standard dialogs of a translated window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KEL_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the binary package; the source is the repository.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
