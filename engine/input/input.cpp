#include "engine/input/input.h"

#include "engine/core/world.h"

namespace rd {

Input::Input(World& world, Vec2 windowSize, bool pollSdl)
    : world_(world), pollSdl_(pollSdl), windowSize_(windowSize) {
  if (pollSdl_) SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

Input::~Input() {
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (pollSdl_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

Input* Input::Of(World& world) { return world.GetSystem<Input>(); }

void Input::BeginFrame() {
  frame_.Advance();
  // While the game clock stands still no step runs: what piled up for the steps would all reach
  // the first one after the pause (the tap on "resume" among it). So the steps never see what
  // arrived in a paused frame; held fingers and keys stay held.
  pumpedWhilePaused_ = world_.time().timeScale <= 0;
  if (pumpedWhilePaused_) step_.Advance();
  if (pollSdl_)
    for (SDL_Event e; SDL_PollEvent(&e);) HandleEvent(e);
  // Handling an event may inject more (a tap's release): take the due ones out first.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.frame > world_.time().frameCount) return false;
    due.push_back(p);
    return true;
  });
  for (auto& p : due) HandleEvent(p.event);
}

void Input::BeforeFixedStep() {
  if (pumpedWhilePaused_) step_.Advance();
  pumpedWhilePaused_ = false;
}

void Input::AfterFixedStep() { step_.Advance(); }

void Input::Inject(const SDL_Event& event, int framesLater) {
  pending_.push_back({world_.time().frameCount + std::max(0, framesLater), event});
}

const InputView& Input::view() const { return world_.time().inFixedStep ? step_ : frame_; }

void Input::ForEachView(const std::function<void(InputView&)>& fn) {
  fn(frame_);
  fn(step_);
}

bool Input::BackPressed() const { return GetKeyDown("Escape") || GetKeyDown("AC Back"); }

const Gamepad* Input::gamepad(int slot) const {
  return slot >= 0 && slot < gamepadCount() ? &pads_[slot] : nullptr;
}

namespace {
const KeyStates* PadButtons(const InputView& view, int slot) {
  return slot >= 0 && slot < static_cast<int>(view.padButtons.size()) ? &view.padButtons[slot] : nullptr;
}
}  // namespace

bool Input::GetButton(int slot, std::string_view button) const {
  auto* b = PadButtons(view(), slot);
  return b && b->Held(button);
}
bool Input::GetButtonDown(int slot, std::string_view button) const {
  auto* b = PadButtons(view(), slot);
  return b && b->Pressed(button);
}
bool Input::GetButtonUp(int slot, std::string_view button) const {
  auto* b = PadButtons(view(), slot);
  return b && b->Released(button);
}

}  // namespace rd
