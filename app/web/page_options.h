#pragma once

#include <string>
#include <vector>

#include "app/options.h"

// The options of a page come from its address's query, one "--name" or "--name=value" word per
// query field. Each word is checked alone: a word the parser refuses, or one that needs what a
// page lacks (files of the player's own, a second process, a terminal), is left out and said, and
// the game starts with the others.
struct PageOptions {
  Options options;
  std::vector<std::string> refused;  // one line each, for the console
};

PageOptions pageOptions(const std::vector<std::string>& words);
