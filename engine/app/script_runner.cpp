/*
 * Turns script text into commands sorted by time and runs them as their times come. Parse builds
 * the list, the constructor adds the built-in verbs, other modules add theirs through Register,
 * and BeginFrame then works through the list with next_ as its cursor. A handler reports by its
 * returned string: empty lets the run go on, other text goes to Fail, which asks the world to quit
 * with code 3.
 */
#include "engine/app/script_runner.h"

#include <cstdio>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"

namespace rd {

std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text, std::string* error) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    ScriptCommand c;
    c.line = number;
    std::string at = first;
    // "at 1.5 tap 0.5 0.2" gives at 1.5, verb "tap" and the words "0.5" and "0.2". Negative times
    // are refused, which lets BeginFrame use -1 for "no moment yet".
    if (at != "at" || !(words >> c.at) || !(words >> c.verb) || c.at < 0) {
      if (error) *error = "line " + std::to_string(number) + ": expected \"at SECONDS COMMAND ...\"";
      return std::nullopt;
    }
    for (std::string w; words >> w;) c.words.push_back(w);
    out.push_back(std::move(c));
  }
  // BeginFrame stops at the first command not yet due, so the list must ascend; the stable sort
  // keeps commands of equal time in file order.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  return out;
}

ScriptRunner::ScriptRunner(World& world, std::vector<ScriptCommand> commands, std::string scriptName)
    : world_(world), commands_(std::move(commands)), scriptName_(std::move(scriptName)) {
  Register("quit", [](World& w, const ScriptCommand&) {
    w.RequestQuit(0);
    return std::string();
  });
  Register("expect-scene", [](World& w, const ScriptCommand& c) -> std::string {
    if (c.words.size() != 1) return "expect-scene needs one scene name";
    if (w.activeScene() != c.words[0])
      return "expected scene \"" + c.words[0] + "\", the scene is \"" + w.activeScene() + "\"";
    return {};
  });
  Register("log", [](World& w, const ScriptCommand& c) -> std::string {
    if (c.words.empty()) return "log needs an object name";
    std::string name;
    for (auto& word : c.words) name += (name.empty() ? "" : " ") + word;
    GameObject* o = w.Find(name, true);
    if (!o) return "no object named \"" + name + "\"";
    Vec2 p = o->transform.position();
    // Enough to watch a move from outside: shown or not, its layer (a ghost, a weapon in a special
    // state) and its scale (a growing blade), with the text of a label or of world text.
    Vec2 scale = o->transform.localScale();
    nlohmann::json j = {{"name", name},
                        {"x", p.x},
                        {"y", p.y},
                        {"angle", o->transform.rotation()},
                        {"t", w.time().frameTime},
                        {"active", o->activeInHierarchy()},
                        {"layer", o->layer()},
                        {"scale", {scale.x, scale.y}}};
    if (auto* label = o->GetComponent<Label>()) j["text"] = label->text;
    else if (auto* worldText = o->GetComponent<TextRenderer>()) j["text"] = worldText->text;
    std::printf("%s\n", j.dump().c_str());
    // Flushed at once so that a program reading the output through a pipe sees the line while the
    // game still runs.
    std::fflush(stdout);
    return {};
  });
}

namespace {
// Stream formatting drops trailing zeros: 10 reads "10", where std::to_string would give
// "10.000000".
std::string FormatSeconds(double seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}
}  // namespace

// A verb registered again replaces its earlier handler.
void ScriptRunner::Register(const std::string& verb, Handler handler) { handlers_[verb] = std::move(handler); }

bool ScriptRunner::Validate() {
  for (auto& c : commands_)
    if (!handlers_.count(c.verb)) {
      Fail(c, "unknown command \"" + c.verb + "\"");
      return false;
    }
  return true;
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
  failure_ = scriptName_ + ":" + std::to_string(c.line) + ": " + message;
  rd::Log(rd::LogLevel::kError, "script failed", "%s", failure_.c_str());
  // Moving the cursor to the end makes finished() true, so no later command runs while the quit is
  // pending.
  next_ = commands_.size();
  world_.RequestQuit(3);
}

void ScriptRunner::BeginFrame() {
  // Unscaled time, so a script can still drive a paused game (tap "resume" while the clock is 0).
  double now = world_.time().unscaledTime;
  double last = commands_.empty() ? 0 : commands_.back().at;
  // With the last command at 12 and a grace of 10, this fires on the first frame past 22; an
  // earlier failure or a quit already asked for keeps it quiet.
  if (finished() && failure_.empty() && grace_ >= 0 && now > last + grace_ && !world_.quitRequested()) {
    failure_ = scriptName_ + ": the game did not quit within " + FormatSeconds(grace_) +
               " s of the script's last command; end the script with \"at T quit\"";
    rd::Log(rd::LogLevel::kError, "script failed", "%s", failure_.c_str());
    world_.RequestQuit(3);
    return;
  }
  double moment = -1;
  // The small margin lets a command at 0.5 run when summed frame times come to a hair under 0.5.
  while (next_ < commands_.size() && commands_[next_].at <= now + 1e-9) {
    // One moment per frame: after a slow frame, a check still sees what the earlier command did.
    if (moment >= 0 && commands_[next_].at > moment) return;
    moment = commands_[next_].at;
    const ScriptCommand& c = commands_[next_++];
    auto it = handlers_.find(c.verb);
    if (it == handlers_.end()) return Fail(c, "unknown command \"" + c.verb + "\"");
    std::string error = it->second(world_, c);
    if (!error.empty()) return Fail(c, error);
    if (world_.quitRequested()) return;
  }
}

}  // namespace rd
