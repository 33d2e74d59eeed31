/*
 * Drives a popup declared in data through two shared singletons, AnimationPopup for the panel and
 * BackKeyManager for the stack. Open and Close call them in the same order and then log. No open
 * flag is kept here: the back-key stack holds that state.
 */
#include "game/menus/menu_popup.h"

#include "engine/core/world.h"
#include "game/ads/orvane_constant.h"
#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"

namespace game {

void MenuPopup::Fields(MenuPopup& p, rd::FieldReader& f) {
  f.Ref("content", &p.content).String("state", &p.state);
  f.Enum("resting", &p.resting, {{"Menu", CurrentPopup::Menu}, {"Ingame", CurrentPopup::Ingame}});
  f.Enum("back", &p.back, {{"close", Back::Close}, {"nothing", Back::Nothing}});
  f.Float("showTime", &p.showTime, 0, 10).String("logLocation", &p.logLocation);
  f.StringList("logOpen", &p.logOpen).StringList("logClose", &p.logClose);
  // Log writes only a pair, so any other length is reported here rather than dropped silently; an
  // empty list is allowed.
  if (!p.logOpen.empty() && p.logOpen.size() != 2) f.Error("logOpen", "expected [action, value]");
  if (!p.logClose.empty() && p.logClose.size() != 2) f.Error("logClose", "expected [action, value]");
}

rd::GameObject* MenuPopup::Content() {
  if (rd::GameObject* panel = content.live()) return panel;
  return gameObject().Find("Content");
}

void MenuPopup::Open() {
  AnimationPopup::Instance()->OpenPopup(&gameObject(), Content(), TypePopup::Scale, showTime);
  BackKeyManager::Instance()->OpenPopup(*this);
  Log(logOpen);
  // Comes last, so an override in a derived popup runs with the popup already on the stack.
  OnOpened();
}

void MenuPopup::Close() {
  AnimationPopup::Instance()->ClosePopup(&gameObject(), Content(), TypePopup::Scale, AnimationPopup::kTime);
  BackKeyManager::Instance()->ClosePopup(*this);
  Log(logClose);
}

bool MenuPopup::IsOpen() const { return BackKeyManager::Instance()->IsOnStack(*this); }

void MenuPopup::OnBack() {
  if (back == Back::Close) Close();
}

MenuPopup* MenuPopup::Named(rd::World& world, const std::string& name) {
  // The true includes hidden objects, without which a closed popup could not be found and opened.
  rd::GameObject* o = world.Find(name, true);
  return o ? o->GetComponent<MenuPopup>() : nullptr;
}

void MenuPopup::Log(const std::vector<std::string>& line) const {
  if (line.size() == 2) Orvane::Constant::LogUIInteraction(logLocation, line[0], line[1]);
}

}  // namespace game
