/*
 * Ties each behaviour's C++ type to the name prefabs use for it. The strings are therefore part of
 * the prefab data: changing one means changing the prefabs that name it as well.
 */
#include "game/ingame_ui/register_ingame_ui_types.h"

#include "game/ingame_ui/effect_up_score.h"
#include "game/ingame_ui/hud_health_bar.h"
#include "game/ingame_ui/localized_text.h"
#include "game/ingame_ui/tutorial_hints.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

// Each type reads its own designer fields (its static Fields).
void RegisterInGameUiTypes(rd::ComponentRegistry& types) {
  types.Register<UIGamePlayManager>("UIGamePlayManager");
  types.Register<EffectUpScore>("EffectUpScore");
  types.Register<HudHealthBar>("HudHealthBar");
  types.Register<TutorialHints>("TutorialHints");
  types.Register<LocalizedText>("LocalizedText");
}

}  // namespace game
