# The game's media: sounds, ball pictures, icons and help page compiled in as Qt
# resources, and the sound layer that plays them. Included from game/CMakeLists.txt.
include(GNUInstallDirs)

set(TALLYHOP_MEDIA_DIR "${CMAKE_CURRENT_LIST_DIR}/resources")
# Where the help page is installed, for the help window's default path.
set(TALLYHOP_HELP_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/tallyhop/help")

add_library(tallyhop_media STATIC sound.h sound.cpp)
tallyhop_public_headers(tallyhop_media game sound.h)
target_link_libraries(tallyhop_media PUBLIC Qt6::Core Qt6::Multimedia)
tallyhop_strict(tallyhop_media)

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
  tallyhop_add_test(tst_sound SOURCES "${CMAKE_CURRENT_LIST_DIR}/tests/tst_sound.cpp"
                    LIBS tallyhop_media)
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
