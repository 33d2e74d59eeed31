// This program's tests find every type their prefabs name in the global registry.
#include "tests/support/registered_types.h"

namespace {

// The interface's translated-text behaviour sits above the rewards; in these tests its place in
// the prefab is held by a component that reads and ignores its field.
class TranslatedTextStandIn final : public rd::Component {};

void RewardTypesWithStandIns(rd::ComponentRegistry& types) {
  game::testing::RewardTypes(types);
  types.Register<TranslatedTextStandIn>("LocalizedText", [](TranslatedTextStandIn&, rd::FieldReader& f) { f.Skip("key"); });
}

const ::testing::Environment* const kRegisteredTypes = game::testing::RegisterForTheProgram(RewardTypesWithStandIns);

}  // namespace
