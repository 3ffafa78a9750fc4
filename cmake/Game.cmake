# The game's components, one library per subsystem folder, and the scenes that wire them.
# Subsystems reach each other's single instances, so their libraries may link in a cycle;
# CMake repeats static libraries on the link line for that.
ringfall_module(game_shell shell)
ringfall_module(game_helix helix)
ringfall_module(game_scenes scenes)
ringfall_module(game_services services)
ringfall_module(game_localization localization)
ringfall_link(game_shell platform game_helix game_services)
ringfall_link(game_helix platform game_shell)
ringfall_link(game_services platform)
ringfall_link(game_localization platform)
ringfall_link(game_scenes game_shell game_helix game_services platform)

# Drivers of the game from outside: the autoplay bot (through the input state only) and the
# fixed timing scenario.
ringfall_module(game_autoplay app/autoplay)
ringfall_module(game_scenario app/scenario)
ringfall_link(game_autoplay game_helix game_shell platform)
ringfall_link(game_scenario game_scenes game_helix platform)

add_library(game INTERFACE)
target_link_libraries(game INTERFACE game_scenes game_shell game_helix game_services game_localization game_autoplay game_scenario platform)
