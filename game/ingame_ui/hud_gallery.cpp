/*
 * Registers a gallery section that builds the fight interface from its prefab and photographs its
 * panels, end popups, revival and rating prompts. It drives the interface through its own public
 * methods, setting the match state before each popup since the popups read it as they open. The
 * pictures form one sequence on one interface, so each step must close or hide what the step
 * before it opened.
 */
#include "game/ingame_ui/hud_gallery.h"

#include <memory>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/render/gallery.h"
#include "engine/services/memory_pref_store.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {

constexpr const char* kHudPrefab = "ui/hud.json";
// One second at 0.02 seconds a frame.
constexpr int kSecond = 50;  // gallery frames

void ShowPanels(rd::Gallery& gallery, UIGamePlayManager& hud) {
  gallery.Capture("hud_top_bar", 2);
  hud.pause.ButtonPause();
  gallery.Capture("hud_pause", 2);
  // Music is switched back on right after this picture, so the mute does not carry into the later
  // ones.
  hud.pause.ButtonMusicOff();
  gallery.Capture("hud_pause_muted", 2);
  hud.pause.ButtonMusicOn();
  hud.pause.ButtonResume();
  gallery.Capture("hud_resumed", 20);
  if (rd::GameObject* choice = hud.selectControl.live()) choice->SetActive(true);
  gallery.Capture("hud_control_choice", 2);
  hud.ButtonSelectControl(false);
}

void Hide(const rd::Handle<rd::GameObject>& o) {
  if (rd::GameObject* g = o.live()) g->SetActive(false);
}

// A match state of its own on a profile kept in memory: the pictures never touch a stored one.
Manager& GalleryManager(rd::World& world) {
  rd::Services::Of(world).SetPrefs(std::make_unique<rd::MemoryPrefStore>());
  if (!Manager::database) Manager::database = std::make_unique<Database>();
  // Without this the end popups would hide their replay and continue buttons.
  Manager::database->isFirstTut = true;
  Manager::database->weapons.assign(20, CharacterDB());
  Manager* m = Manager::Existing();
  if (m) return *m;
  // The world owns the holder, so the returned reference outlives this function.
  rd::GameObject* holder = world.CreateObject("GalleryManager");
  holder->SetActive(false);
  return *holder->AddComponent<Manager>();
}

void ShowEndScreens(rd::Gallery& gallery, UIGamePlayManager& hud, Manager& m) {
  m.gameMode = GameMode::QuickPlay;
  m.playerBo = 2;
  m.enemyBo = 1;
  m.totalCurCoinReward = 560;
  hud.ShowTextWinLose(true);
  gallery.Capture("hud_end_round_text", kSecond / 2);
  hud.end.ShowEndGameStoryMode(true);
  gallery.Capture("hud_end_counting", kSecond / 2);
  // With the 25 frames before it this makes 175, or 3.5 seconds, past the 3-second wait for the
  // end buttons.
  gallery.Capture("hud_end_victory", 3 * kSecond);
  Hide(hud.end.uiEndGame);
  m.playerBo = 1;
  m.enemyBo = 2;
  m.totalCurCoinReward = 375;
  // A rival without an unlocked entry, so the defeat popup shows the try offer beside the second
  // replay button.
  m.idCurEnemyStory = "char_locked_rival";
  hud.end.ShowEndGameStoryMode(false);
  // Four seconds, again long enough for the delayed buttons.
  gallery.Capture("hud_end_defeat_try", 4 * kSecond);
  Hide(hud.end.uiEndGame);
  m.gameMode = GameMode::Story;
  hud.ShowCountDownSurvival(-1);
  gallery.Capture("hud_revival", 2 * kSecond);
  gallery.Capture("hud_revival_no_thanks", 2 * kSecond);
  Hide(hud.revival.popupRevival);
  hud.ShowPopupRateGift();
  gallery.Capture("hud_rate_gift", kSecond / 2);
  hud.ClosePopupRateGift();
  hud.Rate_Star(4);
  gallery.Capture("hud_rate_stars", kSecond / 2);
  gallery.Capture("hud_rate_thanks", 2 * kSecond);
}

}  // namespace

void RegisterHudGallery() {
  rd::RegisterGallerySection("hud", [](rd::Gallery& gallery) {
    rd::World& world = gallery.world();
    auto prefab = rd::PrefabLibrary::Default().Load(kHudPrefab);
    // Leaves before the preferences and manager are replaced.
    if (!prefab) return;
    // Made before the interface, whose end popups do nothing without a manager.
    Manager& manager = GalleryManager(world);
    rd::GameObject* root = rd::Instantiate(world, *prefab);
    if (UIGamePlayManager* hud = root->GetComponent<UIGamePlayManager>()) {
      ShowPanels(gallery, *hud);
      ShowEndScreens(gallery, *hud, manager);
    }
    world.Destroy(root);
    world.Frame(0.02f);
  });
}

}  // namespace game
