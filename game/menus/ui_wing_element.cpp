#include "game/menus/ui_wing_element.h"

#include "game/menus/collection_records.h"
#include "game/menus/collection_view.h"

namespace game {

void UIWingElement::Start() { ShowLockFor(uiLock, wing0 ? nullptr : WingRecord(index)); }

}  // namespace game
