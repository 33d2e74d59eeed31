/*
 * Changes a player's colour or accessory in the match configuration and switches the menu previews
 * to match it. The step functions write the new index and raise ResetMenuScreen but leave the
 * previews alone; the ChangeSkins and ChangeWeapon functions read the configuration and show or
 * hide the previews. The preview type passed to the templates keeps the two sides apart.
 */
#include "game/duel/appearance_options.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/duel/appearance_previews.h"
#include "game/duel/game_manager.h"
#include "game/duel/skin_colors.h"

namespace game {

namespace {

// The remainder keeps the sign of value, so count is added before the second one: with a count of
// 30, stepping back from 0 gives -1, then 29, and stepping on from 29 gives 0. count must not be
// zero.
int Wrapped(int value, int count) { return ((value % count) + count) % count; }

void StepColor(GameManager& config, bool player1, int delta) {
  // A reference, so the wrapped index is already stored in config when the colour is looked up.
  int& index = player1 ? config.player1Skin : config.player2Skin;
  index = Wrapped(index + delta, int(kSkinColors.size()));
  (player1 ? config.skinColor : config.skinColor2) = SkinColor(index);
  config.ResetMenuScreen = true;
}

void StepAccessory(GameManager& config, bool player1, int delta) {
  int& index = player1 ? config.AccessoryB : config.AccessoryR;
  index = Wrapped(index + delta, kAccessoryCount);
  config.ResetMenuScreen = true;
  rd::World& world = config.world();
  bool locked = rd::Services::Of(world).prefs().GetInt("LockFace" + std::to_string(index)) == 1;
  const char* markers = player1 ? "Verrou Bleu" : "Verrou Rouge";
  for (auto& object : world.objects())
    if (!object->destroying() && object->name == markers) object->SetActive(locked);
}

template <class Preview>
void ShowAccessory(GameManager& config, int chosen, rd::Color tint) {
  for (Preview* preview : config.world().template FindObjectsOfType<Preview>(true)) {
    bool shown = preview->num == chosen;
    preview->gameObject().SetActive(shown);
    // A hidden preview keeps its old tint and is recoloured the next time this shows it.
    if (!shown || preview->num != 1) continue;
    if (auto* sprite = preview->gameObject().template GetComponent<rd::SpriteRenderer>()) sprite->color = tint;
  }
}

// A weapon number that no preview carries hides them all.
template <class Preview>
void ShowWeapon(GameManager& config, int chosen) {
  for (Preview* preview : config.world().template FindObjectsOfType<Preview>(true))
    preview->gameObject().SetActive(preview->num == chosen);
}

}  // namespace

void OnColorNext(GameManager& config) { StepColor(config, true, 1); }
void OnColorPrev(GameManager& config) { StepColor(config, true, -1); }
void OnColorNextRed(GameManager& config) { StepColor(config, false, 1); }
void OnColorPrevRed(GameManager& config) { StepColor(config, false, -1); }
void OnCustomNext(GameManager& config) { StepAccessory(config, true, 1); }
void OnCustomPrev(GameManager& config) { StepAccessory(config, true, -1); }
void OnCustomNextRed(GameManager& config) { StepAccessory(config, false, 1); }
void OnCustomPrevRed(GameManager& config) { StepAccessory(config, false, -1); }

void ChangeSkinsPlayer1(GameManager& config) { ShowAccessory<SkinBlue>(config, config.AccessoryB, config.skinColor); }
void ChangeSkinsPlayer2(GameManager& config) { ShowAccessory<SkinRed>(config, config.AccessoryR, config.skinColor2); }
void ChangeWeaponPlayer1(GameManager& config) { ShowWeapon<WeaponBlue>(config, config.weaponB); }
void ChangeWeaponPlayer2(GameManager& config) { ShowWeapon<WeaponRed>(config, config.weaponR); }

}  // namespace game
