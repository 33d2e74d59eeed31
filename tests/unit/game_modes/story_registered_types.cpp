// This program's tests find every type their prefabs name in the global registry. Another mode's
// tests in this program may register the same layers, so each part is registered once.
#include "game/modes/story/story_install.h"
#include "tests/support/registered_types.h"

namespace {

void StoryTypes(rd::ComponentRegistry& types) {
  if (!types.Find("UIGamePlayManager")) game::testing::InGameUiTypes(types);
  if (!types.Find("UIStoryManager")) game::RegisterStoryTypes(types);
}

const ::testing::Environment* const kStoryTypes = game::testing::RegisterForTheProgram(StoryTypes);

}  // namespace
