// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

namespace {

// The menu's and the reward popups' prefabs name the interface's text behaviours, which sit above.
void RewardTypesWithStandIns(rd::ComponentRegistry& types) {
  game::testing::RewardTypes(types);
  game::testing::AboveMenusStandIns(types);
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(RewardTypesWithStandIns);

}  // namespace
