#include "engine/core/assets_dir.h"
#include <cstdio>
#include <random>

#include "engine/app/platform.h"
#include "engine/services/data_dir.h"
#include "engine/services/desktop_system_services.h"
#include "engine/services/file_resources.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/pcg32_random.h"
#include "engine/services/sqlite_pref_store.h"
#include "engine/services/system_clock.h"

namespace rd {
namespace {

// A store that cannot be opened must not stop the game, nor be overwritten: the player's file may
// still be rescued. The session then runs on memory and says so. A folder that cannot be made is
// cleared, so nothing else tries to write there.
std::unique_ptr<PrefStore> OpenPrefs(std::string& dataDir) {
  std::string error;
  if (dataDir.empty())
    error = "no data folder (set --data-dir or HOME)";
  else if (!EnsureDirectory(dataDir, &error))
    dataDir.clear();
  else if (auto store = SqlitePrefStore::Open(PrefsFilePath(dataDir), &error))
    return store;
  std::fprintf(stderr, "ragduel: cannot use the saved preferences: %s; nothing will be saved this session\n",
               error.c_str());
  return std::make_unique<MemoryPrefStore>();
}

uint64_t PickSeed(const PlatformOptions& options) {
  if (options.seeded) return options.seed;
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) | device();
}

}  // namespace

bool InstallServices(World& world, const PlatformOptions& options) {
  Services& services = Services::Of(world);
  std::string dataDir = ResolveDataDir(options.dataDir);
  services.SetPrefs(OpenPrefs(dataDir));
  services.SetDataDir(dataDir);
  services.SetClock(std::make_unique<SystemClock>());
  services.SetRandom(std::make_unique<Pcg32Random>(PickSeed(options)));
  services.SetResources(std::make_unique<FileResources>(AssetsPath()));
  services.SetSystem(std::make_unique<DesktopSystemServices>(!options.offline));
  return true;
}

}  // namespace rd
