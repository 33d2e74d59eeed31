#include "game/duel/register_duel_types.h"

#include "engine/core/registry.h"
#include "game/duel/ability_gauge.h"
#include "game/duel/ai_brain.h"
#include "game/duel/ai_hp.h"
#include "game/duel/appearance_previews.h"
#include "game/duel/articulation.h"
#include "game/duel/barre.h"
#include "game/duel/camera_dual_joystick.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/copie_sprite.h"
#include "game/duel/distance_correction.h"
#include "game/duel/endgame.h"
#include "game/duel/equilibre.h"
#include "game/duel/game_begin.h"
#include "game/duel/game_manager.h"
#include "game/duel/head_direction.h"
#include "game/duel/hit_feedback.h"
#include "game/duel/jambe.h"
#include "game/duel/joystick.h"
#include "game/duel/joystick_keys.h"
#include "game/duel/joystick_look.h"
#include "game/duel/joystick_touch_controller.h"
#include "game/duel/pied.h"
#include "game/duel/player_direction.h"
#include "game/duel/propulseur_position.h"
#include "game/duel/reskin_character.h"
#include "game/duel/shield_bubble.h"
#include "game/duel/shield_lifetime.h"
#include "game/duel/shield_link.h"
#include "game/duel/skin_orientation.h"
#include "game/duel/skinad.h"
#include "game/duel/timer_manager.h"
#include "game/duel/transision_scene.h"

namespace game {

void RegisterDuelTypes(rd::ComponentRegistry& types) {
  // The fighter and its sticks.
  types.Register<PlayerDirection>("PlayerDirection");
  types.Register<Jambe>("Jambe");
  types.Register<Pied>("Pied");
  types.Register<Equilibre>("Equilibre");
  types.Register<HeadDirection>("HeadDirection");
  types.Register<SkinOrientation>("SkinOrientation");
  types.Register<DistanceCorrection>("DistanceCorrection");
  types.Register<PropulseurPosition>("PropulseurPosition");
  types.Register<LeftJoystick>("LeftJoystick");
  types.Register<RightJoystick>("RightJoystick");
  types.Register<DualJoystickTouchContoller>("DualJoystickTouchContoller");
  types.Register<RightJoystickTouchContoller>("RightJoystickTouchContoller");
  types.Register<JoystickKeys>("JoystickKeys");
  types.Register<JoystickLook>("JoystickLook");
  types.Register<AbilityGauge>("AbilityGauge");
  types.Register<GameManager>("GameManager");
  // Damage: weapon hits, health bars, boundary zones, body-part reactions.
  types.Register<CollisionWeapon>("CollisionWeapon");
  types.Register<barre>("barre");
  types.Register<endgame>("endgame");
  types.Register<skinad>("skinad");
  types.Register<HitFeedback>("HitFeedback");
  types.Register<HitFlashes>("HitFlashes");
  // The round's set-up.
  types.Register<GameBegin>("GameBegin");
  types.Register<cameraDualJoystick>("cameraDualJoystick");
  types.Register<Articulation>("Articulation");
  // The computer opponent.
  types.Register<Ai_HP>("Ai_HP");
  types.Register<AiBrain>("AiBrain");
  // Shields, slow motion and curtains.
  types.Register<ShieldLink>("ShieldLink");
  types.Register<BouclierAbility>("BouclierAbility");
  types.Register<DestroyInTime>("DestroyInTime");
  types.Register<TimerManager>("TimerManager");
  types.Register<TransisionScene>("TransisionScene");
  types.Register<transitionInScene>("transitionInScene");
  // Looks, and the older match menu's previews.
  types.Register<ReSkinCharacter>("ReSkinCharacter");
  types.Register<SkinBleu>("SkinBleu");
  types.Register<SkinRouge>("SkinRouge");
  types.Register<ArmeBleu>("ArmeBleu");
  types.Register<ArmeRouge>("ArmeRouge");
  types.Register<CopieSprite>("CopieSprite");
}

}  // namespace game
