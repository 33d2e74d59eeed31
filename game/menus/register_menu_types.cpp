/*
 * Enters the menu and collection behaviours in the component registry under the names that prefabs
 * use for them. The registry then reads a type's designer fields through its own static Fields, so
 * a new field is added in the class and not here. A class can be renamed freely in code, but its
 * quoted name has to stay as the prefabs spell it.
 */
#include "game/menus/register_menu_types.h"

#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/collection_panel_animation.h"
#include "game/menus/collection_preview.h"
#include "game/menus/compact_view.h"
#include "game/menus/effect_coin.h"
#include "game/menus/loading_anim.h"
#include "game/menus/loading_anim_art.h"
#include "game/menus/menu_button.h"
#include "game/menus/menu_duel_volume.h"
#include "game/menus/menu_popup.h"
#include "game/menus/menu_shining.h"
#include "game/menus/text_loading.h"
#include "game/menus/ui_character_element.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/menus/ui_weapon_element.h"
#include "game/menus/ui_wing_element.h"

namespace game {

// Each type reads its own designer fields (its static Fields).
void RegisterMenuTypes(rd::ComponentRegistry& types) {
  types.Register<AnimationPopup>("AnimationPopup");
  // The registered name has a small k, unlike the class; prefabs have to use "BackkeyManager".
  types.Register<BackKeyManager>("BackkeyManager");
  types.Register<LoadingAnim>("LoadingAnim");
  types.Register<TextLoading>("TextLoading");
  types.Register<LoadingFighter>("LoadingFighter");
  types.Register<LoadingPortrait>("LoadingPortrait");
  types.Register<LoadingSpinner>("LoadingSpinner");
  types.Register<UIMenuManager>("UIMenuManager");
  types.Register<MenuButton>("MenuButton");
  types.Register<MenuPopup>("MenuPopup");
  types.Register<EffectCoin>("EffectCoin");
  types.Register<MenuDuelVolume>("MenuDuelVolume");
  types.Register<Shining>("Shining");
  // The manager holds handles to tiles of the three element types below, so a prefab of the
  // collection screen needs all four names.
  types.Register<UICharacterManager>("UICharacterManager");
  types.Register<UICharacterElement>("UICharacterElement");
  types.Register<UIWeaponElement>("UIWeaponElement");
  types.Register<UIWingElement>("UIWingElement");
  types.Register<CollectionPanelAnimation>("CollectionPanelAnimation");
  types.Register<CollectionPreview>("CollectionPreview");
  types.Register<CompactView>("CompactView");
}

}  // namespace game
