target_sources(tallyhop_game PRIVATE
  helpmenu.cpp
  aboutdialog.h aboutdialog.cpp
  splashwindow.h splashwindow.cpp
  helpwindow.h helpwindow.cpp)

set_source_files_properties(aboutdialog.cpp PROPERTIES
  COMPILE_DEFINITIONS "TALLYHOP_VERSION=\"${PROJECT_VERSION}\"")

# The installed help page, found beside the program first (relocated or staged
# installs), then under the configured prefix.
cmake_path(ABSOLUTE_PATH TALLYHOP_HELP_INSTALL_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE _tallyhop_help_full)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE _tallyhop_bin_full)
file(RELATIVE_PATH _tallyhop_help_from_bin "${_tallyhop_bin_full}" "${_tallyhop_help_full}")
set_source_files_properties(helpwindow.cpp PROPERTIES COMPILE_DEFINITIONS
  "TALLYHOP_HELP_FROM_BINDIR=\"${_tallyhop_help_from_bin}\";TALLYHOP_HELP_INSTALLED=\"${_tallyhop_help_full}\"")
