target_sources(tallyhop_game PRIVATE optionsmenu.cpp)
