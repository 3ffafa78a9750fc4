/*
 * Gives a background task the building of the shared font catalog and the opening of both Sans
 * weights, whose slots later lookups find filled.
 */
#include "platform/ui/text/font_warm_up.h"

#include "platform/ui/text/font_catalog.h"

namespace engine::text {

FontWarmUp::FontWarmUp()
    : task_([] {
        FontCatalog& catalog = FontCatalog::instance();
        catalog.face(FontFamily::Sans, false);
        catalog.face(FontFamily::Sans, true);
      }) {}

}  // namespace engine::text
