// `ragduel sim`: computer against computer, headless, one JSON line per match. Each match gets a
// fresh world seeded from --seed plus its index, steps on the simulated clock only, and keeps no
// preferences, so the same arguments print the same lines.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/commands.h"
#include "app/game_modules.h"
#include "engine/app/platform.h"
#include "engine/core/assets_dir.h"
#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/file_resources.h"
#include "engine/services/pcg32_random.h"
#include "engine/services/services.h"
#include "engine/services/worker_processes.h"
#include "game/arenas/arena_number_check.h"
#include "game/arenas/arena_table.h"
#include "game/core/game_setup.h"
#include "game/core/setting.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/ai_install.h"
#include "game/duel/duel_install.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/game_begin.h"
#include "game/duel/game_manager.h"
#include "game/duel/reskin_character.h"
#include "game/duel/round_verdict.h"
#include "game/modes/survival/map_survival_manager.h"
#include "game/weapons/move_tally.h"
#include "game/weapons/weapon_hand_out.h"
#include "game/weapons/weapon_selection.h"

namespace {

constexpr int kRoundsToWin = 2;
// Frames allowed between rounds (splash, countdown, the next round's load) before a match counts
// as stuck.
constexpr long kSlackSteps = 20000;
constexpr int kCanvasWidth = 128, kCanvasHeight = 72;
// Every frame is the headless player's frame: the clock the game itself runs on. Slow motion
// shortens the physics step, not the frame, so a slowed round still takes one step a frame.
const float kFrameSeconds = 1.f / static_cast<float>(rd::FrameDriverOptions{}.targetFps);
// The frame the wait after a decided round is skipped through with, a game clock's half second.
constexpr float kSkippedWaitFrameSeconds = 0.5f;

struct SimOptions {
  long matches = 1;
  long seed = 1;
  int weaponBlue = 0, weaponRed = 0;
  // Without --weapons each match draws one weapon for both sides (see SameWeaponDraw).
  bool drawSameWeapon = true;
  std::optional<int> arena;  // empty: each match draws its own
  int levelBlue = 5, levelRed = 5;
  long maxSeconds = 120;
  long jobs = 1;  // worker processes; the output is the same for any number
  // The wait after a decided round paced as the game paces it, one 1/50 s frame at a time; by
  // default the sim skips through it. The fights come out the same, only the waits' steps differ.
  bool frameByFrame = false;
  // --wings: the wing number each side wears for the whole match (0: none); empty: the game's own
  // choice (player 1's profile wing, none by default, and the quick-play opponent's draw).
  std::optional<std::pair<int, int>> wings;
};

// How a match world shows itself: the simulator's is a tiny canvas nobody sees; the frame
// benchmark asks for a real window size, drawn every frame.
struct MatchView {
  int width = kCanvasWidth, height = kCanvasHeight;
  bool drawn = false;
};

struct RoundResult {
  bool blueWins = false;
  const char* reason = "timeout";
  long steps = 0;
  game::FightersHealth health;  // as the round ended: how close it was
  game::SpecialMoves moves;     // special moves each side fired
};

struct MatchResult {
  std::vector<RoundResult> rounds;
  int arena = -1;  // the first round's, as drawn when the options leave it random
  int weapons[2] = {-1, -1};  // likewise the weapon numbers fought with, blue then red
  long steps = 0;
  bool finished = false;
  std::string error;  // why the match could not be played as asked
};

bool ReadPair(const rd::Args& args, const char* name, int lo, int hi, int& a, int& b, std::string& error) {
  auto value = args.Get(name);
  if (!value) return true;
  auto pair = rd::ParseNumberPair(*value, ',');
  if (pair && pair->first >= lo && pair->first <= hi && pair->second >= lo && pair->second <= hi) {
    a = static_cast<int>(pair->first);
    b = static_cast<int>(pair->second);
    return true;
  }
  error = std::string("--") + name + " expects two numbers " + std::to_string(lo) + ".." + std::to_string(hi) +
          " as A,B, got \"" + *value + "\"";
  return false;
}

// The wings the catalogue offers; 0 when it cannot be read (then only --wings 0,0 is accepted, and
// the match set-up reports the broken catalogue).
int WingCount() {
  rd::FileResources resources(rd::AssetsPath());
  auto text = resources.ReadText(game::kCataloguePath);
  auto setting = text ? game::ParseSetting(*text, game::WeaponCatalogue::Global(), nullptr) : std::nullopt;
  return setting ? static_cast<int>(setting->listIdWing.size()) : 0;
}

bool ReadSimOptions(const rd::Args& args, SimOptions& o) {
  std::string error;
  o.matches = args.GetInt("matches", o.matches, 1, LONG_MAX, &error);
  o.seed = args.GetInt("seed", o.seed, LONG_MIN, LONG_MAX, &error);
  long arena = args.GetInt("arena", game::kRandomArenaCode, game::kSurvivalArena, INT_MAX, &error);
  if (error.empty()) error = game::ArenaNumberProblem(rd::FileResources(rd::AssetsPath()), "arena", arena);
  o.arena = game::ArenaFromCode(static_cast<int>(arena));
  // An hour of fight is far past any round; the cap keeps a stuck one from running for days.
  o.maxSeconds = args.GetInt("max-seconds", o.maxSeconds, 1, 3600, &error);
  o.jobs = args.GetInt("jobs", std::max(1u, std::thread::hardware_concurrency()), 1, 1024, &error);
  o.drawSameWeapon = !args.Get("weapons");
  o.frameByFrame = args.Has("frame-by-frame");
  if (error.empty() && ReadPair(args, "weapons", 0, game::WeaponCatalogue::Global().count(), o.weaponBlue, o.weaponRed, error))
    ReadPair(args, "ai-levels", 0, 9, o.levelBlue, o.levelRed, error);
  if (error.empty() && args.Get("wings")) {
    int blue = 0, red = 0;
    if (ReadPair(args, "wings", 0, WingCount(), blue, red, error)) o.wings = std::make_pair(blue, red);
  }
  // Blue at level 0 is a player who never touches the controls; red is always the computer.
  if (error.empty() && o.levelRed < 1) error = "--ai-levels: red's level is 1..9 (only blue may be 0, idle)";
  if (!error.empty()) rd::Log(rd::LogLevel::kError, "ragduel sim", "%s", error.c_str());
  return error.empty();
}

bool BuildMatchWorld(rd::World& world, const SimOptions& o, uint64_t seed, const MatchView& view = {}) {
  // The default services keep preferences in memory and the clock fixed; only chance is seeded.
  rd::Services::Of(world).Seed(seed);
  rd::PlatformOptions platform;
  platform.headless = true;
  platform.noDraw = !view.drawn;  // nobody watches: frames move the world on undrawn
  platform.seed = seed;
  platform.seeded = true;
  platform.lang = "en";
  // The interface still lays itself out: a tiny canvas of the usual 16:9 shape.
  platform.windowWidth = view.width;
  platform.windowHeight = view.height;
  if (!rd::InstallPresentation(world, platform) || !rd::InstallPhysics(world, platform)) return false;
  if (!game::InstallGame(world) || !InstallGameModules(world, platform.lang)) return false;
  game::AiSeats& seats = game::InstallOpponents(world);
  seats.autoplayBlue = o.levelBlue > 0;
  seats.blueLevel = o.levelBlue;
  seats.redLevel = o.levelRed;
  game::QuickFightOptions fight;
  fight.weaponBlue = o.weaponBlue;
  fight.weaponRed = o.weaponRed;
  fight.arena = o.arena;
  fight.aiLevel = o.levelRed;
  game::BootIntoQuickFight(fight);
  return world.LoadScene(game::kSplashScene);
}

bool Playing(rd::World& world) {
  game::Manager* m = game::Manager::Existing();
  return m && world.activeScene() == game::kGamePlayScene && m->gameState == game::GameState::Playing;
}

// A round still open at the cap goes to the healthier side; an even fight (both untouched, say)
// is a coin toss on the match's own seeded chance, so neither side is favoured by the rule.
void EndByTimeout(rd::World& world, RoundResult& round) {
  const game::MatchScore before = game::ReadMatchScore();
  game::DecideRoundOnHealth(world, rd::Services::Of(world).random().Range(0, 2) == 0);
  round.blueWins = game::ReadMatchScore().left > before.left;
  round.reason = "timeout";
}

// The winner is the one the match score counted: a bar and a zone firing in the same step count
// on the configuration's counters both, which once made matches read 1:1 or 3:0.
bool ReadRoundEnd(rd::World& world, game::MatchScore before, RoundResult& round) {
  std::optional<game::RoundVerdict> verdict = game::ReadRoundVerdict(world, before);
  if (!verdict) return false;
  round.blueWins = verdict->leftWins;
  round.reason = verdict->cause == game::RoundEndCause::kHealth ? "health" : "zone";
  return true;
}

// Each side puts on its asked wing as the round starts, in place of what the fight scene chose:
// the wing's bonus then pulses from the round's first step.
void WearWings(rd::World& world, const SimOptions& o) {
  if (!o.wings) return;
  for (game::ReSkinCharacter* look : world.FindObjectsOfType<game::ReSkinCharacter>(true)) {
    const int worn = look->isB ? o.wings->first : o.wings->second;
    for (size_t k = 1; k < look->listWings.size(); ++k)
      if (rd::GameObject* wing = look->listWings[k].get()) wing->SetActive(static_cast<int>(k) == worn);
  }
}

bool MatchOver() {
  const game::Manager* m = game::Manager::Existing();
  return m && (m->playerBo >= kRoundsToWin || m->enemyBo >= kRoundsToWin);
}

// A side asked for weapon 0 fights with the one the hand-out drew for it.
void ReadWeapons(rd::World& world, MatchResult& match) {
  const game::GameManager* config = game::GameManager::Existing();
  const game::WeaponHandOut* handOut = world.FindObjectOfType<game::WeaponHandOut>(true);
  if (!config || !handOut) return;
  auto number = [](int asked, int drawnIndex) { return asked != 0 ? asked : drawnIndex + 1; };
  match.weapons[0] = number(config->weaponB, handOut->Choose1);
  match.weapons[1] = number(config->weaponR, handOut->Choose2);
}

// Once a round is decided nothing until the next round's scene can change a fight: that round
// starts from a fresh scene, and the waits draw from chances of their own. So the sim skips
// through that wait in a few long frames of one physics step each instead of a frame and a step
// every 1/50 s. The next scene's countdown keeps the game's pace: its steps are the fighters' first.
bool InSkippableWait(const rd::World& world, const SimOptions& o) {
  const game::Manager* m = game::Manager::Existing();
  if (o.frameByFrame || !m || m->gameState != game::GameState::EndGame) return false;
  for (const game::GameBegin* setUp : world.FindObjectsOfType<game::GameBegin>(true))
    if (!setUp->released()) return false;  // the next round's scene is in
  return true;
}

void SkipThroughWait(rd::World& world) {
  rd::Time& time = world.time();
  const int steps = time.maxStepsPerFrame;
  const float longest = time.maximumDeltaTime;
  time.maxStepsPerFrame = 1;
  time.maximumDeltaTime = kSkippedWaitFrameSeconds;
  world.Frame(kSkippedWaitFrameSeconds);
  time.maxStepsPerFrame = steps;
  time.maximumDeltaTime = longest;
}

// Steps until one round is over; false when no round started within the slack.
bool PlayRound(rd::World& world, const SimOptions& o, long maxSteps, MatchResult& match) {
  long waited = 0;
  while (!Playing(world)) {
    if (++waited > kSlackSteps) return false;
    if (InSkippableWait(world, o))
      SkipThroughWait(world);
    else
      world.Frame(kFrameSeconds);
  }
  // A weapon that did not build would leave its fighter unarmed: the match would not be the one asked for.
  const game::WeaponHandOut* handOut = world.FindObjectOfType<game::WeaponHandOut>(true);
  if (handOut && !handOut->loadErrors.empty()) {
    match.error = handOut->loadErrors.front();
    return false;
  }
  if (match.arena < 0)
    for (game::GameBegin* setUp : world.FindObjectsOfType<game::GameBegin>(true)) match.arena = setUp->RandomMap;
  if (match.weapons[0] < 0) ReadWeapons(world, match);
  WearWings(world, o);
  const game::MatchScore before = game::ReadMatchScore();
  const long start = world.time().fixedStepCount;
  RoundResult round;
  bool timedOut = false;
  while (Playing(world) && !timedOut) {
    timedOut = world.time().fixedStepCount - start >= maxSteps;
    if (timedOut)
      EndByTimeout(world, round);
    else
      world.Frame(kFrameSeconds);
  }
  if (!timedOut && !ReadRoundEnd(world, before, round)) {
    match.error = "a round stopped without being counted for either side";
    return false;
  }
  round.steps = world.time().fixedStepCount - start;
  round.health = game::ReadHealth(world);
  round.moves = game::SpecialMovesThisRound(world);
  match.rounds.push_back(round);
  return true;
}

// The game's own hand-out arms the player with one of the few weapons a new profile owns and the
// computer with any of its thirty, so a side-against-side figure would measure the weapons as much
// as the levels. The sim's matches instead arm both sides with the same weapon, drawn from the
// computer's range on a stream of the match seed of its own (the world's chance stays untouched).
int SameWeaponDraw(uint64_t seed) {
  constexpr uint64_t kWeaponStream = 0x3ea90;
  rd::Pcg32Random draw(seed, kWeaponStream);
  return draw.Range(1, game::kComputerRandomWeapons + 1);
}

MatchResult PlayMatch(SimOptions o, uint64_t seed) {
  MatchResult match;
  rd::World world;
  if (o.drawSameWeapon) o.weaponBlue = o.weaponRed = SameWeaponDraw(seed);
  if (!BuildMatchWorld(world, o, seed)) return match;
  const long maxSteps = static_cast<long>(o.maxSeconds / world.time().fixedDeltaTime + 0.5);
  while (!MatchOver() && match.rounds.size() < 2 * kRoundsToWin - 1)
    if (!PlayRound(world, o, maxSteps, match)) return match;
  match.steps = world.time().fixedStepCount;
  match.finished = MatchOver();
  return match;
}

// A survival run (--arena -1): player 1 alone against the waves until it dies, the end-of-round
// panel answered at once by the computer player. A round still open after --max-seconds ends the
// run as a timeout, so no run goes on for ever.
struct SurvivalResult {
  int round = 0;
  int score = 0;
  const char* end = "timeout";
  long steps = 0;
  bool finished = false;
};

SurvivalResult PlaySurvivalRun(const SimOptions& o, uint64_t seed) {
  SurvivalResult run;
  rd::World world;
  if (!BuildMatchWorld(world, o, seed)) return run;
  const long maxSteps = static_cast<long>(o.maxSeconds / world.time().fixedDeltaTime + 0.5);
  for (long waited = 0; !Playing(world); ++waited) {
    if (waited > kSlackSteps) return run;
    world.Frame(kFrameSeconds);
  }
  int round = 0;
  long roundStart = world.time().fixedStepCount;
  while (true) {
    game::MapSurvivalManager* manager = game::MapSurvivalManager::Existing();
    game::FighterHealthBar* bar = manager ? manager->hpPlayer.get() : nullptr;
    if (!manager || !bar) return run;
    if (manager->currentRound != round) {
      round = manager->currentRound;
      roundStart = world.time().fixedStepCount;
    }
    run.round = round;
    run.score = static_cast<int>(bar->TimeRecord);
    if (bar->dead()) {
      run.end = "death";
      break;
    }
    if (world.time().fixedStepCount - roundStart >= maxSteps) break;
    world.Frame(kFrameSeconds);
  }
  run.steps = world.time().fixedStepCount;
  run.finished = true;
  return run;
}

std::string SurvivalLine(uint64_t seed, const SurvivalResult& run) {
  char line[200];
  std::snprintf(line, sizeof line, "{\"seed\":%llu,\"mode\":\"survival\",\"round\":%d,\"score\":%d,\"end\":\"%s\",\"steps\":%ld}\n",
                static_cast<unsigned long long>(seed), run.round, run.score, run.end, run.steps);
  return line;
}

std::string Side(bool blue) { return blue ? "\"blue\"" : "\"red\""; }

std::string MatchLine(uint64_t seed, const MatchResult& match, const SimOptions& o) {
  int score[2] = {0, 0};
  std::string rounds;
  for (const RoundResult& r : match.rounds) {
    score[r.blueWins ? 0 : 1] += 1;
    if (!rounds.empty()) rounds += ",";
    char health[48];
    std::snprintf(health, sizeof health, "[%.3f,%.3f]", r.health.left, r.health.right);
    rounds += "{\"winner\":" + Side(r.blueWins) + ",\"reason\":\"" + r.reason +
              "\",\"steps\":" + std::to_string(r.steps) + ",\"health\":" + health + ",\"moves\":[" +
              std::to_string(r.moves.blue) + "," + std::to_string(r.moves.red) + "]}";
  }
  // The wings are named only when asked for, so lines without --wings stay as they were.
  char wings[48] = "";
  if (o.wings) std::snprintf(wings, sizeof wings, "\"wings\":[%d,%d],", o.wings->first, o.wings->second);
  char head[200];
  std::snprintf(head, sizeof head, "{\"seed\":%llu,\"weapons\":[%d,%d],%s\"arena\":%d,\"winner\":%s,\"score\":[%d,%d],",
                static_cast<unsigned long long>(seed), match.weapons[0], match.weapons[1], wings, match.arena,
                Side(score[0] > score[1]).c_str(), score[0], score[1]);
  return head + ("\"rounds\":[" + rounds + "],\"steps\":" + std::to_string(match.steps) + "}\n");
}

}  // namespace

