#include "game/duel/register_duel_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/arenas/arena_table.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/appearance_types.h"
#include "game/duel/distance_correction.h"
#include "game/duel/equilibre.h"
#include "game/duel/game_manager.h"
#include "game/duel/head_direction.h"
#include "game/duel/jambe.h"
#include "game/duel/ability_gauge.h"
#include "game/duel/joystick.h"
#include "game/duel/joystick_keys.h"
#include "game/duel/joystick_look.h"
#include "game/duel/joystick_touch_controller.h"
#include "game/duel/pied.h"
#include "game/duel/shield_types.h"
#include "game/duel/slow_motion_types.h"
#include "game/duel/player_direction.h"
#include "game/duel/propulseur_position.h"
#include "game/duel/skin_orientation.h"

namespace game {

namespace {

void ReadPlayerDirection(PlayerDirection& p, rd::FieldReader& f) {
  f.Ref("target", &p.target)
      .Float("speed", &p.speed, 0, 1000)
      .Ref("rb", &p.rb)
      .Ref("leftJoystick", &p.leftJoystick)
      .Ref("rightJoystick", &p.rightJoystick)
      .Bool("PlayerOneOrTwo", &p.PlayerOneOrTwo)
      .Ref("RelativeCorpsPoint", &p.RelativeCorpsPoint)
      .Bool("AiMaster", &p.AiMaster)
      .Int("AiSuivrePlayer", &p.AiSuivrePlayer)
      .Ref("Shield", &p.Shield)
      .Ref("AbilityBarre", &p.AbilityBarre)
      .Ref("source", &p.source)
      .String("PowerJump", &p.PowerJump)
      .String("PowerBlock", &p.PowerBlock)
      .Bool("IsHuman", &p.IsHuman)
      .Ref("buttonAttack", &p.buttonAttack)
      .Ref("buttonJump", &p.buttonJump)
      .Ref("attackRecharge", &p.attackRecharge);
}

void ReadJambe(Jambe& j, rd::FieldReader& f) {
  f.Ref("rb", &j.rb)
      .Ref("jambe2", &j.jambe2)
      .Ref("DirectionBras", &j.DirectionBras)
      .Ref("pied", &j.pied)
      .Float("revSpeed", &j.revSpeed, 0, 10000)
      .Bool("droitier", &j.droitier)
      .Int("state", &j.state, 1, 2);
}

void ReadPied(Pied& p, rd::FieldReader& f) {
  f.Ref("rg", &p.rg).Float("puissanceJump", &p.puissanceJump, 0, 1000).Ref("DirectionJoueur", &p.DirectionJoueur);
}

void ReadJoystick(Joystick& j, rd::FieldReader& f) {
  f.Bool("joystickStaysInFixedPosition", &j.joystickStaysInFixedPosition)
      .Int("joystickHandleDistance", &j.joystickHandleDistance)
      .Vec2("backgroundSize", &j.backgroundSize)
      .Vec2("anchorOffset", &j.anchorOffset);
}

template <class Stick>
void ReadStickSide(StickTouchSide<Stick>& side, rd::FieldReader& f, const char* stick, const char* visible) {
  f.Ref(stick, &side.stick).Bool(visible, &side.alwaysVisible);
}

void ReadGameManager(GameManager& g, rd::FieldReader& f) {
  f.Bool("OnePlayer", &g.OnePlayer)
      .Bool("Survival", &g.Survival)
      .Bool("HealthBar", &g.HealthBar)
      .Int("map", &g.map, kSurvivalArena, kUnboundedArenaNumber)
      .Int("AiLevel", &g.AiLevel, 1, 9)
      .Bool("LeftUser", &g.LeftUser)
      .Bool("RandomSameWeapon", &g.RandomSameWeapon)
      .Int("weaponB", &g.weaponB, 0, kUnboundedWeaponNumber)
      .Int("weaponR", &g.weaponR, 0, kUnboundedWeaponNumber)
      .Bool("Outline1", &g.Outline1)
      .Bool("Outline2", &g.Outline2)
      .Color("skinColor", &g.skinColor)
      .Color("skinColor2", &g.skinColor2)
      .Int("player1Skin", &g.player1Skin, 0, 14)
      .Int("player2Skin", &g.player2Skin, 0, 14)
      .Int("AccesorieB", &g.AccesorieB, 0, 29)
      .Int("AccesorieR", &g.AccesorieR, 0, 29)
      .Float("Volume", &g.Volume, 0, 1)
      .Float("VolumeMax", &g.VolumeMax, 0, 1)
      .Ref("home", &g.home)
      .Ref("PrivacyButton", &g.PrivacyButton)
      .RefList("transitionCurtains", &g.transitionCurtains);
}

}  // namespace

void RegisterDuelTypes(rd::ComponentRegistry& types) {
  types.Register<PlayerDirection>("PlayerDirection", ReadPlayerDirection);
  types.Register<Jambe>("Jambe", ReadJambe);
  types.Register<Pied>("Pied", ReadPied);
  types.Register<Equilibre>("Equilibre", [](Equilibre& e, rd::FieldReader& f) { f.Ref("rb2D", &e.rb2D); });
  types.Register<HeadDirection>("HeadDirection", [](HeadDirection& h, rd::FieldReader& f) {
    f.Ref("posPlayer", &h.posPlayer).Ref("posEnemy", &h.posEnemy).Ref("headPlayer", &h.headPlayer)
        .Ref("headEnemy", &h.headEnemy).Ref("joystick", &h.joystick);
  });
  types.Register<SkinOrientation>("SkinOrientation", [](SkinOrientation& s, rd::FieldReader& f) {
    f.Ref("dir", &s.dir).Float("orientation", &s.orientation, -1, 1);
  });
  types.Register<DistanceCorrection>("DistanceCorrection");
  types.Register<PropulseurPosition>("PropulseurPosition");
  types.Register<LeftJoystick>("LeftJoystick", [](LeftJoystick& j, rd::FieldReader& f) { ReadJoystick(j, f); });
  types.Register<RightJoystick>("RightJoystick", [](RightJoystick& j, rd::FieldReader& f) { ReadJoystick(j, f); });
  types.Register<DualJoystickTouchContoller>("DualJoystickTouchContoller", [](DualJoystickTouchContoller& c, rd::FieldReader& f) {
    ReadStickSide(c.left, f, "leftJoystick", "leftJoystickAlwaysVisible");
    ReadStickSide(c.right, f, "rightJoystick", "rightJoystickAlwaysVisible");
  });
  types.Register<RightJoystickTouchContoller>("RightJoystickTouchContoller", [](RightJoystickTouchContoller& c, rd::FieldReader& f) {
    ReadStickSide(c.right, f, "rightJoystick", "rightJoyStickAlwaysVisible");
  });
  types.Register<JoystickKeys>("JoystickKeys", [](JoystickKeys& k, rd::FieldReader& f) {
    f.Ref("player", &k.player).String("up", &k.up).String("down", &k.down).String("left", &k.left).String("right", &k.right);
  });
  types.Register<JoystickLook>("JoystickLook", [](JoystickLook& l, rd::FieldReader& f) {
    f.Ref("left", &l.left).Ref("right", &l.right);
  });
  types.Register<AbilityGauge>("AbilityGauge", [](AbilityGauge& g, rd::FieldReader& f) {
    f.Ref("player", &g.player).Ref("head", &g.head).Color("team", &g.team);
  });
  types.Register<GameManager>("GameManager", ReadGameManager);
  RegisterShieldTypes(types);
  RegisterSlowMotionTypes(types);
  RegisterAppearanceTypes(types);
}

void RegisterDuelTypes() { RegisterDuelTypes(rd::ComponentRegistry::Global()); }

}  // namespace game
