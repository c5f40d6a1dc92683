target_sources(tallyhop_game PRIVATE
  optionsmenu.cpp
  numberofplayersdialog.cpp
  equationoptionsdialog.cpp)
list(APPEND TALLYHOP_GAME_HEADERS numberofplayersdialog.h equationoptionsdialog.h)
