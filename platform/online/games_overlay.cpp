/*
 * Builds a full-screen panel from UI objects in two steps. contentOf turns the requested screen,
 * the game's words and the unlocked flags into plain strings and badge colours; show then lays
 * these out as a bar, title, optional subtitle, rows and closing hint. The pieces under the root
 * are placed through node, and only the rows depend on reading direction, since the rest is
 * centred. root_ refers to the tree on display, and show closes the previous one before building,
 * so the two never pile up.
 */
#include "platform/online/games_overlay.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/ui/rect.h"
#include "platform/ui/widgets.h"

namespace engine {
namespace {

constexpr glm::vec4 kBackdrop{0.08f, 0.09f, 0.11f, 1.0f};
constexpr glm::vec4 kRow{0.15f, 0.16f, 0.19f, 1.0f};
constexpr glm::vec4 kAccent{0.18f, 0.74f, 0.52f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.25f, 1.0f};
constexpr glm::vec4 kLockedBadge{0.33f, 0.34f, 0.39f, 1.0f};
constexpr glm::vec4 kText{0.95f, 0.96f, 0.98f, 1.0f};
constexpr glm::vec4 kDim{0.62f, 0.65f, 0.72f, 1.0f};

constexpr float kRowWidth = 940.0f;
constexpr float kRowHeight = 170.0f;
// Measured from one row's top to the next, so rows 170 high are left 26 apart.
constexpr float kRowStep = 196.0f;
// The subtitle's box runs from -255 down to -335, so the first row starts 45 below it.
constexpr float kFirstRowTop = -380.0f;

// A UI object in its parent's rectangle, its top-centre (or whichever anchor) at the offset.
Object& node(Runtime& runtime, const std::string& name, Object& parent, glm::vec2 anchor, glm::vec2 offset,
             glm::vec2 size) {
  Object& object = runtime.createObject(name, &parent);
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = anchor;
  rect.pivot = anchor;
  rect.offset = offset;
  rect.size = size;
  return object;
}

Label& text(Runtime& runtime, const std::string& name, Object& parent, glm::vec2 anchor, glm::vec2 offset,
            glm::vec2 size, const std::string& words, float fontSize, glm::vec4 color, TextAlign align) {
  auto& label = node(runtime, name, parent, anchor, offset, size).addComponent<Label>();
  label.setText(words);
  label.setFontSize(fontSize);
  label.color = color;
  label.align = align;
  label.wrap = false;
  return label;
}

// The presses on a row land on the overlay's one button behind it.
Image& fill(Object& object, glm::vec4 color, float corner) {
  auto& image = object.addComponent<Image>();
  image.color = color;
  image.cornerRadius = corner;
  image.raycastTarget = false;
  return image;
}

struct Row {
  std::string name;
  std::string state;      // right-hand text; empty for none
  glm::vec4 badge{0.0f};  // a round badge on the left; transparent for none
};

// A row reads from the badge to the state: left to right, or mirrored.
void addRows(Runtime& runtime, Object& root, const std::vector<Row>& rows, bool rightToLeft) {
  // start and end are horizontal anchors, 0 for the left edge and 1 for the right, and inward is
  // the sign that moves an offset from the start edge into the row. Mirrored, start is 1 and
  // inward -1, so the badge offset of 36 becomes -36 from the right edge. The state text uses
  // -inward because it is placed from the opposite edge.
  const float start = rightToLeft ? 1.0f : 0.0f, end = 1.0f - start;
  const float inward = rightToLeft ? -1.0f : 1.0f;
  const TextAlign nameAlign = rightToLeft ? TextAlign::Right : TextAlign::Left;
  const TextAlign stateAlign = rightToLeft ? TextAlign::Left : TextAlign::Right;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string base = "GamesOverlayRow" + std::to_string(i + 1);
    // Offsets from the root's top edge grow more negative downwards: -380, -576, -772 and so on.
    // Nothing here limits or scrolls the list.
    const float top = kFirstRowTop - static_cast<float>(i) * kRowStep;
    Object& row = node(runtime, base, root, {0.5f, 1.0f}, {0.0f, top}, {kRowWidth, kRowHeight});
    fill(row, kRow, 32.0f);
    float nameInset = 40.0f;
    if (rows[i].badge.a > 0.0f) {
      fill(node(runtime, base + "Badge", row, {start, 0.5f}, {inward * 36.0f, 0.0f}, {100.0f, 100.0f}), rows[i].badge,
           50.0f);
      // The badge covers 36 to 136 from the start edge, so the name begins 34 past it. Without a
      // badge it begins at 40.
      nameInset = 170.0f;
    }
    const float stateWidth = rows[i].state.empty() ? 0.0f : 300.0f;
    // The name takes what the other parts leave. With badge and state it gets 940 - 170 - 300 - 60
    // = 410 and ends at 580, 20 short of the state text, which covers 600 to 900. With neither it
    // gets 840.
    text(runtime, base + "Name", row, {start, 0.5f}, {inward * nameInset, 0.0f},
         {kRowWidth - nameInset - stateWidth - 60.0f, 110.0f}, rows[i].name, 50.0f, kText, nameAlign);
    if (!rows[i].state.empty())
      text(runtime, base + "State", row, {end, 0.5f}, {-inward * 40.0f, 0.0f}, {stateWidth, 90.0f}, rows[i].state,
           40.0f, kDim, stateAlign);
  }
}

// An id the game did not list is shown as it is, so the title is not left blank.
std::string nameOf(const std::vector<ScreenTexts::Entry>& entries, const std::string& id) {
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
  return it == entries.end() ? id : it->name;
}

struct Content {
  std::string title;
  std::string subtitle;
  std::vector<Row> rows;
};

Content contentOf(const OverlayScreen& screen, const ScreenTexts& texts, const GamesOverlay::Unlocked& unlocked) {
  Content content;
  switch (screen.kind) {
    case OverlayScreen::Kind::Achievements: {
      int count = 0;
      for (const auto& entry : texts.achievementList) {
        // An achievement absent from the map counts as locked. The list decides which rows appear
        // and in what order; an id found only in the map is not shown.
        const auto it = unlocked.find(entry.id);
        const bool done = it != unlocked.end() && it->second;
        // The bool adds 1 or 0, so two unlocked out of three give the subtitle "2 / 3".
        count += done;
        content.rows.push_back({entry.name, done ? texts.unlocked : texts.locked, done ? kGold : kLockedBadge});
      }
      content.title = texts.achievements;
      content.subtitle = std::to_string(count) + " / " + std::to_string(texts.achievementList.size());
      break;
    }
    case OverlayScreen::Kind::Leaderboards:
      content.title = texts.leaderboards;
      for (const auto& entry : texts.leaderboardList) content.rows.push_back({entry.name, {}, kAccent});
      break;
    case OverlayScreen::Kind::Leaderboard:
      content.title = nameOf(texts.leaderboardList, screen.leaderboardId);
      content.subtitle = texts.leaderboards;
      // The notice is drawn as an ordinary row with no badge or state, which gives its text the
      // full 840 width.
      content.rows.push_back({texts.noScores, {}, {}});
      break;
  }
  return content;
}

}  // namespace

