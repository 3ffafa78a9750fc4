/*
 * Lists the table rows the game reads, from the fill lists of the two fillings and from the label
 * components of a built scene. Duplicates are kept; whoever checks the rows has to skip repeats.
 */
#include "harness/text_check/table_uses.h"

#include "localization/main_local.h"
#include "localization/stage_local.h"
#include "localization/table_labels.h"

std::vector<TableUse> fillingUses() {
  std::vector<TableUse> uses;
  for (const MenuTextEntry& entry : MainLocal::fillList()) uses.push_back({std::string(MainLocal::kTable), entry.row});
  for (const StageTextEntry& entry : StageLocal::fillList()) {
    uses.push_back({std::string(StageLocal::kTable), entry.row});
  }
  return uses;
}

std::vector<TableUse> tableLabelUses(const engine::Runtime& runtime) {
  std::vector<TableUse> uses;
  // A component names one table for all its entries, so each entry gives one use of that table.
  runtime.forEachComponent<TableLabels>([&](const TableLabels& labels) {
    for (const TableLabels::Entry& entry : labels.entries) uses.push_back({labels.table, entry.row});
  });
  return uses;
}
