// Small services of the manager that many screens share.
#include <algorithm>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "game/core/constant.h"
#include "game/core/manager.h"

namespace game {

std::optional<std::string> Manager::GetAvatarSprite(const std::string& id) const { return characterAtlas.Find(id); }

// List positions start at 0 but entry names at 1, so index 0 looks up "_1".
std::optional<std::string> Manager::GetAvatarWeapon(int index) const {
  return weaponAtlas.Find("_" + std::to_string(index + 1));
}

// Null for an index outside the list and for an entry with an empty sprite name. The pointer leads
// into `weaponPictures`, so don't keep it across a change to that vector.
const WeaponPicture* Manager::GetWeaponPicture(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= weaponPictures.size()) return nullptr;
  const WeaponPicture& picture = weaponPictures[static_cast<size_t>(index)];
  return picture.sprite.empty() ? nullptr : &picture;
}

std::optional<std::string> Manager::GetAvatarWing(int index) const {
  return wingAtlas.Find("Wing_" + std::to_string(index + 1));
}

void Manager::ShowMessage(const std::string& msg) { rd::Services::Of(world()).system().ShowToast(msg); }

// Hours neither wrap at 24 nor stop at two digits: 3725 gives "01:02:05" and 360000 gives
// "100:00:00".
std::string Manager::ConvertTimeToString(int seconds) {
  seconds = std::max(seconds, 0);  // a negative duration has no clock face
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return text;
}

// The toast appears only when offline without a `noInternet` callback; an empty `hasConnected` is
// skipped.
void Manager::CheckInternet(const std::function<void()>& hasConnected, const std::function<void()>& noInternet) {
  if (rd::Services::Of(world()).system().InternetReachable()) {
    if (hasConnected) hasConnected();
  } else if (noInternet) {
    noInternet();
  } else {
    ShowMessage(Constant::NOTI_NO_INTERNET);
  }
}

}  // namespace game
