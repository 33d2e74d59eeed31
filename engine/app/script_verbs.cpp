/*
 * Script verbs that play the user and check what is on screen. Each handler validates its words,
 * then either injects SDL events into the world's Input or looks up a widget and compares it with
 * what the script expects. The returned string is the verdict the runner acts on: empty for
 * success, else the reason for stopping. A screenshot is the exception, as its outcome is known
 * only after its handler has returned, so its callback stops the run itself.
 */
#include "engine/app/script_verbs.h"

#include <cmath>
#include <cstdlib>

#include "engine/app/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_events.h"
#include "engine/render/renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/test_screen.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_lookup.h"

namespace rd {

namespace {

using Words = std::vector<std::string>;

bool ParseNumber(const std::string& word, float* out) {
  char* end = nullptr;
  *out = std::strtof(word.c_str(), &end);
  // strtof stops at the first character it can't use: "0.5x" leaves end on the x, and an empty
  // word leaves it at the start. It also accepts "nan" and "inf", which isfinite turns away.
  return end && *end == '\0' && end != word.c_str() && std::isfinite(*out);
}

// Words from `first` on as (x, y) fractions of the window; "" or the reason they are not.
std::string ParsePoint(const Words& w, size_t first, Vec2* out) {
  // The size test comes first so the indexing stays in range. It refuses extra words too: tap
  // (first 0) must have exactly two words, the finger verbs (first 1) three.
  if (w.size() != first + 2 || !ParseNumber(w[first], &out->x) || !ParseNumber(w[first + 1], &out->y))
    return "expected X Y as fractions of the window";
  if (!(out->x >= 0 && out->x <= 1 && out->y >= 0 && out->y <= 1)) return "X and Y must lie between 0 and 1";
  return {};
}

// Parse split the line at white space, so a run of spaces inside a name comes back as a single
// one.
std::string JoinedName(const Words& w) {
  std::string name;
  for (auto& word : w) name += (name.empty() ? "" : " ") + word;
  return name;
}

Input* NeedInput(World& world, std::string* error) {
  Input* input = Input::Of(world);
  if (!input) *error = "there is no input in this run";
  return input;
}

// Down and up in one frame: the press and its click are over before the next command runs.
void Tap(Input& input, Vec2 pixel) {
  input.Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, pixel));
  input.Inject(MouseEvent(SDL_MOUSEBUTTONUP, pixel));
}

std::string TapVerb(World& world, const ScriptCommand& c) {
  Vec2 f;
  std::string error = ParsePoint(c.words, 0, &f);
  Input* input = error.empty() ? NeedInput(world, &error) : nullptr;
  // "tap 0.5 0.25" in a 1280 by 720 window lands on pixel (640, 180).
  if (input) Tap(*input, {f.x * input->windowSize().x, f.y * input->windowSize().y});
  return error;
}

std::string FingerVerb(World& world, const ScriptCommand& c) {
  Vec2 f;
  float finger = -1;
  // Comparing with the cast turns away fractions: 1.5 casts to 1 and differs.
  if (c.words.empty() || !ParseNumber(c.words[0], &finger) || finger < 0 || finger != static_cast<int>(finger))
    return c.verb + " needs FINGER X Y (finger 0 is the mouse)";
  std::string error = ParsePoint(c.words, 1, &f);
  Input* input = error.empty() ? NeedInput(world, &error) : nullptr;
  if (!input) return error;
  if (finger == 0) {
    Uint32 type = c.verb == "down" ? SDL_MOUSEBUTTONDOWN : c.verb == "up" ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION;
    input->Inject(MouseEvent(type, {f.x * input->windowSize().x, f.y * input->windowSize().y}));
  } else {
    // SDL gives touch positions as fractions of the window, so f goes in unscaled, unlike the
    // mouse's pixels above.
    Uint32 type = c.verb == "down" ? SDL_FINGERDOWN : c.verb == "up" ? SDL_FINGERUP : SDL_FINGERMOTION;
    input->Inject(FingerEvent(type, static_cast<SDL_FingerID>(finger), f));
  }
  return {};
}

// key sends a press and a release, keydown only the press and keyup only the release, so a script
// that sends keydown has to send the matching keyup itself.
std::string KeyVerb(World& world, const ScriptCommand& c) {
  if (c.words.empty()) return c.verb + " needs an SDL key name";
  std::string name = JoinedName(c.words);  // "Left Shift", "AC Back"
  SDL_Keycode key = KeyFromName(name);
  if (key == SDLK_UNKNOWN) return "unknown key \"" + name + "\"";
  std::string error;
  Input* input = NeedInput(world, &error);
  if (!input) return error;
  if (c.verb != "keyup") input->Inject(KeyEvent(SDL_KEYDOWN, key));
  if (c.verb != "keydown") input->Inject(KeyEvent(SDL_KEYUP, key), c.verb == "key" ? 1 : 0);
  return {};
}

