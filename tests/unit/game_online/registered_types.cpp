// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

#include "game/online/online_install.h"

namespace {

// The localised text sits above this module and the popups' close button is the menu's; in these
// tests their place in the prefab is held by a component that reads and ignores their fields.
class AboveOnlineStandIn final : public rd::Component {};

void OnlineTypesWithStandIns(rd::ComponentRegistry& types) {
  rd::RegisterEngineTypes(types);
  game::RegisterOnlineTypes(types);
  types.Register<AboveOnlineStandIn>("LocalizedText", [](AboveOnlineStandIn&, rd::FieldReader& f) { f.Skip("key"); });
  types.Register<AboveOnlineStandIn>("MenuButton", [](AboveOnlineStandIn&, rd::FieldReader& f) { f.Skip("action"); });
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(OnlineTypesWithStandIns);

}  // namespace
