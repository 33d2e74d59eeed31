#pragma once
// One popup, declared in data: a backdrop root holding a content panel that scales in and out,
// the back-key state it stands for, what the back key does while it is on top, and the analytics
// lines of its opening and closing. A plain popup needs only this in its prefab and a button
// naming it (MenuButton "OpenPopup"); one with real logic derives from it and overrides
// OnOpened / OnBack.
//
//   {"type": "MenuPopup", "state": "MenuSetting", "back": "close",
//    "logOpen": ["click", "show_setting"], "logClose": ["click", "close_setting"]}
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "game/core/stacked_popup.h"
#include "game/menus/current_popup.h"

namespace game {

class MenuPopup : public rd::Behaviour, public StackedPopup {
 public:
  enum class Back { Close, Nothing };

  rd::Handle<rd::GameObject> content;  // the panel that animates; the child "Content" when unset
  std::string state;                   // its back-key label; the object's name when unset
  CurrentPopup resting = CurrentPopup::Menu;  // the screen state it is shown over
  Back back = Back::Close;
  float showTime = 0.25f;
  std::string logLocation = "menu";
  std::vector<std::string> logOpen, logClose;  // [action, value]; empty: not logged

  static void Fields(MenuPopup& p, rd::FieldReader& f);

  // Shows the backdrop and the panel and puts the popup on top of the back key's stack.
  void Open() override;
  // Plays the back click and the panel's hide, and takes the popup off the stack.
  void Close() override;
  bool IsOpen() const override;
  // The back key pressed while this popup is on top.
  virtual void OnBack();

  // The popup of that object name in the world, also while it is hidden; null when none.
  static MenuPopup* Named(rd::World& world, const std::string& name);

 protected:
  virtual void OnOpened() {}

 private:
  rd::GameObject* Content();
  void Log(const std::vector<std::string>& line) const;
};

}  // namespace game
