// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

namespace {

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(game::testing::RewardTypes);

}  // namespace
