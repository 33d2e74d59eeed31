// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

namespace {

// The interface's text and counting behaviours sit above the menus; in these tests their place
// in the prefab is held by a component that reads and ignores their fields.
class AboveMenusStandIn final : public rd::Component {};

void MenuTypesWithStandIns(rd::ComponentRegistry& types) {
  game::testing::MenuTypes(types);
  types.Register<AboveMenusStandIn>("LocalizedText", [](AboveMenusStandIn&, rd::FieldReader& f) { f.Skip("key"); });
  types.Register<AboveMenusStandIn>("EffectUpScore", [](AboveMenusStandIn&, rd::FieldReader& f) { f.Skip("timeEffect"); });
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(MenuTypesWithStandIns);

}  // namespace
