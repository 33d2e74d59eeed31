/*
 * Reads a wing tile's designer fields and at start sets its lock from the profile record, with the
 * wing0 tile passing null instead.
 */
#include "game/menus/ui_wing_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UIWingElement::Fields(UIWingElement& t, rd::FieldReader& f) {
  f.Int("wingIndex", &t.index, 0, 1000).String("idAnimation", &t.idAnimation).Bool("wing0", &t.wing0);
  ReadOfferFields(t, f);
}

void UIWingElement::Start() { ShowLockFor(uiLock, wing0 ? nullptr : WingRecord(index)); }

}  // namespace game