std::string OverlayScreen::name() const {
  switch (kind) {
    case Kind::Achievements: return "achievements";
    case Kind::Leaderboards: return "leaderboards";
    case Kind::Leaderboard: return "leaderboard " + leaderboardId;
  }
  // Reached only if kind holds a value outside the enumerators.
  return {};
}

void GamesOverlay::show(Runtime& runtime, const OverlayScreen& screen, const ScreenTexts& texts,
                        const Unlocked& unlocked, std::function<void()> onTap) {
  close(runtime);
  const Content content = contentOf(screen, texts, unlocked);
  Object& root = runtime.createObject("GamesOverlay");
  auto& rect = root.addComponent<UiRect>();
  rect.stretch = true;
  rect.layer = kLayer;
  root.addComponent<Image>().color = kBackdrop;
  auto& button = root.addComponent<Button>();
  button.color = kBackdrop;
  button.onClick = std::move(onTap);
  runtime.keepAcrossLoads(root);

  // These pieces are children of the root, so close has only the root to remove.
  fill(node(runtime, "GamesOverlayBar", root, {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, 12.0f}), kAccent, 0.0f);
  text(runtime, "GamesOverlayTitle", root, {0.5f, 1.0f}, {0.0f, -130.0f}, {960.0f, 120.0f}, content.title, 76.0f, kText,
       TextAlign::Center)
      .bold = true;
  // The leaderboard list sets no subtitle; the rows keep their place whether or not one is drawn.
  if (!content.subtitle.empty())
    text(runtime, "GamesOverlaySubtitle", root, {0.5f, 1.0f}, {0.0f, -255.0f}, {960.0f, 80.0f}, content.subtitle, 46.0f,
         kDim, TextAlign::Center);
  addRows(runtime, root, content.rows, texts.rightToLeft);
  text(runtime, "GamesOverlayHint", root, {0.5f, 0.0f}, {0.0f, 90.0f}, {960.0f, 90.0f}, texts.tapToClose, 42.0f, kDim,
       TextAlign::Center);
  root_ = root;
}

void GamesOverlay::close(Runtime& runtime) {
  // Nothing is removed when no tree is referenced, as on the first show, so close can be called at
  // any time.
  if (Object* root = root_.get()) runtime.remove(*root);
  root_ = ObjectRef();
}

}  // namespace engine
