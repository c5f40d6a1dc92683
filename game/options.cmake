target_sources(tallyhop_game PRIVATE optionsmenu.cpp
  numberofplayersdialog.h numberofplayersdialog.cpp
  equationoptionsdialog.h equationoptionsdialog.cpp)
