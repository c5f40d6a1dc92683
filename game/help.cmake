target_sources(tallyhop_game PRIVATE helpmenu.cpp)
