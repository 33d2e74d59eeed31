/*
 * Counts menu starts in the saved preferences, draws one app and either shows its picture or
 * switches the object off. The drawn package is kept in shown_, which the tap handler uses for the
 * store link and the logged event.
 */
#include "game/ads/more_game.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/orvane_constant.h"

namespace game {

void MoreGame::Start() {
  rd::Services& services = rd::Services::Of(world());
  int starts = services.prefs().GetInt(kCounterKey, 0) + 1;
  services.prefs().SetInt(kCounterKey, starts);
  if (starts >= kFirstShowingStart && !packageName.empty()) {
    int index = services.random().Range(0, static_cast<int>(packageName.size()));
    rd::Image* player = videoPlayer.get() ? videoPlayer.get() : gameObject().GetComponent<rd::Image>();
    bool hasClip = index < static_cast<int>(path.size()) && player;
    // There is one draw only: if that app is installed or has no clip, the banner hides. Without
    // an ad bridge the app counts as not installed.
    if (hasClip && !Orvane::Constant::CheckInstallPackage(packageName[index])) {
      shown_ = packageName[index];
      player->sprite = path[index];
      // The click handler holds a handle, not `this`, so a press after the banner's end does
      // nothing.
      rd::Handle<MoreGame> self(this);
      if (auto* button = gameObject().GetComponent<rd::Button>())
        button->onClick.AddListener(this, [self] {
          if (MoreGame* banner = self.live()) banner->OnClickBt();
        });
      return;
    }
  }
  gameObject().SetActive(false);
}

void MoreGame::OnClickBt() {
  if (shown_.empty()) return;
  rd::Services::Of(world()).system().OpenLink("market://details?id=" + shown_ + "&referrer=utm_source%3Dvorkel");
  Orvane::Constant::LogEvent("More_Game", {{"packageName", shown_}});
}

void MoreGame::Fields(MoreGame& m, rd::FieldReader& f) {
  f.StringList("packageName", &m.packageName).StringList("path", &m.path).Ref("videoPlayer", &m.videoPlayer);
}

}  // namespace game
