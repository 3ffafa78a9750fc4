/*
 * Runs the text check: for each language it first checks the cells the fillings read, then builds
 * each scene and checks its table labels, its visible labels and its button rows. Tables are
 * shared by all languages, while each language has a report of its own whose count is added to the
 * total. The total and the state of the output stream decide the exit status.
 */
#include "harness/text_check/text_check.h"

#include <map>
#include <string>
#include <vector>

#include "game/scene_names.h"
#include "harness/text_check/button_rows.h"
#include "harness/text_check/table_uses.h"
#include "harness/text_check/text_report.h"
#include "localization/csv_reader.h"
#include "localization/language_table.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/rect.h"
#include "platform/ui/size_groups.h"
#include "platform/ui/text/text_language.h"
#include "platform/ui/widgets.h"
#include "scenes/scene_catalog.h"

namespace {

const std::vector<std::string> kScenes = {scene_names::kMainScene, scene_names::kGameScene, scene_names::kThrowScene,
                                          scene_names::kFlappyScene};

// Each table is read once for the whole check.
class Tables {
 public:
  // The returned reference stays valid while other tables are added, because map nodes do not
  // move. A table that came back empty is kept too and not read again.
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
  // The old key is saved as a string before the new one is set, so the destructor can put it back
  // on every way out.
  explicit DisplayLanguage(std::string_view key) : previous_(engine::textLanguage()) { engine::setTextLanguage(key); }
  ~DisplayLanguage() { engine::setTextLanguage(previous_); }
  DisplayLanguage(const DisplayLanguage&) = delete;
  DisplayLanguage& operator=(const DisplayLanguage&) = delete;

 private:
  std::string previous_;
};

// Every label as the player sees it, grouped captions at their group's size, then every row of
// buttons whose captions came out at different sizes.
void checkLabels(const engine::Runtime& runtime, const std::string& scene, LanguageReport& report) {
  // Two passes are needed: a group's size depends on its members, so all of them are added before
  // sizeFor is asked for any label.
  engine::SizeGroups groups;
  runtime.forEachComponent<engine::Label>([&](const engine::Label& label) {
    const auto* rect = label.object().getComponent<engine::UiRect>();
    if (!rect || label.sizeGroup.empty() || label.text().empty()) return;
    const engine::UiRect::Box box = rect->box();
    groups.add(label.sizeGroup,
               engine::fitText(label.text(), engine::labelFitSpec(label, box.max - box.min)).layout.pixelSize);
  });
  std::map<const engine::Label*, float> drawnAt;
  runtime.forEachComponent<engine::Label>(
      [&](const engine::Label& label) { drawnAt[&label] = report.checkLabel(label, scene, groups.sizeFor(label)); });
  for (const auto& row : buttonRows(runtime)) {
    std::vector<std::pair<std::string, float>> captions;
    for (const engine::Label* caption : row) {
      // A size of 0 marks a label that draws nothing; it would otherwise make its row look uneven.
      if (drawnAt[caption] > 0.0f) captions.emplace_back(caption->object().parent()->name(), drawnAt[caption]);
    }
    report.checkRow(captions, scene);
  }
}

void checkLanguage(const Language& language, const SceneRegistry& registry, Tables& tables, LanguageReport& report) {
  // Set before any scene is built, since labels take their text in the display language, and held
  // until the last scene is checked.
  const DisplayLanguage display(language.key);
  for (const TableUse& use : fillingUses()) report.checkCell(tables[use.table], use);
  for (const std::string& scene : kScenes) {
    const bool built = probeScene(registry, scene, language.number, [&](engine::Runtime& runtime) {
      // Cells go before labels: a bad character is then reported under its table row, where a
      // translator can find it, and not again under the label.
      for (const TableUse& use : tableLabelUses(runtime)) report.checkCell(tables[use.table], use);
      checkLabels(runtime, scene, report);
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
  // Reads "no problems", "1 problem" or "2 problems".
  out << "check-texts: " << (problems == 0 ? std::string("no") : std::to_string(problems)) << " problem"
      << (problems == 1 ? "" : "s") << " in " << kLanguageCount << " languages (";
  for (std::size_t i = 0; i < kScenes.size(); ++i) out << (i ? ", " : "") << kScenes[i];
  out << ")" << std::endl;
  // A stream that failed also gives 1, since the report may then be incomplete.
  return problems == 0 && out ? 0 : 1;
}
