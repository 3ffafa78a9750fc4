/*
 * Builds the help panel: a card with a heading, three pages laid over one another, and a row of
 * buttons. It returns pointers to the parts that the caller has to drive. Only the first page
 * starts active, and turning pages and closing are left to the caller, since the buttons are
 * created with empty actions.
 */
#include "scenes/help_pages.h"

#include <cstddef>
#include <string>

#include "platform/core/runtime.h"
#include "scenes/ui_kit/ui_kit.h"

namespace {

struct PageText {
  const char* title;
  const char* body;
};

// The loop below reads exactly three entries, and the page numbers spell out "/ 3". Adding a page
// means changing both, along with the HelpPages arrays that the loop fills.
constexpr PageText kPages[] = {
    {"Turn the tower", "Drag sideways to turn the tower.\nGuide the ball into the gap\nso it drops to the next ring."},
    {"Mind the dark parts", "Dark red segments end the run.\nBounce only on the bright ones."},
    {"Reach the gold", "Land on the gold ring at the bottom\nto clear the level.\nEvery level adds a ring."},
};

}  // namespace

HelpPages buildHelpPages(engine::Runtime& runtime) {
  using namespace ui_kit;
  HelpPages help;
  help.panel = &panel(runtime, "HelpPanel");
  engine::Object& helpCard = card(runtime, "HelpCard", *help.panel, {{0.5f, 0.5f}, {0.0f, -40.0f}, {940.0f, 1300.0f}});
  help.title = &label(runtime, "HelpTitle", helpCard, {{0.5f, 1.0f}, {0.0f, -40.0f}, {800.0f, 80.0f}}, "Help", 48.0f,
                      colors::kDimText, true);
  help.subtitle = &label(runtime, "HelpSubtitle", helpCard, {{0.5f, 1.0f}, {0.0f, -120.0f}, {820.0f, 100.0f}},
                         "How to play", 68.0f, colors::kText, true);
  // Index 0 gives HelpPage1 and the number "1 / 3": names and numbers count from one, the arrays
  // from zero.
  for (int i = 0; i < 3; ++i) {
    const auto n = static_cast<std::size_t>(i);
    engine::Object& page =
        node(runtime, "HelpPage" + std::to_string(i + 1), &helpCard, {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 820.0f}});
    help.pageTitles[n] =
        &label(runtime, "HelpPageTitle" + std::to_string(i + 1), page, {{0.5f, 1.0f}, {0.0f, -40.0f}, {820.0f, 100.0f}},
               kPages[i].title, 60.0f, colors::kPrimary, true);
    help.pageTexts[n] = &label(runtime, "HelpPageText" + std::to_string(i + 1), page,
                               {{0.5f, 0.5f}, {0.0f, -20.0f}, {820.0f, 480.0f}}, kPages[i].body, 46.0f);
    // Running text reads from the edge its lines start at: the left, or the right in Arabic and Hebrew.
    help.pageTexts[n]->align = engine::TextAlign::Start;
    // A child of its page, so it appears and disappears with it and needs no update when the page
    // turns.
    help.pageNumbers[n] =
        &label(runtime, "HelpPageNumber" + std::to_string(i + 1), page, {{0.5f, 0.0f}, {0.0f, 20.0f}, {300.0f, 70.0f}},
               std::to_string(i + 1) + " / 3", 40.0f, colors::kDimText);
    // All pages share one rectangle, so exactly one should be active at a time.
    page.setActive(i == 0);
    help.pages[n] = &page;
  }
  // The three buttons fill the 940-wide card's bottom row: 50 to 230, 260 to 680 and 710 to 890,
  // with gaps of 30.
  help.previousButton = &button(runtime, "HelpLeftButton", helpCard, {{0.0f, 0.0f}, {50.0f, 50.0f}, {180.0f, 160.0f}},
                                "<", colors::kSecondary, {})
                             .object();
  engine::Button& close = button(runtime, "HelpCloseButton", helpCard, {{0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 160.0f}},
                                 "CLOSE", colors::kPrimary, {});
  help.closeButton = &close.object();
  // Can be null when the button has no caption.
  help.closeCaption = captionOf(close);
  help.nextButton = &button(runtime, "HelpRightButton", helpCard, {{1.0f, 0.0f}, {-50.0f, 50.0f}, {180.0f, 160.0f}},
                            ">", colors::kSecondary, {})
                         .object();
  return help;
}
