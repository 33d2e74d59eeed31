#include "game/menus/register_menu_types.h"

#include "game/menus/animation_popup.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/collection_types.h"
#include "game/menus/loading_anim.h"
#include "game/menus/loading_anim_art.h"
#include "game/menus/menu_types.h"
#include "game/menus/text_loading.h"

namespace game {

namespace {

void ReadTypePopup(rd::FieldReader& f, std::string_view key, TypePopup* out) {
  using T = TypePopup;
  f.Enum(key, out,
         {{"Scale", T::Scale},
          {"LeftToRight", T::LeftToRight},
          {"RightToLeft", T::RightToLeft},
          {"UpToDown", T::UpToDown},
          {"DownToUp", T::DownToUp},
          {"LeftToRightDefault", T::LeftToRightDefault},
          {"RightToLeftDefault", T::RightToLeftDefault},
          {"UpToDownDefault", T::UpToDownDefault},
          {"DownToUpDefault", T::DownToUpDefault}});
}

void ReadGraphic(rd::Graphic& g, rd::FieldReader& f) { f.Color("color", &g.color); }

}  // namespace

void RegisterMenuTypes(rd::ComponentRegistry& types) {
  types.Register<AnimationPopup>("AnimationPopup", [](AnimationPopup& a, rd::FieldReader& f) {
    ReadTypePopup(f, "typeShowPopup", &a.typeShowPopup);
    ReadTypePopup(f, "typeHidePopup", &a.typeHidePopup);
    f.Float("timeExtra", &a.timeExtra, 0, 10);
  });
  types.Register<BackkeyManager>("BackkeyManager");
  RegisterCollectionTypes(types);
  types.Register<LoadingAnim>("LoadingAnim", [](LoadingAnim& l, rd::FieldReader& f) { f.Float("time", &l.time, 0, 60); });
  types.Register<TextLoading>("TextLoading", [](TextLoading& t, rd::FieldReader& f) { f.String("word", &t.word); });
  types.Register<LoadingFighter>("LoadingFighter", [](LoadingFighter& l, rd::FieldReader& f) {
    ReadGraphic(l, f);
    f.String("characterId", &l.characterId).Bool("facingLeft", &l.facingLeft).Float("strideHz", &l.strideHz, 0, 20);
  });
  types.Register<LoadingPortrait>("LoadingPortrait", [](LoadingPortrait& p, rd::FieldReader& f) { ReadGraphic(p, f); });
  types.Register<LoadingSpinner>("LoadingSpinner", [](LoadingSpinner& s, rd::FieldReader& f) {
    ReadGraphic(s, f);
    f.Int("dots", &s.dots, 1, 60).Float("turnsPerSecond", &s.turnsPerSecond, -10, 10);
  });
  RegisterMainMenuTypes(types);
}

}  // namespace game
