// `ragduel` (play): the game in a window, or headless on a simulated clock.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/app/platform.h"
#include "engine/app/script_runner.h"
#include "engine/app/script_verbs.h"
#include "engine/core/assets_dir.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/desktop_social_login.h"
#include "engine/services/web_link.h"
#include "engine/services/file_resources.h"
#include "game/ads/ads_install.h"
#include "game/arenas/arena_number_check.h"
#include "game/arenas/arena_table.h"
#include "game/core/game_setup.h"
#include "game/core/scene_names.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/ai_install.h"
#include "game/duel/duel_install.h"
#include "game/menus/compact_view.h"

namespace {

bool ReadPlatformOptions(const rd::Args& args, rd::PlatformOptions& out) {
  std::string error;
  out.headless = args.Has("headless");
  out.noDraw = args.Has("no-draw");
  out.dataDir = args.Get("data-dir", "");
  // An empty value would quietly mean the player's real store under $HOME.
  if (args.Has("data-dir") && out.dataDir.empty()) error = "--data-dir expects a folder, got \"\"";
  out.readOnly = args.Has("read-only");
  out.lang = args.Get("lang", "");
  out.screenshotDir = args.Get("screenshot-dir", "");
  out.serviceUrl = args.Get("service-url", "");
  if (args.Has("service-url") && !rd::IsWebLink(out.serviceUrl))
    error = "--service-url expects an http or https address, got \"" + out.serviceUrl + "\"";
  out.offline = args.Has("offline");
  out.socialUser = args.Get("social-user", "");
  if (args.Has("social-user") && !rd::IsSocialName(out.socialUser))
    error = "--social-user expects a name of 1 to 64 characters, got \"" + out.socialUser + "\"";
  if (auto now = args.Get("now")) {
    out.now = rd::ParseIsoTime(*now);
    if (!out.now) error = "--now expects a local time and its offset, like 2026-03-01T09:30:00+02:00, got \"" + *now + "\"";
  }
  if (args.Has("seed")) {
    out.seed = static_cast<uint64_t>(args.GetInt("seed", 0, LONG_MIN, LONG_MAX, &error));
    out.seeded = true;
  }
  if (auto window = args.Get("window")) {
    auto size = rd::ParseNumberPair(*window, 'x');
    if (!size || size->first < 64 || size->second < 64 || size->first > 16384 || size->second > 16384) {
      if (error.empty()) error = "--window expects WIDTHxHEIGHT, 64..16384 each, got \"" + *window + "\"";
    } else {
      out.windowWidth = static_cast<int>(size->first);
      out.windowHeight = static_cast<int>(size->second);
    }
  }
  if (!error.empty()) rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
  return error.empty();
}

// --fight [--weapons B,R --arena N --ai-level L --two-player]: false on a malformed value.
bool ReadQuickFight(const rd::Args& args, game::QuickFightOptions& out) {
  std::string error;
  if (auto weapons = args.Get("weapons")) {
    auto pair = rd::ParseNumberPair(*weapons, ',');
    const long last = game::WeaponCatalogue::Global().count();  // 0 is the random pick
    if (pair && pair->first >= 0 && pair->first <= last && pair->second >= 0 && pair->second <= last) {
      out.weaponBlue = static_cast<int>(pair->first);
      out.weaponRed = static_cast<int>(pair->second);
    } else {
      error = "--weapons expects two weapon numbers 0.." + std::to_string(last) + " as B,R, got \"" + *weapons + "\"";
    }
  }
  long arena = args.GetInt("arena", game::kRandomArenaCode, game::kSurvivalArena, INT_MAX, &error);
  if (error.empty()) error = game::ArenaNumberProblem(rd::FileResources(rd::AssetsPath()), "arena", arena);
  out.arena = game::ArenaFromCode(static_cast<int>(arena));
  // The game's own offline quick play meets a level-4 opponent. Below 4 the computer almost never
  // lets its stick fall still, its only way of firing a weapon's special move, so a desktop quick
  // fight (and a player 1 autoplayed at the opponent's level) would hardly ever show one.
  out.aiLevel = static_cast<int>(args.GetInt("ai-level", game::CompactView::kOfflineAiLevel, 1, 9, &error));
  out.twoPlayer = args.Has("two-player");
  if (!error.empty()) rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
  return error.empty();
}

// --analytics-log FILE --ad-load-delay S --ad-video-seconds S: false on a malformed value.
bool ReadAdsOptions(const rd::Args& args, game::AdsInstallOptions& out) {
  out.analyticsLog = args.Get("analytics-log", "");
  struct Seconds {
    const char* option;
    float* value;
  };
  std::string error;
  for (Seconds s : {Seconds{"ad-load-delay", &out.desktop.loadDelay}, Seconds{"ad-video-seconds", &out.desktop.videoSeconds}})
    *s.value = static_cast<float>(args.GetNumber(s.option, *s.value, 0, 600, &error));
  if (!error.empty()) rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
  return error.empty();
}

// Adds the --script runner; null when the file cannot be read or parsed.
rd::ScriptRunner* InstallScript(rd::World& world, const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    rd::Log(rd::LogLevel::kError, "ragduel", "the script %s is not a file", path.c_str());
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "cannot read script %s", path.c_str());
    return nullptr;
  }
  std::string error;
  auto commands = rd::ScriptRunner::Parse(text.str(), &error);
  if (!commands) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s:%s", path.c_str(), error.substr(4).c_str());
    return nullptr;
  }
  return world.AddSystem<rd::ScriptRunner>(world, std::move(*commands), path);
}

}  // namespace

