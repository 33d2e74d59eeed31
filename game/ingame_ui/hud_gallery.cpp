#include "game/ingame_ui/hud_gallery.h"

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "game/ingame_ui/register_ingame_ui_types.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {

constexpr const char* kHudPrefab = "ui/hud.json";

void ShowPanels(rd::Gallery& gallery, UIGamePlayManager& hud) {
  gallery.Capture("hud_top_bar", 2);
  hud.ButtonPause();
  gallery.Capture("hud_pause", 2);
  hud.ButtonMusicOff();
  gallery.Capture("hud_pause_muted", 2);
  hud.ButtonMusicOn();
  hud.ButtonResum();
  gallery.Capture("hud_resumed", 20);
  if (rd::GameObject* choice = hud.selectControl.live()) choice->SetActive(true);
  gallery.Capture("hud_control_choice", 2);
  hud.ButtonSelectControl(false);
}

}  // namespace

void RegisterHudGallery() {
  rd::RegisterGallerySection("hud", [](rd::Gallery& gallery) {
    rd::World& world = gallery.world();
    RegisterInGameUiTypes(rd::ComponentRegistry::Global());
    auto prefab = rd::PrefabLibrary::Default().Load(kHudPrefab);
    if (!prefab) return;
    rd::GameObject* root = rd::Instantiate(world, *prefab);
    if (UIGamePlayManager* hud = root->GetComponent<UIGamePlayManager>()) ShowPanels(gallery, *hud);
    world.Destroy(root);
    world.Frame(0.02f);
  });
}

}  // namespace game
