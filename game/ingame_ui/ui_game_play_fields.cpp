// The in-game interface's designer fields: the scene objects each screen of it works on.
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {

void ReadTopBarFields(UIGamePlayManager& u, rd::FieldReader& f) {
  f.Ref("uiTopStoryMode", &u.uiTopStoryMode)
      .Ref("avaPlayer", &u.avaPlayer)
      .Ref("avaEnemy", &u.avaEnemy)
      .Ref("flagEnemy", &u.flagEnemy)
      .Ref("spritePlayer", &u.spritePlayer)
      .Ref("spriteEnermy", &u.spriteEnemy)
      .Ref("textNamePlayer1", &u.textNamePlayer1)
      .Ref("textNamePlayer2", &u.textNamePlayer2)
      .Ref("imgBoPlayer", &u.imgBoPlayer)
      .Ref("imgBoEnemy", &u.imgBoEnemy)
      .Ref("joystick2", &u.joystick2)
      .Ref("selectControl", &u.selectControl)
      .Ref("playerDir1", &u.playerDir1)
      .Ref("popupEndRoundSurvival", &u.popupEndRoundSurvival)
      .Ref("buttonOneHand", &u.buttonOneHand)
      .Ref("buttonTwoHand", &u.buttonTwoHand)
      .Ref("textCoinReward", &u.textCoinReward)
      .Ref("textGem", &u.textGem)
      .Ref("posEndCoin", &u.posEndCoin)
      .Ref("posEndGem", &u.posEndGem)
      .Ref("posStartEffectCoin", &u.posStartEffectCoin)
      .RefList("listEffectCoin", &u.listEffectCoin)
      .RefList("listEffectGem", &u.listEffectGem);
}

void ReadEndScreenFields(UIGamePlayManager& u, rd::FieldReader& f) {
  f.Ref("uiEndGame", &u.uiEndGame)
      .Ref("imgBGWin", &u.imgBGWin)
      .Ref("imgBGLose", &u.imgBGLose)
      .Ref("imgBoPlayer2", &u.imgBoPlayer2)
      .Ref("imgBoEnemy2", &u.imgBoEnemy2)
      .Ref("textWinEndGame", &u.textWinEndGame)
      .Ref("textLoseEndGame", &u.textLoseEndGame)
      .Ref("textScore", &u.textScore)
      .Ref("textX2CoinInButton", &u.textX2CoinInButton)
      .Ref("buttonX2Coin", &u.buttonX2Coin)
      .Ref("buttonReplayStoryQuickplaywinSurvival", &u.buttonReplayStoryQuickplayWinSurvival)
      .Ref("buttonContinueStory", &u.buttonContinueStory)
      .Ref("buttonReplayQuickplayLose", &u.buttonReplayQuickplayLose)
      .Ref("buttonReplayQuickplayLose2", &u.buttonReplayQuickplayLose2)
      .Ref("buttonHomeEndGame", &u.buttonHomeEndGame)
      .Ref("buttonTryCharacter", &u.buttonTryCharacter)
      .Ref("imgTryCharacter", &u.imgTryCharacter)
      .RefList("listUIDisableEndGameStory", &u.listUIDisableEndGameStory)
      .Ref("hpPlayer", &u.hpPlayer)
      .Ref("hpEnemy", &u.hpEnemy)
      .Ref("mainCam", &u.mainCam)
      .Float("coinFactorSurvivalWin", &u.coinFactorSurvivalWin, 0, 100000);

}

}  // namespace

void UIGamePlayManager::Fields(UIGamePlayManager& u, rd::FieldReader& f) {
  ReadTopBarFields(u, f);
  ReadEndScreenFields(u, f);
  PauseScreen::Fields(u.pause, f);
  RevivalOffer::Fields(u.revival, f);
  EndRatePrompts::Fields(u.rate, f);
}

}  // namespace game
