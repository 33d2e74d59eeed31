#include "engine/core/assets_dir.h"
#include <filesystem>
#include <random>

#include "engine/app/platform.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/data_dir.h"
#include "engine/services/data_dir_lock.h"
#include "engine/services/desktop_http_client.h"
#include "engine/services/desktop_social_login.h"
#include "engine/services/desktop_system_services.h"
#include "engine/services/file_resources.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/sqlite_pref_store.h"
#include "engine/services/system_clock.h"

namespace rd {
namespace {

void ReportUnsaved(Services& services, const std::string& why) {
  rd::Log(rd::LogLevel::kWarning, "ragduel", "cannot use the saved preferences: %s; nothing will be saved this session",
          why.c_str());
  services.SetSavingProblem(why);
}

// A store that cannot be opened must not stop the game, nor be overwritten: the player's file may
// still be rescued. The session then runs on memory and says so. A folder that cannot be made is
// cleared, so nothing else tries to write there. Null only when another game holds the folder.
std::unique_ptr<PrefStore> OpenPrefs(std::string& dataDir, Services& services) {
  std::string error;
  if (dataDir.empty()) {
    ReportUnsaved(services, "no data folder (set --data-dir or HOME)");
    return std::make_unique<MemoryPrefStore>();
  }
  if (!EnsureDirectory(dataDir, &error)) {
    dataDir.clear();
    ReportUnsaved(services, error);
    return std::make_unique<MemoryPrefStore>();
  }
  bool inUse = false;
  std::shared_ptr<DataDirLock> lock = DataDirLock::Acquire(dataDir, &inUse, &error);
  if (inUse) {
    rd::Log(rd::LogLevel::kError, "ragduel",
            "the data folder %s is in use by another running ragduel; close that one first, or start "
            "with --read-only to play without saving",
            dataDir.c_str());
    return nullptr;
  }
  // A lock file that cannot be made (a read-only folder) leaves the store to fail on its own.
  services.HoldDataDirLock(lock);
  if (auto store = SqlitePrefStore::Open(PrefsFilePath(dataDir), &error)) return store;
  ReportUnsaved(services, error);
  return std::make_unique<MemoryPrefStore>();
}

// --read-only: the saved preferences as they are, changed in this session only.
std::unique_ptr<PrefStore> ReadOnlyPrefs(const std::string& dataDir) {
  rd::Log(rd::LogLevel::kInfo, "ragduel", "read-only: nothing will be saved this session");
  std::string path = PrefsFilePath(dataDir);
  std::error_code ec;
  if (dataDir.empty() || !std::filesystem::exists(path, ec)) return std::make_unique<MemoryPrefStore>();
  std::string error;
  if (auto store = SqlitePrefStore::OpenReadOnly(path, &error)) return store;
  rd::Log(rd::LogLevel::kWarning, "ragduel", "cannot read the saved preferences: %s", error.c_str());
  return std::make_unique<MemoryPrefStore>();
}

uint64_t PickSeed(const PlatformOptions& options) {
  if (options.seeded) return options.seed;
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) | device();
}

// --now starts the wall clock at that time and runs it on with the frame loop's unscaled clock;
// without it the game reads the machine's time.
std::unique_ptr<Clock> MakeClock(World& world, const PlatformOptions& options) {
  if (!options.now) return std::make_unique<SystemClock>();
  return std::make_unique<SettableClock>(options.now->utcSeconds, options.now->utcOffsetSeconds,
                                         [&world] { return world.time().unscaledTime; });
}

}  // namespace

bool InstallServices(World& world, const PlatformOptions& options) {
  Services& services = Services::Of(world);
  std::string dataDir = options.noStore ? std::string() : ResolveDataDir(options.dataDir);
  std::unique_ptr<PrefStore> prefs = options.noStore    ? std::make_unique<MemoryPrefStore>()
                                     : options.readOnly ? ReadOnlyPrefs(dataDir)
                                                        : OpenPrefs(dataDir, services);
  if (!prefs) return false;
  services.SetPrefs(std::move(prefs));
  services.SetDataDir(dataDir);
  services.SetReadOnly(options.readOnly);
  services.SetClock(MakeClock(world, options));
  services.Seed(PickSeed(options));
  services.SetResources(std::make_unique<FileResources>(AssetsPath()));
  services.SetSystem(std::make_unique<DesktopSystemServices>(!options.offline));
  // Offline is a phone without a network: nothing leaves the machine, every request fails at once.
  if (options.offline) services.SetHttp(std::make_unique<OfflineHttpClient>("offline"));
  else services.SetHttp(std::make_unique<DesktopHttpClient>());
  services.SetWebServiceUrl(options.serviceUrl);
  services.SetSocial(std::make_unique<DesktopSocialLogin>(DesktopSocialLogin::Settings{
      dataDir, !options.readOnly && !options.noStore, SystemUserName(), options.socialUser, options.serviceUrl}));
  return true;
}

}  // namespace rd
