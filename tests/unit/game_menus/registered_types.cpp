// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

namespace {

void MenuTypesWithStandIns(rd::ComponentRegistry& types) {
  game::testing::MenuTypes(types);
  game::testing::AboveMenusStandIns(types);
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(MenuTypesWithStandIns);

}  // namespace
