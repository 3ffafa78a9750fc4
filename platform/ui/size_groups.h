#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Label;

// Captions that stand side by side, a row of buttons, read as one set only at one size. Labels
// that name the same size group are set at the smallest size any of them fits at on its own.
class SizeGroups {
 public:
  // Starts a new round of members. Groups seen in the last round keep their capacity, so that a
  // round like the one before allocates nothing.
  void clear();
  // A member of `group` fits its box at `fittedSize`.
  void add(const std::string& group, float fittedSize);
  // The largest size to set `label` at: its own, or its group's where that is smaller.
  float sizeFor(const Label& label) const;

 private:
  struct Size {
    float pixels = 0.0f;
    bool seen = false;
  };
  std::unordered_map<std::string, Size> sizes_;
};

}  // namespace engine
