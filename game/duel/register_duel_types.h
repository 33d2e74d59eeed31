#pragma once
// The duel's behaviours as prefabs name them: the fighters and their sticks, the fight's damage
// pieces, the round's set-up, the computer opponents, shields, slow motion, curtains and the
// older match menu's previews. Run once per registry: at start-up for the global one, after the
// engine's types.
namespace rd {
class ComponentRegistry;
}

namespace game {

void RegisterDuelTypes(rd::ComponentRegistry& types);

}  // namespace game
