#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/online/game_services.h"

// The words of the game-services client's own screens and the names of the achievements and
// leaderboards they list: on the first frame each takes its row of a text table in the language
// in force, and the whole goes to the client. With no language in force, or a row the table
// lacks, the English of the client's defaults and of the entries' fallbacks stands.
class ServiceScreenTexts : public engine::Component {
 public:
  struct Caption {
    std::string engine::ScreenTexts::*field;
    std::size_t row = 0;
  };
  struct Listed {
    std::string id;
    std::size_t row = 0;
    std::vector<std::string> arguments;  // for the row's {0}, {1}...
    std::string fallback;
  };
  std::string table;
  std::vector<Caption> captions;
  std::vector<Listed> achievements;
  std::vector<Listed> leaderboards;

  void start() override;
};
