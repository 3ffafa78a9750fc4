#pragma once

#include <map>
#include <string>

namespace engine {

class Runtime;

// How many times each named sound of a runtime started where a player hears it, counted by the
// sources themselves: a start that no device plays still counts, one on a muted, disabled or
// inactive source or without a clip does not. It lives as long as its runtime.
class PlayTally {
 public:
  // The runtime's tally, made and owned by its services on first use.
  static PlayTally& of(Runtime& runtime);

  void count(const std::string& name) { ++plays_[name]; }
  // Name to starts, only names that have started.
  const std::map<std::string, int>& plays() const { return plays_; }

 private:
  std::map<std::string, int> plays_;
};

}  // namespace engine
