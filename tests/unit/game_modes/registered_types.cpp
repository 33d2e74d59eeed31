// This program's tests find every type their prefabs name in the global registry: the fight's
// interface and both modes, registered once for the whole program.
#include "game/modes/story/story_install.h"
#include "game/modes/survival/register_survival_types.h"
#include "tests/support/registered_types.h"

namespace {

void ModeTypes(rd::ComponentRegistry& types) {
  game::testing::InGameUiTypes(types);
  game::RegisterSurvivalTypes(types);
  game::RegisterStoryTypes(types);
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(ModeTypes);

}  // namespace
