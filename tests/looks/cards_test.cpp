// A card is opaque: nothing of the screen it opens over shows through it.

#include <gtest/gtest.h>

#include <string>

#include "tests/looks/drawn_picture.h"

namespace {

using looks::Picture;
using looks::shoot;

struct Card {
  const char* name;
  const char* script;
  // Two runs whose screens behind the card differ: the stored scores or the level's colours.
  const char* options;
  const char* otherOptions;
  // The card's box on the canvas, inside its rounded corners.
  glm::vec2 min, max;
};

TEST(Cards, WhatLiesBehindACardDoesNotShowThroughIt) {
  const Card cards[] = {
      {"main menu help",
       "5 click HelpButton\n",
       "--frames 20",
       "--frames 20 --pref bestscore=987654 --pref score=88888",
       {110.0f, 310.0f},
       {970.0f, 1530.0f}},
      // Signed out in both runs: the local player's identifier differs from one data folder to another.
      {"settings",
       "5 click GamesButton\n",
       "--frames 20 --signin fail",
       "--frames 20 --signin fail --pref bestscore=987654 --pref score=88888",
       {90.0f, 140.0f},
       {990.0f, 1700.0f}},
      {"in-game help",
       "5 click PauseButton\n10 click HelpButton\n",
       "--scene GameScene --frames 20 --level 1",
       "--scene GameScene --frames 20 --level 2",
       {110.0f, 310.0f},
       {970.0f, 1530.0f}},
  };
  for (const Card& card : cards) {
    SCOPED_TRACE(card.name);
    // The pixels of the card's box that differ between the two runs.
    const auto differences = [&](const std::string& script) {
      const Picture one = shoot(card.options, script), other = shoot(card.otherOptions, script);
      EXPECT_EQ(one.width, 1080);
      EXPECT_EQ(other.width, 1080);
      int differ = 0;
      for (float y = card.min.y; y < card.max.y && one.width > 0 && other.width > 0; y += 2.0f) {
        for (float x = card.min.x; x < card.max.x; x += 2.0f) differ += one.at({x, y}) != other.at({x, y}) ? 1 : 0;
      }
      return differ;
    };
    EXPECT_GT(differences(""), 500) << "without the card the two screens differ there";
    EXPECT_EQ(differences(card.script), 0);
  }
}

}  // namespace
