/*
 * Follows a world's services through their life: the defaults a bare world gets, the set that
 * InstallServices puts in from the platform options, and what is on disk once the world is gone.
 * The persistence tests lean on block scope, since destroying the World is what closes the store.
 * They then reopen the same folder, through a second world or directly, to see what was kept. The
 * last test covers folders where no store can be opened.
 */
#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/core/world.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/sqlite_pref_store.h"
#include "temp_dir.h"

namespace rd {
namespace {

using testing_support::TempDir;

TEST(Services, AFreshWorldGetsOneWorkingDefaultSet) {
  World world;
  Services& services = Services::Of(world);
  EXPECT_EQ(&Services::Of(world), &services);
  EXPECT_EQ(&Services::Current(), &services);
  services.prefs().SetInt("k", 1);
  EXPECT_EQ(Services::Of(world).prefs().GetInt("k"), 1);
  // The default store is in memory, so a test or tool that installs nothing leaves no files
  // behind.
  EXPECT_NE(dynamic_cast<MemoryPrefStore*>(&services.prefs()), nullptr);
  EXPECT_EQ(services.clock().UtcSeconds(), Services::Of(world).clock().UtcSeconds());
  EXPECT_TRUE(services.dataDir().empty());
  services.system().ShowToast("No internet connection!");
  auto* system = dynamic_cast<RecordedSystemServices*>(&services.system());
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->toasts(), std::vector<std::string>{"No internet connection!"});
  EXPECT_FALSE(system->InternetReachable());
}

TEST(Services, DefaultRandomRepeatsAcrossWorlds) {
  std::vector<uint32_t> first, second;
  for (auto* out : {&first, &second}) {
    // A new world for each pass, so the equal sequences come from a fixed default seed and not
    // from shared state.
    World world;
    for (int i = 0; i < 5; ++i) out->push_back(Services::Of(world).random().NextU32());
  }
  EXPECT_EQ(first, second);
}

TEST(InstallServices, SeedDecidesTheRandomSequence) {
  TempDir dir;
  auto draws = [&](uint64_t seed) {
    World world;
    PlatformOptions options;
    options.dataDir = dir.path();
    options.seed = seed;
    options.seeded = true;
    InstallServices(world, options);
    // Elements of a braced list are evaluated left to right, so the three draws are stored in the
    // order they were taken.
    return std::vector<int>{Services::Of(world).random().Range(0, 1000), Services::Of(world).random().Range(0, 1000),
                            Services::Of(world).random().Range(0, 1000)};
  };
  EXPECT_EQ(draws(5), draws(5));
  EXPECT_NE(draws(5), draws(6));
}

TEST(InstallServices, PrefsLiveInTheDataFolderAndAreClosedWithTheWorld) {
  TempDir dir;
  // Two levels that don't exist yet, which InstallServices has to create.
  const std::string dataDir = dir / "new/ragduel";
  PlatformOptions options;
  options.dataDir = dataDir;
  {
    World world;
    ASSERT_TRUE(InstallServices(world, options));
    EXPECT_EQ(Services::Of(world).dataDir(), dataDir);
    Services::Of(world).prefs().SetString("vorkel", "{}");
    // The log file is there while the store is open, which gives the check after the block
    // something to disprove.
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/prefs.sqlite3-wal"));
  }
  // Closing folds the write-ahead log into the file, so a copied file is complete on its own.
  EXPECT_FALSE(std::filesystem::exists(dataDir + "/prefs.sqlite3-wal"));
  World world;
  InstallServices(world, options);
  EXPECT_EQ(Services::Of(world).prefs().GetString("vorkel", "missing"), "{}");
}

// Saves the way the game's global manager does: on quit, and once more as it goes away.
struct SavesOnTheWayOut : Behaviour {
  void OnApplicationQuit() override { Services::Of(world()).prefs().SetString("vorkel", "quit"); }
  // Runs while the world is being torn down, so the preferences must still be reachable and open
  // after the objects start to go.
  void OnDestroy() override { Services::Of(world()).prefs().SetInt("destroyed", 1); }
};

TEST(InstallServices, WritesWhileQuittingAndTearingDownAreKept) {
  TempDir dir;
  PlatformOptions options;
  options.dataDir = dir.path();
  {
    World world;
    InstallServices(world, options);
    world.CreateObject("Manager")->AddComponent<SavesOnTheWayOut>();
    world.Frame(0.02f);
    // Only the quit message is sent here; OnDestroy follows when the block ends and the world is
    // destroyed. The store is reopened after that, so both writes are read from disk.
    world.SendApplicationQuit();
  }
  std::string error;
  auto store = SqlitePrefStore::Open(dir / "prefs.sqlite3", &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetString("vorkel"), "quit");
  EXPECT_EQ(store->GetInt("destroyed"), 1);
}

TEST(InstallServices, AnUnusableStoreFallsBackToMemoryAndIsNotOverwritten) {
  struct Case {
    const char* name;
    std::string dataDir;
    // True when the folder itself is usable and only the store in it is not; false when no such
    // folder can exist, and then dataDir() must be empty.
    bool keepsDataDir;
  };
  TempDir dir;
  dir.Write("damaged/prefs.sqlite3", std::string(4096, '\x01'));
  dir.Write("plain-file", "x");
  Case cases[] = {
      {"damaged file", dir / "damaged", true},
      {"folder is a file", dir / "plain-file", false},
      {"folder under a file", dir / "plain-file/ragduel", false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    PlatformOptions options;
    options.dataDir = c.dataDir;
    ::testing::internal::CaptureStderr();
    // An unusable store is not a failed install: the game still starts, with a warning on stderr.
    EXPECT_TRUE(InstallServices(world, options));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("nothing will be saved"), std::string::npos) << said;
    Services& services = Services::Of(world);
    // Preferences keep working for the session even though they will not be saved.
    services.prefs().SetInt("coins", 3);
    EXPECT_EQ(services.prefs().GetInt("coins"), 3);
    EXPECT_EQ(services.dataDir(), c.keepsDataDir ? c.dataDir : "");
    EXPECT_FALSE(services.savingProblem().empty()) << "the interface tells the player too";
  }
  // The damaged file keeps its exact bytes, so whatever could be recovered from it is still there.
  EXPECT_EQ(dir.Read("damaged/prefs.sqlite3"), std::string(4096, '\x01'));
  EXPECT_EQ(dir.Read("plain-file"), "x");
}

}  // namespace
}  // namespace rd
