#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets.h"

// Labels beyond the two fillings' own lists (confirmations, captions, page counters, the
// sign-in panel): on the first frame each takes its row of a text table in the language in
// force. A row's text may hold {0}, {1}... for the entry's arguments ("{0} / {1}"). With no
// language in force, or a row the table lacks, a label keeps the text the scene gave it.
class TableLabels : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::Label> label;
    std::size_t row = 0;
    std::vector<std::string> arguments;
  };
  std::string table;
  std::vector<Entry> entries;

  void start() override;
};

// `pattern` with each {n} replaced by arguments[n]; unknown places stay as they are.
std::string formatText(const std::string& pattern, const std::vector<std::string>& arguments);
