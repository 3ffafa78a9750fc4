#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

// A row of a text table that something in the game reads.
struct TableUse {
  std::string table;
  std::size_t row;
  bool operator==(const TableUse&) const = default;
};

// The rows the two fillings read, menu first, each in its fill list's order.
std::vector<TableUse> fillingUses();

// The rows the TableLabels components of a built scene read.
std::vector<TableUse> tableLabelUses(const engine::Runtime& runtime);
