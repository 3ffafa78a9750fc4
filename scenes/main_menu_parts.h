#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "localization/main_local.h"
#include "localization/table_labels.h"
#include "scenes/ui_kit/ui_kit.h"

class MainManager;
class GoogleManager;
class AndroidShare;

// What the builders of the main menu's parts share: the scene's components, and the two ways a
// label gets its words (a label of the language component, or a row of "expp").
struct MainMenuParts {
  engine::Runtime& runtime;
  MainManager& manager;
  MainLocal& local;
  TableLabels& texts;

  // The label takes its row (with these arguments) in the language in force.
  void text(engine::Label* label, std::size_t row, std::vector<std::string> arguments = {});
  // A button whose caption is a label of the language component.
  engine::Button& button(std::string name, engine::Object& parent, ui_kit::Place place, std::string caption,
                         glm::vec4 color, std::function<void()> handler, engine::Ref<engine::Label> MainLocal::*field);
  // A button whose caption is a row of "expp".
  engine::Button& button(std::string name, engine::Object& parent, ui_kit::Place place, std::string caption,
                         glm::vec4 color, std::function<void()> handler, std::size_t row,
                         std::vector<std::string> arguments = {});
};

// The settings panel, where the player signs in to the game services and opens their screens.
void buildSignInPanel(MainMenuParts& m, GoogleManager& games);
// The share button and the outside pages' buttons on the menu screen.
void buildOutsideLinks(MainMenuParts& m, engine::Object& screen, AndroidShare& share);
