/*
 * Fills a registry with the duel's component types, each under the string by which prefabs ask for
 * it. No reader is passed along: RoundGuard and ReSkinCharacter, for example, define a static
 * Fields function that binds their own members. Many strings differ from the class names, so
 * renaming a class is a change to the code alone, while changing a string also means changing the
 * prefabs that use it.
 */
#include "game/duel/register_duel_types.h"

#include "engine/core/registry.h"
#include "game/duel/ability_gauge.h"
#include "game/duel/ai_brain.h"
#include "game/duel/ai_hp.h"
#include "game/duel/appearance_previews.h"
#include "game/duel/articulation.h"
#include "game/duel/fighter_health_bar.h"
#include "game/duel/duel_camera.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/sprite_copy.h"
#include "game/duel/distance_correction.h"
#include "game/duel/boundary_zone.h"
#include "game/duel/round_guard.h"
#include "game/duel/balance.h"
#include "game/duel/game_begin.h"
#include "game/duel/game_manager.h"
#include "game/duel/head_direction.h"
#include "game/duel/hit_feedback.h"
#include "game/duel/leg.h"
#include "game/duel/joystick.h"
#include "game/duel/joystick_keys.h"
#include "game/duel/joystick_look.h"
#include "game/duel/joystick_touch_controller.h"
#include "game/duel/foot.h"
#include "game/duel/player_direction.h"
#include "game/duel/ground_lift.h"
#include "game/duel/reskin_character.h"
#include "game/duel/shield_bubble.h"
#include "game/duel/shield_lifetime.h"
#include "game/duel/shield_link.h"
#include "game/duel/skin_orientation.h"
#include "game/duel/body_part_reaction.h"
#include "game/duel/timer_manager.h"
#include "game/duel/scene_transition.h"

namespace game {

void RegisterDuelTypes(rd::ComponentRegistry& types) {
  // The fighter and its sticks.
  types.Register<PlayerDirection>("PlayerDirection");
  // The prefab name and the class name are independent: a prefab that asks for Jambe gets a Leg,
  // and one that asks for Pied gets a Foot.
  types.Register<Leg>("Jambe");
  types.Register<Foot>("Pied");
  types.Register<Balance>("Equilibre");
  types.Register<HeadDirection>("HeadDirection");
  types.Register<SkinOrientation>("SkinOrientation");
  types.Register<DistanceCorrection>("DistanceCorrection");
  types.Register<GroundLift>("PropulseurPosition");
  types.Register<LeftJoystick>("LeftJoystick");
  types.Register<RightJoystick>("RightJoystick");
  // The spelling of this string and the next is part of the prefab format and differs from the
  // class names; it has to match the prefabs letter for letter.
  types.Register<DualJoystickTouchController>("DualJoystickTouchContoller");
  types.Register<RightJoystickTouchController>("RightJoystickTouchContoller");
  types.Register<JoystickKeys>("JoystickKeys");
  types.Register<JoystickLook>("JoystickLook");
  types.Register<AbilityGauge>("AbilityGauge");
  types.Register<GameManager>("GameManager");
  // Damage: weapon hits, health bars, boundary zones, body-part reactions.
  types.Register<CollisionWeapon>("CollisionWeapon");
  // Health bars, zones and body-part reactions keep short lower-case names in prefabs, so search
  // for barre, endgame or skinad there, not for the class names.
  types.Register<FighterHealthBar>("barre");
  types.Register<BoundaryZone>("endgame");
  types.Register<RoundGuard>("RoundGuard");
  types.Register<BodyPartReaction>("skinad");
  types.Register<HitFeedback>("HitFeedback");
  types.Register<HitFlashes>("HitFlashes");
  // The round's set-up.
  types.Register<GameBegin>("GameBegin");
  types.Register<DuelCamera>("cameraDualJoystick");
  types.Register<Articulation>("Articulation");
  // The computer opponent.
  types.Register<Ai_HP>("Ai_HP");
  types.Register<AiBrain>("AiBrain");
  // Shields, slow motion and curtains.
  types.Register<ShieldLink>("ShieldLink");
  types.Register<ShieldAbility>("BouclierAbility");
  types.Register<DestroyInTime>("DestroyInTime");
  types.Register<TimerManager>("TimerManager");
  // The two curtains are separate types whose names differ in more than capitals: TransisionScene
  // gives a SceneTransition, transitionInScene an InSceneTransition.
  types.Register<SceneTransition>("TransisionScene");
  types.Register<InSceneTransition>("transitionInScene");
  // Looks, and the older match menu's previews.
  types.Register<ReSkinCharacter>("ReSkinCharacter");
  // Blue and red are separate types for both skins and weapons, so a prefab picks the side by the
  // name it uses.
  types.Register<SkinBlue>("SkinBleu");
  types.Register<SkinRed>("SkinRouge");
  types.Register<WeaponBlue>("ArmeBleu");
  types.Register<WeaponRed>("ArmeRouge");
  types.Register<SpriteCopy>("CopieSprite");
}

}  // namespace game
