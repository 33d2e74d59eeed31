/*
 * Ties each damage component to a reader function that binds prefab field names to the component's
 * members, then registers both under the name prefabs use. The quoted strings are the link to the
 * prefab data, so a member can be renamed freely while its string has to stay. Numbers after a
 * member are the bounds handed to the field reader with it.
 */
#include "game/duel/register_combat_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/text_renderer.h"
#include "game/duel/barre.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/endgame.h"
#include "game/duel/hit_feedback.h"
#include "game/duel/player_direction.h"
#include "game/duel/skinad.h"

namespace game {

namespace {

void ReadCollisionWeapon(CollisionWeapon& w, rd::FieldReader& f) {
  f.Bool("AttackOnlyEnnemy", &w.AttackOnlyEnnemy).Bool("BlueObject", &w.BlueObject).Bool("RedObject", &w.RedObject);
  f.Ref("collision", &w.collision).Ref("Membre", &w.Membre);
  f.Float("chocpowerWeapon", &w.chocpowerWeapon, 0, 1000).Float("chocpowerTete", &w.chocpowerTete, 0, 1000);
  f.Float("chocpowerMember", &w.chocpowerMember, 0, 1000).Float("chocpowerSmallMember", &w.chocpowerSmallMember, 0, 1000);
  f.Float("DAMAGE", &w.DAMAGE, 0, 10);
  f.Ref("AutreJoueur", &w.AutreJoueur).Ref("CorpsDeAutreStick", &w.CorpsDeAutreStick).Ref("PlayerBout", &w.PlayerBout);
  f.Ref("source", &w.source);
  f.String("CoupArme", &w.CoupArme).String("CoupArme2", &w.CoupArme2).String("CoupArme3", &w.CoupArme3);
  f.String("CoupStickman1", &w.CoupStickman1).String("CoupStickman2", &w.CoupStickman2);
  f.String("CoupStickman3", &w.CoupStickman3);
}

// Hp is bounded from 0 to 1, so it is a fraction of full health, not a point count. The two blood
// effects share one array but are filled through separate field names, so a longer array needs
// another name here.
void ReadBarre(barre& b, rd::FieldReader& f) {
  f.Float("Hp", &b.Hp, 0, 1).Bool("SurvivalModeOff", &b.SurvivalModeOff).Bool("playerOne", &b.playerOne);
  f.Ref("TexteVert", &b.TexteVert).Ref("TexteRouge", &b.TexteRouge).Ref("trail", &b.trail);
  f.Ref("score", &b.score).Ref("highScore", &b.highScore).Ref("AutreJoueurVie", &b.AutreJoueurVie);
  f.Ref("bloodDripping", &b.bloodDripping).Ref("effectBlood0", &b.effectBlood[0]).Ref("effectBlood1", &b.effectBlood[1]);
}

// lowerBound is passed without limits, unlike the bounded numbers of the other readers here, so
// negative heights can be given.
void ReadEndgame(endgame& e, rd::FieldReader& f) {
  f.Bool("Bomb", &e.Bomb).Ref("rbjoueur1", &e.rbjoueur1).Ref("rbjoueur2", &e.rbjoueur2);
  f.Float("lowerBound", &e.lowerBound);
}

void ReadSkinad(skinad& s, rd::FieldReader& f) {
  f.Bool("Player1", &s.Player1).Ref("Corps1", &s.Corps1).Ref("Corps2", &s.Corps2);
}

// The hit stop is bounded to half a second and the shake to two seconds; zero is within both
// ranges.
void ReadHitFeedback(HitFeedback& h, rd::FieldReader& f) {
  f.Float("hitStopSeconds", &h.hitStopSeconds, 0, 0.5f).Float("shakeSeconds", &h.shakeSeconds, 0, 2);
  f.Float("shakeAmplitude", &h.shakeAmplitude, 0, 5).Ref("camera", &h.camera);
  f.String("impactClip", &h.impactClip).String("heavyClip", &h.heavyClip);
}

}  // namespace

void RegisterCombatTypes(rd::ComponentRegistry& types) {
  types.Register<CollisionWeapon>("CollisionWeapon", ReadCollisionWeapon);
  types.Register<barre>("barre", ReadBarre);
  types.Register<endgame>("endgame", ReadEndgame);
  types.Register<skinad>("skinad", ReadSkinad);
  types.Register<HitFeedback>("HitFeedback", ReadHitFeedback);
  // A single field needs no named reader. The lower bound of 0.01 keeps zero out of the range for
  // the flash duration.
  types.Register<HitFlashes>("HitFlashes", [](HitFlashes& h, rd::FieldReader& f) { f.Float("seconds", &h.seconds, 0.01f, 2); });
}

}  // namespace game
