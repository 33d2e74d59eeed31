#pragma once
// What the program start-up hands to the platform modules, and the two calls that install their
// systems into a world: services first (preferences, clock, random, files), then presentation
// (window, drawing, input, audio) which is skipped pieces-wise when headless.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/settable_clock.h"

namespace rd {

class ComponentRegistry;
class World;

struct PlatformOptions {
  bool headless = false;        // no window, no audio, simulated clock
  bool noDraw = false;          // headless: frames drawn only for screenshots
  std::string dataDir;          // empty: $XDG_DATA_HOME/ragduel, else ~/.local/share/ragduel
  uint64_t seed = 0;            // 0: seeded from the clock
  bool seeded = false;          // true when --seed was given
  std::string lang;             // empty: from the desktop locale
  int windowWidth = 1280;
  int windowHeight = 720;
  std::string screenshotDir;    // where "screenshot" script commands write
  std::string serviceUrl;       // the game web service
  bool offline = false;         // the network counts as unreachable
  std::string socialUser;       // --social-user: the desktop sign-in is accepted at once as this name
  bool readOnly = false;        // read the saved preferences, save nothing, take no lock
  bool noStore = false;         // tools: preferences in memory only, no data folder touched
  std::optional<ClockStart> now; // --now: the wall clock starts there (else the machine's)
};

// The exit code of a game that did not start because another one runs on its data folder.
constexpr int kExitDataFolderInUse = 4;

// Each returns false (with a message on stderr) when the platform cannot start. The services
// refuse only a data folder in use by another running game (see kExitDataFolderInUse).
bool InstallServices(World& world, const PlatformOptions& options);
bool InstallPresentation(World& world, const PlatformOptions& options);
// The physics world with the layer matrix of the assets (physics/layers.json).
bool InstallPhysics(World& world, const PlatformOptions& options);

// The engine's component types (physics, drawing, interface, audio), from each module's list. Run
// once per registry: at start-up for the global one.
void RegisterEngineTypes(ComponentRegistry& types);

}  // namespace rd
