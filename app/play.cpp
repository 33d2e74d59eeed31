// `ragduel` (play): the game in a window, or headless on a simulated clock.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/app/platform.h"
#include "engine/app/script_runner.h"
#include "engine/app/script_verbs.h"
#include "engine/core/frame_driver.h"
#include "engine/core/world.h"
#include "game/ads/ads_install.h"
#include "game/ads/analytics_match_facts.h"
#include "game/core/game_setup.h"
#include "game/duel/ai_install.h"
#include "game/duel/duel_install.h"
#include "game/duel/game_manager.h"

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
  out.offline = args.Has("offline");
  if (args.Has("seed")) {
    out.seed = static_cast<uint64_t>(args.GetInt("seed", 0, &error));
    out.seeded = true;
  }
  if (auto window = args.Get("window")) {
    int w = 0, h = 0;
    if (std::sscanf(window->c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
      error = "--window expects WIDTHxHEIGHT, got \"" + *window + "\"";
    } else {
      out.windowWidth = w;
      out.windowHeight = h;
    }
  }
  if (!error.empty()) std::fprintf(stderr, "ragduel: %s\n", error.c_str());
  return error.empty();
}

// --fight [--weapons B,R --arena N --ai-level L --two-player]: false on a malformed value.
bool ReadQuickFight(const rd::Args& args, game::QuickFightOptions& out) {
  std::string error;
  if (auto weapons = args.Get("weapons")) {
    if (std::sscanf(weapons->c_str(), "%d,%d", &out.weaponBlue, &out.weaponRed) != 2 || out.weaponBlue < 0 ||
        out.weaponBlue > 40 || out.weaponRed < 0 || out.weaponRed > 40)
      error = "--weapons expects two weapon numbers 0..40 as B,R, got \"" + *weapons + "\"";
  }
  out.arena = static_cast<int>(args.GetInt("arena", 21, &error));
  if (error.empty() && (out.arena < -1 || out.arena > 39)) error = "--arena expects -1..39";
  out.aiLevel = static_cast<int>(args.GetInt("ai-level", 3, &error));
  if (error.empty() && (out.aiLevel < 1 || out.aiLevel > 9)) error = "--ai-level expects 1..9";
  out.twoPlayer = args.Has("two-player");
  if (!error.empty()) std::fprintf(stderr, "ragduel: %s\n", error.c_str());
  return error.empty();
}

// --analytics-log FILE --ad-load-delay S --ad-video-seconds S: false on a malformed value.
bool ReadAdsOptions(const rd::Args& args, game::AdsInstallOptions& out) {
  out.analyticsLog = args.Get("analytics-log", "");
  struct Seconds {
    const char* option;
    float* value;
  };
  for (Seconds s : {Seconds{"ad-load-delay", &out.desktop.loadDelay}, Seconds{"ad-video-seconds", &out.desktop.videoSeconds}}) {
    auto text = args.Get(s.option);
    if (!text) continue;
    float v = 0;
    char tail = 0;
    if (std::sscanf(text->c_str(), "%f%c", &v, &tail) != 1 || v < 0 || v > 600) {
      std::fprintf(stderr, "ragduel: --%s expects seconds 0..600, got \"%s\"\n", s.option, text->c_str());
      return false;
    }
    *s.value = v;
  }
  return true;
}

// The end-of-match report reads the match weapon and the computer's level from the match
// configuration, which sits above the ad front.
void ConnectAnalyticsFacts() {
  game::AnalyticsMatchFacts::matchWeaponNumber = [] {
    game::GameManager* config = game::GameManager::instance.get();
    return config ? config->weaponB : 0;
  };
  game::AnalyticsMatchFacts::matchAiLevel = [] {
    game::GameManager* config = game::GameManager::instance.get();
    return config ? config->AiLevel : 0;
  };
}

// Adds the --script runner; false when the file cannot be read or parsed.
rd::ScriptRunner* InstallScript(rd::World& world, const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "ragduel: cannot read script %s\n", path.c_str());
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto commands = rd::ScriptRunner::Parse(text.str(), &error);
  if (!commands) {
    std::fprintf(stderr, "ragduel: %s:%s\n", path.c_str(), error.substr(4).c_str());
    return nullptr;
  }
  return world.AddSystem<rd::ScriptRunner>(world, std::move(*commands), path);
}

}  // namespace

int PlayCommand(const rd::Args& args) {
  rd::PlatformOptions options;
  if (!ReadPlatformOptions(args, options)) return 2;
  rd::World world;
  rd::ScriptRunner* script = nullptr;
  if (auto path = args.Get("script")) {
    script = InstallScript(world, *path);
    if (!script) return 2;
  }
  if (!rd::InstallServices(world, options)) return rd::kExitDataFolderInUse;
  if (!rd::InstallPresentation(world, options) || !rd::InstallPhysics(world, options)) return 1;
  if (!game::InstallGame(world) || !InstallGameModules(world, options.lang)) return 1;
  game::InstallOpponents(world).autoplayBlue = args.Has("autoplay");
  if (args.Has("fight")) {
    game::QuickFightOptions fight;
    if (!ReadQuickFight(args, fight)) return 2;
    game::BootIntoQuickFight(fight);
  }
  // After the quick fight's start-up, which the ad front's start-up then leaves in charge.
  game::AdsInstallOptions ads;
  if (!ReadAdsOptions(args, ads)) return 2;
  if (std::string error; !game::InstallAds(world, ads, &error)) {
    std::fprintf(stderr, "ragduel: %s\n", error.c_str());
    return 2;
  }
  ConnectAnalyticsFacts();
  if (script) rd::RegisterScriptVerbs(*script, world);
  if (script && !script->Validate()) return 3;
  // A scripted run may start on another scene (the interface test screen, "UiTest").
  std::string start = script ? args.Get("scene", "Splash") : "Splash";
  if (!world.LoadScene(start) && start != "Splash") {
    std::fprintf(stderr, "ragduel: no scene \"%s\"\n", start.c_str());
    return 2;
  }
  rd::FrameDriverOptions driver;
  driver.simulatedClock = options.headless;
  return rd::RunFrames(world, driver);
}
