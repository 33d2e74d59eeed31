/*
 * Builds the page as one object holding a canvas and the control, with the network popup as its
 * child. The control learns of the popup only through the handle filled in at the end, and the
 * popup's button calls back into the control. The caller gets a reference to the control and still
 * has to call Begin.
 */
#include "game/ads/splash_page_view.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ad_widgets.h"
#include "game/ads/splash_page_control.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {
constexpr int kPageOrder = 100;  // above the boot screen's own drawing
}  // namespace

SplashPageControl& BuildSplashPage(rd::World& world) {
  using namespace ad_widgets;
  rd::GameObject* page = world.CreateObject("splPageControl");
  page->AddComponent<rd::Canvas>()->sortOrder = kPageOrder;
  auto* control = page->AddComponent<SplashPageControl>();

  rd::GameObject* popup = world.CreateObject("popupNetwork", page);
  popup->AddComponent<rd::RectTransform>()->Stretch();
  // Black at 70 percent opacity, stretched over the parent, dims what lies behind the panel.
  popup->AddComponent<rd::Image>()->color = rd::Color{0, 0, 0, 0.7f};
  rd::GameObject* panel = Node(*popup, "NetworkPanel", {0.5f, 0.5f}, {}, {900, 460});
  Box(*panel, rd::Color::Rgb(0x2b3445), 36, 6);
  Text(*Node(*panel, "NetworkMessage", {0.5f, 0.5f}, {0, -70}, {780, 180}),
       ResourceManager::GetString("toast_no_internet"), 52, rd::Color{1, 1, 1, 1});
  // The button's listener holds a handle, so a click after the control is gone does nothing.
  rd::Handle<SplashPageControl> self(control);
  PillButton(*panel, "ButtonStartGame", {0.5f, 0.5f}, {0, 120}, {420, 120}, kGold,
             ResourceManager::GetString("end_continue"), 48, kInk)
      ->onClick.AddListener([self] {
        if (SplashPageControl* c = self.live()) c->StartGame();
      });
  // The popup stays hidden until the control finds the device offline.
  popup->SetActive(false);
  control->popupNetwork.Reset(popup);
  return *control;
}

}  // namespace game
