#include "game/ingame_ui/register_ingame_ui_types.h"

#include "game/ingame_ui/effect_up_score.h"
#include "game/ingame_ui/localized_text.h"
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

void RegisterInGameUiTypes(rd::ComponentRegistry& types) {
  types.Register<UIGamePlayManager>("UIGamePlayManager", [](UIGamePlayManager& u, rd::FieldReader& f) {
    f.Ref("uiTopStoryMode", &u.uiTopStoryMode)
        .Ref("avaPlayer", &u.avaPlayer)
        .Ref("avaEnemy", &u.avaEnemy)
        .Ref("spritePlayer", &u.spritePlayer)
        .Ref("spriteEnermy", &u.spriteEnermy)
        .Ref("textNamePlayer1", &u.textNamePlayer1)
        .Ref("textNamePlayer2", &u.textNamePlayer2)
        .Ref("imgBoPlayer", &u.imgBoPlayer)
        .Ref("imgBoEnemy", &u.imgBoEnemy)
        .Ref("joystick2", &u.joystick2)
        .Ref("selectControl", &u.selectControl)
        .Ref("playerDir1", &u.playerDir1)
        .Ref("popupEndRoundSurvival", &u.popupEndRoundSurvival)
        .Ref("buttonMusicOn", &u.buttonMusicOn)
        .Ref("buttonMusicOff", &u.buttonMusicOff)
        .Ref("poupPause", &u.poupPause)
        .Ref("contentPopupPause", &u.contentPopupPause)
        .Ref("buttonPause", &u.buttonPause)
        .Ref("buttonResume", &u.buttonResume)
        .Ref("buttonHome", &u.buttonHome)
        .Ref("buttonOneHand", &u.buttonOneHand)
        .Ref("buttonTwoHand", &u.buttonTwoHand)
        .Ref("textCoinReward", &u.textCoinReward)
        .Ref("textGem", &u.textGem)
        .Ref("posEndCoin", &u.posEndCoin)
        .Ref("posEndGem", &u.posEndGem);
  });
  types.Register<EffectUpScore>("EffectUpScore", [](EffectUpScore& e, rd::FieldReader& f) {
    f.Int("timeEffect", &e.timeEffect, EffectUpScore::kMinTimeEffect, 100000)
        .Color("colorEffect", &e.colorEffect)
        .Float("addSizeFont", &e.addSizeFont, -1000, 1000);
  });
  types.Register<LocalizedText>("LocalizedText", [](LocalizedText& t, rd::FieldReader& f) { f.String("key", &t.key); });
}

}  // namespace game