std::string TapWidgetVerb(World& world, const ScriptCommand& c) {
  std::string name = JoinedName(c.words), error;
  GameObject* widget = FindVisibleWidget(world, name, &error);
  // Input is looked up only once the widget is found, so error holds the reason of whichever step
  // failed first.
  Input* input = widget ? NeedInput(world, &error) : nullptr;
  Vec2 pixel;
  if (!input) return error;
  if (!UiSystem::Of(world) || !UiSystem::Of(world)->CenterPixel(*widget, &pixel))
    return "widget \"" + name + "\" is not on a canvas";
  Tap(*input, pixel);
  return {};
}

std::string ExpectWidgetVerb(World& world, const ScriptCommand& c) {
  std::string error;
  CheckWidgetUsable(world, JoinedName(c.words), &error);
  return error;
}

std::string ExpectNoWidgetVerb(World& world, const ScriptCommand& c) {
  if (c.words.empty()) return "expect-no-widget needs a widget name";
  std::string name = JoinedName(c.words), error;
  // Not finding the widget is the pass here, so the lookup's own message is dropped.
  if (FindVisibleWidget(world, name, &error)) return "widget \"" + name + "\" is showing";
  return {};
}

// The text an object shows: its own label or world text, else the first label under it (a
// button's caption).
const std::string* ShownText(GameObject& o) {
  if (auto* label = o.GetComponent<Label>()) return &label->text;
  if (auto* text = o.GetComponent<TextRenderer>()) return &text->text;
  if (auto* label = o.GetComponentInChildren<Label>()) return &label->text;
  return nullptr;
}

// expect-text NAME TEXT...: the widget's name is one word, the rest of the line its text.
std::string ExpectTextVerb(World& world, const ScriptCommand& c) {
  if (c.words.size() < 2) return "expect-text needs a widget name and the text it should show";
  std::string error;
  GameObject* widget = FindVisibleWidget(world, c.words[0], &error);
  if (!widget) return error;
  // "expect-text Score 10 points" compares what the widget Score shows with "10 points"; the match
  // is exact, case included.
  std::string expected = JoinedName(Words(c.words.begin() + 1, c.words.end()));
  const std::string* shown = ShownText(*widget);
  if (!shown) return "widget \"" + c.words[0] + "\" shows no text";
  if (*shown != expected) return "widget \"" + c.words[0] + "\" shows \"" + *shown + "\", not \"" + expected + "\"";
  return {};
}

std::string ScreenshotVerb(World& world, const ScriptCommand& c) {
  if (c.words.size() != 1) return "screenshot needs one file name";
  // A plain name: a script may not write outside the screenshot folder.
  const std::string& file = c.words[0];
  if (file == "." || file == ".." || file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
    return "screenshot names are plain file names, without folders";
  Renderer* renderer = world.GetSystem<Renderer>();
  if (!renderer) return "there is no drawing in this run";
  // The callback outlives this call, so it captures copies of the name and line; world is held by
  // reference and must still exist when it runs.
  std::string name = c.words[0];
  int line = c.line;
  // The picture is taken at the end of the frame; a failure then still stops the run.
  renderer->RequestScreenshot(name, [&world, name, line](const std::string& failure) {
    // The runner has already counted the command as done, so a failure is logged here and quits
    // with the same code 3 as ScriptRunner::Fail.
    if (failure.empty()) return;
    rd::Log(rd::LogLevel::kError, "script failed", "line %d: screenshot %s: %s", line, name.c_str(), failure.c_str());
    world.RequestQuit(3);
  });
  return {};
}

}  // namespace

// Has to run before ScriptRunner::Validate, which fails on a verb without a handler. Verbs that
// share a handler are told apart inside it by c.verb.
void RegisterScriptVerbs(ScriptRunner& runner, World& world) {
  runner.Register("tap", TapVerb);
  for (const char* verb : {"down", "move", "up"}) runner.Register(verb, FingerVerb);
  for (const char* verb : {"key", "keydown", "keyup"}) runner.Register(verb, KeyVerb);
  runner.Register("tap-widget", TapWidgetVerb);
  runner.Register("expect-widget", ExpectWidgetVerb);
  runner.Register("expect-no-widget", ExpectNoWidgetVerb);
  runner.Register("expect-text", ExpectTextVerb);
  runner.Register("screenshot", ScreenshotVerb);
  RegisterAppScriptVerbs(runner);
  RegisterUiTestScene(world);
}

}  // namespace rd
