# The game's components, one library per subsystem folder, and the scenes that wire them.
# Subsystems reach each other's single instances, so their libraries may link in a cycle;
# CMake repeats static libraries on the link line for that.
ringfall_module(game_shell shell)
ringfall_module(game_helix helix)
ringfall_module(game_scenes scenes)
ringfall_link(game_shell platform game_helix)
ringfall_link(game_helix platform game_shell)
ringfall_link(game_scenes game_shell game_helix platform)

add_library(game INTERFACE)
target_link_libraries(game INTERFACE game_scenes game_shell game_helix platform)