int PlayCommand(const rd::Args& args) {
  // Every option is checked before anything opens: a bad one never leaves a window, a lock or a
  // new store behind.
  rd::PlatformOptions options;
  game::QuickFightOptions fight;
  game::AdsInstallOptions ads;
  if (!ReadPlatformOptions(args, options) || !ReadQuickFight(args, fight) || !ReadAdsOptions(args, ads)) return 2;
  std::string error;
  // Headless, nobody can close the game: a script that never quits ends a while after its last line.
  double grace = args.GetNumber("script-grace", 10, 0, 86400, &error);
  // The autoplayed player 1 fights at this level; without it, at the opponent's.
  int autoplayLevel = error.empty() ? static_cast<int>(args.GetInt("autoplay-level", 0, 1, 9, &error)) : 0;
  if (!error.empty()) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    return 2;
  }
  rd::World world;
  rd::ScriptRunner* script = nullptr;
  if (auto path = args.Get("script")) {
    script = InstallScript(world, *path);
    if (!script) return 2;
    if (options.headless) script->SetGrace(grace);
  }
  if (!rd::InstallServices(world, options)) return rd::kExitDataFolderInUse;
  if (!rd::InstallPresentation(world, options) || !rd::InstallPhysics(world, options)) return 1;
  if (!game::InstallGame(world) || !InstallGameModules(world, options.lang)) return 1;
  game::AiSeats& seats = game::InstallOpponents(world);
  seats.autoplayBlue = args.Has("autoplay");
  seats.blueLevel = autoplayLevel;
  if (args.Has("fight")) game::BootIntoQuickFight(fight);
  // After the quick fight's start-up, which the ad front's start-up then leaves in charge.
  if (!game::InstallAds(world, ads, &error)) {
    rd::Log(rd::LogLevel::kError, "ragduel", "%s", error.c_str());
    return 2;
  }
  if (script) rd::RegisterScriptVerbs(*script, world);
  if (script && !script->Validate()) return 3;
  // A scripted run may start on another scene (the interface test screen, "UiTest").
  std::string start = script ? args.Get("scene", game::kSplashScene) : game::kSplashScene;
  if (!world.LoadScene(start) && start != game::kSplashScene) {
    rd::Log(rd::LogLevel::kError, "ragduel", "no scene \"%s\"", start.c_str());
    return 2;
  }
  rd::FrameDriverOptions driver;
  driver.simulatedClock = options.headless;
  driver.catchStopSignals = true;
  return rd::RunFrames(world, driver);
}
