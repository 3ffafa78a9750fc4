/*
 * Fills a caller's StageLocal with fixed English captions by plain assignment, replacing whatever
 * those fields held before.
 */
#include "scenes/stage_texts.h"

#include "localization/stage_local.h"

// Nothing is read or tested first, so code that writes translated words into the same object has
// to run after this call, or the English takes their place.
void giveStartingTexts(StageLocal& local) {
  local.stagename = "Level";
  local.scorename = "Score";
  local.SoundOn = "Sound on";
  local.SoundOff = "Sound off";
  local.Help = "Help";
  local.Menu = "MAIN MENU";
  local.Startagainname = "RESTART";
  local.continuename = "CONTINUE";
  local.Gamegiveup = "Give up this run?";
  local.GameExit = "Quit to the main menu?";
  local.Clearname = "Level complete!";
  local.nextstagename = "Tap for the next level";
  local.Failedname = "Game over";
  local.RETRY = "RETRY";
  local.Help1 = "How to play";
  local.Help2 = "CLOSE";
  local.Helpin = "Help";
  local.BestScore = "Best";
  local.HelpString1 = "Drag sideways to turn the tower. Guide the ball into the gap so it drops to the next ring.";
  local.HelpString2 = "Dark red segments end the run. Bounce only on the bright ones.";
  local.HelpString3 = "Land on the gold ring at the bottom to clear the level. Every level adds a ring.";
}
