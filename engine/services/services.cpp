/*
 * Builds a world's default set of services and finds the right set for a caller. Of adds a set to
 * a world that lacks one, while Current falls back on a single static set shared by callers
 * without a world. Named random streams are made on first request from the stored seed and a hash
 * of the name.
 */
#include "engine/core/assets_dir.h"
#include "engine/services/services.h"

#include "engine/core/world.h"
#include "engine/services/file_resources.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/pcg32_random.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/recording_http_client.h"
#include "engine/services/scripted_social_login.h"

namespace rd {

Services::Services()
    : prefs_(std::make_unique<MemoryPrefStore>()),
      clock_(std::make_unique<FixedClock>()),
      random_(std::make_unique<Pcg32Random>(0)),
      resources_(std::make_unique<FileResources>(rd::AssetsPath())),
      system_(std::make_unique<RecordedSystemServices>()),
      http_(std::make_unique<RecordingHttpClient>()),
      pictures_(std::make_unique<PictureStore>()),
      social_(std::make_unique<ScriptedSocialLogin>()) {}

namespace {

// FNV-1a: a stream number from a stream's name, the same on every machine.
uint64_t StreamNumber(std::string_view name) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

// Destroys the old generators, so a reference kept from random() or Stream() dangles after this;
// fetch it again.
void Services::Seed(uint64_t seed) {
  seed_ = seed;
  random_ = std::make_unique<Pcg32Random>(seed);
  streams_.clear();
}

Random& Services::Stream(std::string_view name) {
  // A stream's start depends on the seed and its name alone, so the order in which streams are
  // first asked for does not matter.
  auto found = streams_.find(name);
  if (found == streams_.end())
    found = streams_.emplace(std::string(name), std::make_unique<Pcg32Random>(seed_, StreamNumber(name))).first;
  return *found->second;
}

Services& Services::Of(World& world) {
  if (auto* services = world.GetSystem<Services>()) return *services;
  return *world.AddSystem<Services>();
}

Services& Services::Current() {
  if (World* world = World::Current()) return Of(*world);
  // Code running with no world at all (a tool, a plain unit test) still gets working defaults.
  static Services detached;
  return detached;
}

}  // namespace rd
