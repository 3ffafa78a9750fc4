#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/app/system_language.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

class StageLocal;

// One text of the game scene: its row in the "localgameplay" table and the field it fills.
struct StageTextEntry {
  std::size_t row;
  std::string StageLocal::*text;
};

// The game scene's language: on the first frame, fills its texts from the "localgameplay" table
// and then shows them in the pause, help, end-of-game and level labels. The scene's starting
// texts stay when no language is in force.
class StageLocal : public engine::Component {
 public:
  engine::Ref<engine::Label> stagenameText, scorenameText, SoundOnText, SoundOffText, HelpText, MenuText, MenuText1,
      StartagainnameText, continuenameText, GamegiveupText, GameExitText, ClearnameText, nextstagenameText,
      FailednameText, RETRYText, HelpText1, HelpText2, HelpinText, BestScoreText, MenuHelpText1, MenuHelpText2,
      MenuHelpText3;
  std::string stagename, scorename, SoundOn, SoundOff, Help, Menu, Startagainname, continuename, Gamegiveup, GameExit,
      Clearname, nextstagename, Failedname, RETRY, Help1, Help2, HelpString1, HelpString2, HelpString3;
  std::string clearnames, nextstagenames, failednames, retrys, helps1, helps2;
  std::string Helpin, BestScore;
  std::int32_t LanguageStats = 0;

  void awake() override;
  void start() override;

  // The table the texts come from, and its texts in the order they are filled.
  static constexpr std::string_view kTable = "localgameplay";
  static std::span<const StageTextEntry> fillList();

 private:
  bool fillTexts();
  void showTexts();

  engine::SystemLanguage language = engine::SystemLanguage::Unknown;
};
