# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# How an installed Tallyhop meets the desktop: its menu entry, software-centre
# metainfo, scalable icon and manual page, with the validators of each format.
# Included from game/CMakeLists.txt.
include(GNUInstallDirs)

# The program announces this id (QGuiApplication::desktopFileName) so that docks and
# Wayland compositors can match its windows to the entry; the metainfo names the
# same id.
set(TALLYHOP_DESKTOP_ID "org.tallyhop.Tallyhop")
set(_tallyhop_desktop_dir "${CMAKE_CURRENT_LIST_DIR}/resources/desktop")
set(_tallyhop_desktop_in "${_tallyhop_desktop_dir}/${TALLYHOP_DESKTOP_ID}.desktop.in")
set(_tallyhop_metainfo_in "${_tallyhop_desktop_dir}/${TALLYHOP_DESKTOP_ID}.metainfo.xml.in")
set(TALLYHOP_DESKTOP_FILE "${CMAKE_CURRENT_BINARY_DIR}/${TALLYHOP_DESKTOP_ID}.desktop")
set(_tallyhop_metainfo_file "${CMAKE_CURRENT_BINARY_DIR}/${TALLYHOP_DESKTOP_ID}.metainfo.xml")

# The menu entry and the metainfo in every language of po/LINGUAS, made from
# the templates and the .po files with gettext (po/update takes new texts into
# them). The metainfo's rules of what is translated are our own
# (its/tallyhop-metainfo.*), found by their name: msgfmt would otherwise take
# whichever rules other packages installed.
# A build only to play (make run) does without them, and without gettext.
find_program(TALLYHOP_MSGFMT msgfmt)
if(NOT TALLYHOP_MSGFMT AND BUILD_TESTING)
  message(FATAL_ERROR "msgfmt (gettext) makes the desktop entry and metainfo; scripts/install-deps brings it")
endif()
if(TALLYHOP_MSGFMT)
file(STRINGS "${_tallyhop_desktop_dir}/po/LINGUAS" _tallyhop_linguas REGEX "^[^#]")
list(TRANSFORM _tallyhop_linguas PREPEND "${_tallyhop_desktop_dir}/po/" OUTPUT_VARIABLE _tallyhop_po)
list(TRANSFORM _tallyhop_po APPEND ".po")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_tallyhop_desktop_dir}/po/LINGUAS")
add_custom_command(OUTPUT "${TALLYHOP_DESKTOP_FILE}"
  COMMAND "${TALLYHOP_MSGFMT}" --desktop "--template=${_tallyhop_desktop_in}"
          -d "${_tallyhop_desktop_dir}/po" -o "${TALLYHOP_DESKTOP_FILE}"
  DEPENDS "${_tallyhop_desktop_in}" ${_tallyhop_po} "${_tallyhop_desktop_dir}/po/LINGUAS"
  COMMENT "Desktop entry in every language")
add_custom_command(OUTPUT "${_tallyhop_metainfo_file}"
  COMMAND "${CMAKE_COMMAND}" -E env "GETTEXTDATADIRS=${_tallyhop_desktop_dir}"
          "${TALLYHOP_MSGFMT}" --xml -L TallyhopMetaInfo "--template=${_tallyhop_metainfo_in}"
          -d "${_tallyhop_desktop_dir}/po" -o "${_tallyhop_metainfo_file}"
  DEPENDS "${_tallyhop_metainfo_in}" ${_tallyhop_po} "${_tallyhop_desktop_dir}/po/LINGUAS"
          "${_tallyhop_desktop_dir}/its/tallyhop-metainfo.its"
          "${_tallyhop_desktop_dir}/its/tallyhop-metainfo.loc"
  COMMENT "Metainfo in every language")
add_custom_target(tallyhop_desktop_files ALL
                  DEPENDS "${TALLYHOP_DESKTOP_FILE}" "${_tallyhop_metainfo_file}")
install(FILES "${TALLYHOP_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_tallyhop_metainfo_file}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
else()
  message(STATUS "No msgfmt: the desktop entry and the metainfo are not built")
endif()
# make translations: the templates' texts into the .pot and the .po files.
add_custom_target(update_desktop_translations
  COMMAND sh "${_tallyhop_desktop_dir}/po/update"
  COMMENT "Taking the desktop entry's and metainfo's texts into po/")

# The newest release of the metainfo dates the manual page, so a release is
# written down in one place.
file(STRINGS "${_tallyhop_metainfo_in}" _tallyhop_release LIMIT_COUNT 1
     REGEX "<release version=\"[^\"]+\" date=\"[0-9-]+\"")
if(NOT _tallyhop_release MATCHES "date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${_tallyhop_metainfo_in} names no dated release")
endif()
set(TALLYHOP_RELEASE_DATE "${CMAKE_MATCH_1}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_tallyhop_metainfo_in}")

set(TALLYHOP_HELP_FULL_PATH "${TALLYHOP_HELP_INSTALLED}/directions.html")
configure_file("${CMAKE_CURRENT_LIST_DIR}/resources/man/tallyhop.6.in"
               "${CMAKE_CURRENT_BINARY_DIR}/tallyhop.6" @ONLY)

# The game reads its catalogues from inside the program. A copy of each
# where AppStream looks for the metainfo's <translation type="qt">, so that a
# software centre measures and lists the languages the game speaks.
foreach(_language IN LISTS TALLYHOP_LANGUAGES)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/tallyhop_${_language}.qm"
          DESTINATION "${CMAKE_INSTALL_LOCALEDIR}/${_language}/LC_MESSAGES" RENAME tallyhop.qm)
endforeach()
install(FILES "${CMAKE_CURRENT_LIST_DIR}/resources/icons/tallyhop.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/tallyhop.6" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

if(BUILD_TESTING)
  # The validators are named, not looked for: on a machine without them the
  # checks fail instead of vanishing (scripts/install-deps brings them).
  add_test(NAME desktop_entry_valid
           COMMAND desktop-file-validate "${TALLYHOP_DESKTOP_FILE}")
  add_test(NAME metainfo_valid
           COMMAND appstreamcli validate --no-net "${_tallyhop_metainfo_file}")
  # groff reports mistakes as warnings and still succeeds; any output is a fault.
  add_test(NAME manual_page_clean
           COMMAND groff -man -ww -z -Tutf8 "${CMAKE_CURRENT_BINARY_DIR}/tallyhop.6")
  set_tests_properties(manual_page_clean PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  # Hints, such as a second main category, are printed but do not fail the tool.
  set_tests_properties(desktop_entry_valid PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  # Every language of the game in both files, whole, current and agreeing.
  add_test(NAME desktop_files_languages
           COMMAND python3 "${_tallyhop_desktop_dir}/check-languages.py" "${TALLYHOP_DESKTOP_FILE}"
                   "${_tallyhop_metainfo_file}" ${TALLYHOP_LANGUAGES})
  # A version bump must reach the release notes the packages and software centres show.
  add_test(NAME release_notes_current
           COMMAND "${CMAKE_COMMAND}" -DVERSION=${PROJECT_VERSION}
                   "-DMETAINFO=${_tallyhop_metainfo_in}"
                   "-DCHANGELOG=${PROJECT_SOURCE_DIR}/debian/changelog"
                   -P "${CMAKE_CURRENT_LIST_DIR}/releasecheck.cmake")
endif()
