// Game controllers: opened as they arrive, their sticks and buttons kept per slot.
#include "engine/input/input.h"

namespace rd {

// Reuses the slot of a pad that left before adding a new one, so indexes stay put: if slots 0 and
// 1 are connected and 0 is unplugged, the next new id gets 0 while the pad in slot 1 stays there.
size_t Input::PadSlot(int32_t instanceId) {
  for (size_t i = 0; i < pads_.size(); ++i)
    if (pads_[i].instanceId == instanceId && pads_[i].connected) return i;
  // A pad whose arrival we missed still works; it takes the first free slot.
  size_t slot = 0;
  while (slot < pads_.size() && pads_[slot].connected) ++slot;
  if (slot == pads_.size()) pads_.emplace_back();
  // Starts from a blank pad so that the name and stick values of the slot's former owner do not
  // carry over.
  pads_[slot] = Gamepad{};
  pads_[slot].instanceId = instanceId;
  pads_[slot].connected = true;
  return slot;
}

void Input::OpenGamepad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens of the same controller, so this close only gives back the extra one; the
  // handle already in controllers_ stays open.
  if (controllers_.count(id)) {
    SDL_GameControllerClose(controller);
    return;
  }
  controllers_[id] = controller;
  const char* name = SDL_GameControllerName(controller);
  pads_[PadSlot(id)].name = name ? name : "";
}

void Input::CloseGamepad(int32_t instanceId) {
  for (size_t i = 0; i < pads_.size(); ++i) {
    if (pads_[i].instanceId != instanceId || !pads_[i].connected) continue;
    // The entry is marked and kept rather than erased, since erasing it would shift the index of
    // every later pad.
    pads_[i].connected = false;
    pads_[i].leftStick = pads_[i].rightStick = {};
    pads_[i].leftTrigger = pads_[i].rightTrigger = 0;
    // Buttons still held turn into releases in each reader's view, so none stays stuck down once
    // the pad's events stop.
    ForEachView([i](InputView& v) { v.pad(i).ReleaseAll(); });
  }
  // A pad that got its slot from a stray event was not opened here, so there may be no handle to
  // close.
  if (auto it = controllers_.find(instanceId); it != controllers_.end()) {
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
  }
}

void Input::HandleGamepad(const SDL_Event& e) {
  // SDL puts a device index in which when a pad arrives, but an instance id in it when one leaves.
  if (e.type == SDL_CONTROLLERDEVICEADDED) return OpenGamepad(e.cdevice.which);
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) return CloseGamepad(e.cdevice.which);
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    Gamepad& pad = pads_[PadSlot(e.caxis.which)];
    float v = GamepadAxisValue(e.caxis.value);
    switch (e.caxis.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = v; break;
      case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = v; break;
      case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = v; break;
      case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = v; break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pad.leftTrigger = std::max(0.f, v); break;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pad.rightTrigger = std::max(0.f, v); break;
      default: break;
    }
    return;
  }
  // Whatever was not handled above is read as a button event, so callers must pass no other kinds.
  // SDL has no name for an unknown button, and such an event is dropped before it can claim a
  // slot.
  const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
  if (!name) return;
  size_t slot = PadSlot(e.cbutton.which);
  bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  ForEachView([&](InputView& v) { down ? v.pad(slot).Press(name) : v.pad(slot).Release(name); });
}

}  // namespace rd