int SimCommand(const rd::Args& args) {
  SimOptions options;
  if (!ReadSimOptions(args, options)) return 2;
  auto seedOf = [&](long i) { return static_cast<uint64_t>(options.seed) + static_cast<uint64_t>(i); };
  // Matches are played on worker processes; their lines come back, and are printed, in order. A
  // failed match hands back why it could not be played instead of its line.
  auto play = [&](long i) {
    if (options.arena == game::kSurvivalArena) {
      SurvivalResult run = PlaySurvivalRun(options, seedOf(i));
      return rd::JobResult{run.finished, run.finished ? SurvivalLine(seedOf(i), run) : "the survival run did not start"};
    }
    MatchResult match = PlayMatch(options, seedOf(i));
    return rd::JobResult{match.finished, match.finished ? MatchLine(seedOf(i), match, options) : match.error};
  };
  int code = 0;
  auto print = [&](long i, const rd::JobResult& r) {
    if (!r.ok) {
      rd::Log(rd::LogLevel::kError, "ragduel sim", "match %ld (seed %llu) %s", i,
              static_cast<unsigned long long>(seedOf(i)),
              r.text.empty() ? "never finished its rounds" : ("cannot be played: " + r.text).c_str());
      code = 1;
      return false;
    }
    std::fputs(r.text.c_str(), stdout);
    std::fflush(stdout);
    return true;
  };
  std::string error;
  if (!rd::RunNumberedJobs(options.matches, static_cast<int>(options.jobs), play, print, &error)) {
    rd::Log(rd::LogLevel::kError, "ragduel sim", "%s", error.c_str());
    return 1;
  }
  return code;
}
