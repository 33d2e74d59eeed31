#pragma once
// The global objects of strings and sound that the boot scene holds: the sound front with its
// three sources (kept across scene loads) and the string table's loader.
namespace rd {
class World;
}

namespace game {

void BuildStringsSoundObjects(rd::World& world);

}  // namespace game
