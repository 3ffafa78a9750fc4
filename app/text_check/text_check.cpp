/*
 * Checks the texts of each language in turn and adds up the problems. For one language, the rows
 * of the fill lists come first, then each scene is built and its table rows and labels are
 * checked. The parsed tables are shared by all languages, while each language gets a new
 * LanguageReport, since the same row has another cell to check there.
 */
#include "app/text_check/text_check.h"

#include <map>
#include <string>
#include <vector>

#include "app/text_check/table_uses.h"
#include "app/text_check/text_report.h"
#include "game/scene_names.h"
#include "localization/csv_reader.h"
#include "localization/language_table.h"
#include "platform/ui/text/text_language.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_catalog.h"

namespace {

const std::vector<std::string> kScenes = {scene_names::kMainScene, scene_names::kGameScene};

// Each table is read once for the whole check.
class Tables {
 public:
  // Map entries do not move when others are added, so a returned reference stays valid as long as
  // this object.
  const CsvTable& operator[](const std::string& name) {
    auto it = tables_.find(name);
    if (it == tables_.end()) it = tables_.emplace(name, CSVReader::Read(name)).first;
    return it->second;
  }

 private:
  std::map<std::string, CsvTable> tables_;
};

// Labels set their text in the display language; the check sets each language in turn.
class DisplayLanguage {
 public:
  explicit DisplayLanguage(std::string_view key) : previous_(engine::textLanguage()) { engine::setTextLanguage(key); }
  ~DisplayLanguage() { engine::setTextLanguage(previous_); }
  DisplayLanguage(const DisplayLanguage&) = delete;
  DisplayLanguage& operator=(const DisplayLanguage&) = delete;

 private:
  std::string previous_;
};

void checkLanguage(const Language& language, const SceneRegistry& registry, Tables& tables, LanguageReport& report) {
  // Must outlive the probes below, as labels are built and measured under this language.
  const DisplayLanguage display(language.key);
  for (const TableUse& use : fillingUses()) report.checkCell(tables[use.table], use);
  for (const std::string& scene : kScenes) {
    const bool built = probeScene(registry, scene, language.number, [&](engine::Runtime& runtime) {
      // Cells go before labels, so a bad character in a table text is reported by its row and not
      // again by the label showing it.
      for (const TableUse& use : tableLabelUses(runtime)) report.checkCell(tables[use.table], use);
      runtime.forEachComponent<engine::Label>([&](const engine::Label& label) { report.checkLabel(label, scene); });
    });
    if (!built) report.problem("no scene named " + scene);
  }
}

}  // namespace

int checkTexts(std::ostream& out) { return checkTexts(out, registerScenes); }

int checkTexts(std::ostream& out, const SceneRegistry& registry) {
  Tables tables;
  std::size_t problems = 0;
  for (const Language& language : languageTable()) {
    LanguageReport report(language, out);
    checkLanguage(language, registry, tables, report);
    problems += report.problems();
  }
  out << "check-texts: " << (problems == 0 ? std::string("no") : std::to_string(problems)) << " problem"
      << (problems == 1 ? "" : "s") << " in " << kLanguageCount << " languages (";
  for (std::size_t i = 0; i < kScenes.size(); ++i) out << (i ? ", " : "") << kScenes[i];
  out << ")" << std::endl;
  // The endl above has flushed the stream, so a failed write shows here and gives 1 even with no
  // problems found.
  return problems == 0 && out ? 0 : 1;
}
