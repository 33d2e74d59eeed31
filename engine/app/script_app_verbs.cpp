// Script verbs for what happens around the game rather than in it: the wall clock moving on and
// the phone sending the game to the background.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/app/script_runner.h"
#include "engine/app/script_verbs.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/services/settable_clock.h"

namespace rd {

namespace {

// The world's wall clock as one a script can move; a run started without --now gets one here,
// starting at the time its clock shows now.
SettableClock& ScriptClock(World& world) {
  Services& services = Services::Of(world);
  if (auto* clock = dynamic_cast<SettableClock*>(&services.clock())) return *clock;
  const Clock& old = services.clock();
  auto clock = std::make_unique<SettableClock>(old.UtcSeconds(), old.UtcOffsetSeconds(),
                                               [&world] { return world.time().unscaledTime; });
  SettableClock& settable = *clock;
  services.SetClock(std::move(clock));
  return settable;
}

std::string AdvanceClockVerb(World& world, const ScriptCommand& c) {
  char* end = nullptr;
  double seconds = c.words.size() == 1 ? std::strtod(c.words[0].c_str(), &end) : NAN;
  if (!end || *end != '\0' || !std::isfinite(seconds)) return "advance-clock needs a number of seconds";
  ScriptClock(world).Advance(seconds);
  return {};
}

// log-clock: one JSON line with the wall clock's local time, for following a day-long script.
std::string LogClockVerb(World& world, const ScriptCommand& c) {
  if (!c.words.empty()) return "log-clock takes no arguments";
  const Clock& clock = Services::Of(world).clock();
  nlohmann::json line = {{"clock", FormatIsoTime(clock.UtcSeconds(), clock.UtcOffsetSeconds())},
                         {"utc", clock.UtcSeconds()}, {"t", world.time().unscaledTime}};
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
  return {};
}

// The events the system sends a phone app on its way to the background and back.
ScriptRunner::Handler AppEventVerb(Uint32 type) {
  return [type](World& world, const ScriptCommand& c) -> std::string {
    if (!c.words.empty()) return c.verb + " takes no arguments";
    Input* input = Input::Of(world);
    if (!input) return "there is no input in this run";
    SDL_Event event{};
    event.type = type;
    input->Inject(event);
    return {};
  };
}

}  // namespace

void RegisterAppScriptVerbs(ScriptRunner& runner) {
  runner.Register("advance-clock", AdvanceClockVerb);
  runner.Register("log-clock", LogClockVerb);
  runner.Register("app-pause", AppEventVerb(SDL_APP_WILLENTERBACKGROUND));
  runner.Register("app-resume", AppEventVerb(SDL_APP_DIDENTERFOREGROUND));
}

}  // namespace rd
