# The game's media: sounds, ball pictures, icons and help page compiled in as Qt
# resources, and the sound layer that plays them. Included from game/CMakeLists.txt.
include(GNUInstallDirs)

set(TALLYHOP_MEDIA_DIR "${CMAKE_CURRENT_LIST_DIR}/resources")
# Where the help page is installed, for the help window's default path.
set(TALLYHOP_HELP_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/tallyhop/help")

add_library(tallyhop_media STATIC
  "${CMAKE_CURRENT_LIST_DIR}/sound.h"
  "${CMAKE_CURRENT_LIST_DIR}/sound.cpp")
target_include_directories(tallyhop_media PUBLIC "${PROJECT_SOURCE_DIR}")
target_link_libraries(tallyhop_media PUBLIC Qt6::Core Qt6::Multimedia)
tallyhop_strict(tallyhop_media)

# tallyhop.qrc stays the one list of resources (Qt Creator and rcc read it too). Each of
# its prefixes becomes a qt_add_resources() call on the target, because that form
# links the resources as object files: from a plain static library nothing would
# reference them and the linker would drop them.
file(READ "${TALLYHOP_MEDIA_DIR}/tallyhop.qrc" _tallyhop_qrc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TALLYHOP_MEDIA_DIR}/tallyhop.qrc")
string(REGEX MATCHALL "<qresource[^>]*>[^<]*(<file[^>]*>[^<]*</file>[^<]*)*</qresource>"
       _tallyhop_blocks "${_tallyhop_qrc}")
if(NOT _tallyhop_blocks)
  message(FATAL_ERROR "tallyhop.qrc lists no resources")
endif()
foreach(_block IN LISTS _tallyhop_blocks)
  if(NOT _block MATCHES "prefix=\"/([^\"]*)\"")
    message(FATAL_ERROR "tallyhop.qrc: a qresource without a prefix")
  endif()
  set(_prefix "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "<file[^>]*>[^<]*</file>" _entries "${_block}")
  set(_files "")
  foreach(_entry IN LISTS _entries)
    string(REGEX MATCH ">([^<]*)<" _ "${_entry}")
    set(_file "${TALLYHOP_MEDIA_DIR}/${CMAKE_MATCH_1}")
    if(_entry MATCHES "alias=\"([^\"]*)\"")
      set_source_files_properties("${_file}" PROPERTIES QT_RESOURCE_ALIAS "${CMAKE_MATCH_1}")
    endif()
    list(APPEND _files "${_file}")
  endforeach()
  qt_add_resources(tallyhop_media "tallyhop_${_prefix}" PREFIX "/${_prefix}" FILES ${_files})
endforeach()

if(BUILD_TESTING)
  tallyhop_add_test(tst_sound SOURCES "${CMAKE_CURRENT_LIST_DIR}/tests/tst_sound.cpp"
                    LIBS tallyhop_media)
endif()

# For installs: the icon in every size (desktop.cmake adds the scalable one) and
# the help page.
foreach(_size 16 32 48 64 128 256)
  install(FILES "${TALLYHOP_MEDIA_DIR}/icons/tallyhop-${_size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps"
          RENAME tallyhop.png)
endforeach()
install(FILES "${TALLYHOP_MEDIA_DIR}/help/directions.html"
        DESTINATION "${TALLYHOP_HELP_INSTALL_DIR}")

# The media are generated; make-media.py --check finds files that no longer match it.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(BUILD_TESTING AND Python3_Interpreter_FOUND)
  add_test(NAME media_up_to_date
           COMMAND Python3::Interpreter "${TALLYHOP_MEDIA_DIR}/make-media.py" --check)
endif()
