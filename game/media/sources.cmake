# SPDX-FileCopyrightText: 2026 Tallyhop developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's media: sounds, ball pictures, icons and help page compiled in as Qt
# resources, the sound layer that plays them, and the game in the user's
# language. Included from game/CMakeLists.txt.
include(GNUInstallDirs)

set(TALLYHOP_MEDIA_DIR "${CMAKE_CURRENT_SOURCE_DIR}/resources")
# Where the help page is installed, for the help window's default path.
set(TALLYHOP_HELP_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/tallyhop/help")

add_library(tallyhop_media STATIC
  media/sound.h media/sound.cpp media/soundbackend.h media/wave.h media/wave.cpp
  media/fonts.h media/fonts.cpp media/pictures.h media/pictures.cpp)
tallyhop_public_headers(tallyhop_media game media/sound.h media/wave.h media/fonts.h
                        media/pictures.h)
target_link_libraries(tallyhop_media PUBLIC Qt6::Gui)
# The module's file name and folder come from <game/buildconfig.h>.
target_include_directories(tallyhop_media PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/buildconfig")
tallyhop_strict(tallyhop_media)

# The playing itself: a plugin of the program's own that speaks the sound
# server's protocol (pulseprotocol.*) over its local socket, with Qt Core alone.
# The sound layer loads it when the first game starts, so it stays out of the
# start and out of muted runs. It sits beside the program in the build tree and
# in a private folder when installed.
add_library(tallyhop_pulseprotocol STATIC media/pulseprotocol.h media/pulseprotocol.cpp)
set_target_properties(tallyhop_pulseprotocol PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(tallyhop_pulseprotocol PUBLIC Qt6::Core)
# The plugin and its tests include it by its own name.
target_include_directories(tallyhop_pulseprotocol INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}/media")
tallyhop_strict(tallyhop_pulseprotocol)
add_library(tallyhop_sound MODULE media/pulsesound.cpp media/soundbackend.h media/wave.h)
set_target_properties(tallyhop_sound PROPERTIES
  OUTPUT_NAME tallyhop-sound
  LIBRARY_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")
target_link_libraries(tallyhop_sound PRIVATE tallyhop_pulseprotocol Qt6::Core)
# Only for the header that describes a wave.
target_include_directories(tallyhop_sound PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/tallyhop_media_include")
tallyhop_strict(tallyhop_sound)
set(TALLYHOP_SOUND_MODULE_FILE
    "${CMAKE_SHARED_MODULE_PREFIX}tallyhop-sound${CMAKE_SHARED_MODULE_SUFFIX}")
set(TALLYHOP_SOUND_PLUGIN_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/tallyhop")
file(RELATIVE_PATH TALLYHOP_SOUND_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBDIR}/tallyhop")
# Whatever plays sounds through the layer gets the plugin built with it.
add_dependencies(tallyhop_media tallyhop_sound)
install(TARGETS tallyhop_sound LIBRARY DESTINATION "${TALLYHOP_SOUND_PLUGIN_INSTALL_DIR}")

# The resources, one plain list per folder; each folder is its own prefix
# (":/sounds/right_answer_sound.wav"). qt_add_resources() on the target links them
# as object files: from a plain static library nothing would reference them and
# the linker would drop them.
function(tallyhop_media_folder folder)
  list(TRANSFORM ARGN PREPEND "${TALLYHOP_MEDIA_DIR}/${folder}/" OUTPUT_VARIABLE files)
  qt_add_resources(tallyhop_media "tallyhop_${folder}" PREFIX "/${folder}"
                   BASE "${TALLYHOP_MEDIA_DIR}/${folder}" FILES ${files})
endfunction()
set(TALLYHOP_ICON_SIZES 16 32 48 64 128 256)
list(TRANSFORM TALLYHOP_ICON_SIZES REPLACE "(.+)" "tallyhop-\\1.png" OUTPUT_VARIABLE _icons)
tallyhop_media_folder(sounds right_answer_sound.wav wrong_answer_sound.wav clapping_sound.wav)
tallyhop_media_folder(pictures ball.png ball_out_left.png ball_out_right.png)
tallyhop_media_folder(icons ${_icons} tallyhop.svg)
# The directions in English and in each language they are translated into.
set(TALLYHOP_HELP_PAGES directions.html directions_de.html directions_fr.html)
tallyhop_media_folder(help ${TALLYHOP_HELP_PAGES})

if(BUILD_TESTING)
  tallyhop_add_test(tst_sound SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_sound.cpp"
                    LIBS tallyhop_media tallyhop_pulseprotocol)
  target_compile_definitions(tst_sound PRIVATE
    TALLYHOP_SOUND_PLUGIN_BUILD_DIR="$<TARGET_FILE_DIR:tallyhop_sound>")
endif()

# For installs: the icon in every size (desktop.cmake adds the scalable one) and
# the help page.
foreach(_size IN LISTS TALLYHOP_ICON_SIZES)
  install(FILES "${TALLYHOP_MEDIA_DIR}/icons/tallyhop-${_size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps"
          RENAME tallyhop.png)
endforeach()
list(TRANSFORM TALLYHOP_HELP_PAGES PREPEND "${TALLYHOP_MEDIA_DIR}/help/" OUTPUT_VARIABLE _pages)
install(FILES ${_pages} DESTINATION "${TALLYHOP_HELP_INSTALL_DIR}")

# The media are generated; make-media.py --check finds files that no longer match it.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(BUILD_TESTING AND Python3_Interpreter_FOUND)
  add_test(NAME media_up_to_date
           COMMAND Python3::Interpreter "${TALLYHOP_MEDIA_DIR}/make-media.py" --check)
endif()

# The game in the user's language: the catalogues in translations/, built into
# the program, and the code that picks and installs them (with the Hall of
# Fame's and Qt's own). The rules' texts (results, rally) are the game's too.
include(TallyhopTranslations)
target_sources(tallyhop_game PRIVATE media/translations.cpp)
list(APPEND TALLYHOP_GAME_HEADERS media/translations.h)
# The desktop entry and the metainfo speak the same languages (desktop.cmake).
set(TALLYHOP_LANGUAGES de fr)
tallyhop_translations(tallyhop_game tallyhop LANGUAGES ${TALLYHOP_LANGUAGES} ALSO_FROM tallyhop_rules)
