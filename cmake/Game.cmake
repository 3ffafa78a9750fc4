# The game's components, one library per subsystem folder, and the scenes that wire them.
# Subsystems reach each other's single instances, so their libraries may link in a cycle;
# CMake repeats static libraries on the link line for that.
ringfall_module(game_keys game)
ringfall_module(game_shell shell)
ringfall_module(game_helix helix)
ringfall_module(game_scenes scenes)
ringfall_module(game_ui_kit scenes/ui_kit)
ringfall_module(game_art scenes/art)
ringfall_module(game_services services)
ringfall_module(game_localization localization)
ringfall_module(game_throw modes/throw)
ringfall_module(game_flappy modes/flappy)
ringfall_link(game_keys platform_core)
# The level run and the end-of-game screen call each other; the menus drive the banner slots.
ringfall_link(game_shell PUBLIC platform_api PRIVATE game_keys game_helix game_services)
ringfall_link(game_helix PUBLIC platform_api PRIVATE game_keys game_shell)
ringfall_link(game_services PUBLIC platform_api PRIVATE game_keys)
ringfall_link(game_localization PUBLIC platform_api PRIVATE game_keys)
ringfall_link(game_throw PUBLIC platform_api PRIVATE game_keys)
ringfall_link(game_flappy PUBLIC platform_api PRIVATE game_keys)
# The UI kit is the menus' look; the art generators paint the flight's pictures and the court's
# shapes, some with the kit's colours.
ringfall_link(game_ui_kit PUBLIC platform_api)
ringfall_link(game_art PUBLIC platform_api PRIVATE game_ui_kit)
ringfall_link(game_scenes PUBLIC platform_api game_ui_kit game_art PRIVATE game_keys game_shell game_helix game_services game_localization
              game_throw game_flappy)

# Drivers of the game from outside: the autoplay bot (through the input state only) and the
# fixed timing scenario.
ringfall_module(game_autoplay harness/autoplay)
ringfall_module(game_scenario harness/scenario)
ringfall_link(game_autoplay PUBLIC platform_api PRIVATE game_keys game_helix game_shell game_throw game_flappy)
ringfall_link(game_scenario PUBLIC platform_api PRIVATE game_scenes game_helix)

add_library(game INTERFACE)
target_link_libraries(game INTERFACE game_keys game_scenes game_ui_kit game_art game_shell game_helix game_services game_localization game_throw
                                     game_flappy game_autoplay game_scenario platform)
