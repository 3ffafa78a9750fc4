/*
 * One worker fills the catalog's regular and bold Sans slots, and joining it makes them visible to
 * the caller.
 */
#include "platform/ui/text/font_warm_up.h"

#include "platform/ui/text/font_catalog.h"

namespace engine::text {

FontWarmUp::FontWarmUp()
    : worker_([] {
        FontCatalog& catalog = FontCatalog::instance();
        catalog.face(FontFamily::Sans, false);
        catalog.face(FontFamily::Sans, true);
      }) {}

FontWarmUp::~FontWarmUp() { finish(); }

void FontWarmUp::finish() {
  // Once joined the thread is no longer joinable, so the destructor's call does nothing after an
  // explicit finish().
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine::text
