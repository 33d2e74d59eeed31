// The in-game interface's designer fields: the scene objects each screen of it works on.
#include "game/ingame_ui/ui_game_play_manager.h"

namespace game {

namespace {

void ReadTopBarFields(UIGamePlayManager& u, rd::FieldReader& f) {
  // The quoted keys are what the reader looks up, and they need not match the member: the enemy
  // portrait is stored under "spriteEnermy" but lands in spriteEnemy. Renaming a member is free,
  // while changing a key cuts the link to the stored scene data.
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
      .Ref("buttonTwoHand", &u.buttonTwoHand);
}

void ReadEndRoundFields(UIGamePlayManager& u, rd::FieldReader& f) {
  // The two bars and the camera may come out empty here; FindFightParts then looks them up in the
  // scene at start.
  f.Ref("textWinEndGame", &u.textWinEndGame)
      .Ref("textLoseEndGame", &u.textLoseEndGame)
      .RefList("listUIDisableEndGameStory", &u.listUIDisableEndGameStory)
      .Ref("hpPlayer", &u.hpPlayer)
      .Ref("hpEnemy", &u.hpEnemy)
      .Ref("mainCam", &u.mainCam);
}

}  // namespace

void UIGamePlayManager::Fields(UIGamePlayManager& u, rd::FieldReader& f) {
  ReadTopBarFields(u, f);
  ReadEndRoundFields(u, f);
  // The four screens read from the same reader as the controller, so their keys share one set of
  // names with those above.
  EndScreen::Fields(u.end, f);
  PauseScreen::Fields(u.pause, f);
  RevivalOffer::Fields(u.revival, f);
  EndRatePrompts::Fields(u.rate, f);
}

}  // namespace game
