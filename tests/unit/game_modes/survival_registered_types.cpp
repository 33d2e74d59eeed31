// This program's tests find every type their prefabs name in the global registry.
#include "game/modes/survival/register_survival_types.h"
#include "tests/support/registered_types.h"

namespace {

void SurvivalTypes(rd::ComponentRegistry& types) {
  game::testing::InGameUiTypes(types);
  game::RegisterSurvivalTypes(types);
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(SurvivalTypes);

}  // namespace
