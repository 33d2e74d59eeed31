/*
 * Fires one of six powers and then draws the next, so the crystal can show in advance which one is
 * loaded. SpecialMove starts the cool-down, hands StatePower to UsePower and redraws it;
 * WeaponStep does the timed part, colouring the crystal and ending the meteors and the confusion
 * at set values of Cooldown. The bubble, hole, time stop and beam are existing objects, hidden,
 * moved and shown again at each use.
 */
#include "game/weapons/random_power/gauntlet.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/point_force.h"
#include "engine/services/services.h"
#include "engine/render/sprite_renderer.h"
#include "game/arenas/hazards/meteor_shower.h"
#include "game/core/layer.h"
#include "game/duel/player_direction.h"
#include "game/weapons/projectile_pool.h"

namespace game {

// The table follows the order of Ability, so power must be 0 to 5; a new power needs its colour at
// the same index.
rd::Color StoneGauntlet::PowerColour(int power) {
  static constexpr rd::Color kColours[] = {{1, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
                                           {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}};
  return kColours[power];
}

void StoneGauntlet::Start() {
  RandomPowerWeapon::Start();
  const uint32_t opponent = LayerMask(isBlue ? Layer::RedFighter : Layer::BlueFighter);
  if (rd::GameObject* hole = TrouNoir.get())
    for (rd::PointForce* pull : hole->GetComponentsInChildren<rd::PointForce>(true)) pull->SetLayerMask(opponent);
  // The crystal's first colour has one quirk players know: the black hole shows green until the
  // first ready step.
  ColourCrystal(StatePower == kBlackHole ? rd::Color{0, 1, 0, 1} : PowerColour(StatePower));
}

void StoneGauntlet::ColourCrystal(rd::Color c) {
  if (rd::SpriteRenderer* crystal = ImageCrystale.get()) crystal->color = c;
}

void StoneGauntlet::WeaponStep() {
  rd::SpriteRenderer* crystal = ImageCrystale.get();
  if (MoveAvailable()) ColourCrystal(PowerColour(StatePower));
  if (rd::SpriteRenderer* reflection = ImageReflet.get()) {
    // The reflection takes the crystal's colour at 0.3 opacity, and turns fully transparent while
    // the move is not available.
    rd::Color glow = crystal ? crystal->color : kUsedWhite;
    glow.a = 0.3f;
    reflection->color = MoveAvailable() ? glow : rd::Color{0, 0, 0, 0};
  }
  // Meteors switched on at 200 stop here after 170 steps of cool-down. The test does not ask which
  // power was used, as clearing Enable again changes nothing.
  if (Cooldown == kMeteorsOff)
    if (MeteorShower* meteors = MeteorLOL.get()) meteors->Enable = false;
  if (!ChangePlayer) return;
  if (Cooldown > kConfusionEnd) {
    Confuse(DirxLol, DiryLol);  // again every step, so the victim's own steering cannot undo it
  } else if (Cooldown == kConfusionEnd) {
    // Reached once, 100 steps after the use: zero deviation gives the steering back, and clearing
    // ChangePlayer stops further writes until the next confusion.
    Confuse(0, 0);
    ChangePlayer = false;
  }
}

void StoneGauntlet::Confuse(float dx, float dy) {
  for (PlayerDirection* fighter : world().FindObjectsOfType<PlayerDirection>()) {
    if (fighter == parts.controller.get()) continue;
    fighter->DeviationX = dx;
    fighter->DeviationY = dy;
  }
}

void StoneGauntlet::ShowAt(rd::GameObject* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->transform.SetPosition(transform().position());
  effect->transform.SetRotation(transform().rotation());
  effect->SetActive(true);
}

void StoneGauntlet::SpecialMove() {
  PlayClip(PowerAbility, kVolume);
  Cooldown = kCooldown;
  // The loaded power has to be used before the next is drawn, or the one fired would not match the
  // colour the crystal showed. The new colour waits until WeaponStep finds the move available.
  UsePower(StatePower);
  StatePower = DrawPower();
  ColourCrystal(kUsedWhite);
}

void StoneGauntlet::UsePower(int power) {
  switch (power) {
    case kProtection: ShowAt(Protection.get()); break;
    case kBlackHole:
      if (rd::GameObject* hole = TrouNoir.get())
        RestartShot(*hole, transform().position(), transform().rotation(), {0, 10}, ImpulseFrame::kOwn, isBlue);
      break;
    case kMeteors:
      if (MeteorShower* meteors = MeteorLOL.get()) {
        // Over the other fighter, so the shower falls on the fight.
        FighterParts other = FighterParts::Of(world(), !isBlue);
        // Only x comes from the opponent's torso; the height stays the gauntlet's own. Without a
        // torso the shower starts where it last was.
        if (rd::GameObject* torso = other.torso.get())
          meteors->transform().SetPosition({torso->transform.position().x, transform().position().y});
        meteors->Enable = true;
      }
      break;
    case kTimeStop:
      ShowAt(Ralentissement.get());
      rd::Log(rd::LogLevel::kDebug, "weapons", "ARRET TEMPS");
      break;
    case kConfusion: {
      rd::Random& random = rd::Services::Of(world()).Stream("weapon powers");
      DirxLol = random.Range(-kConfusionReach, kConfusionReach);
      DiryLol = random.Range(-kConfusionReach, kConfusionReach);
      Confuse(DirxLol, DiryLol);
      ChangePlayer = true;
      break;
    }
    default:
      if (rd::GameObject* beam = Rayon.get())
        RestartShot(*beam, transform().position(), transform().rotation(), Power * kBeamPush, ImpulseFrame::kWorld, isBlue);
      break;
  }
}

void StoneGauntlet::Fields(StoneGauntlet& g, rd::FieldReader& f) {
  Shooter::Fields(g, f);
  f.Ref("ImageCrystale", &g.ImageCrystale).Ref("ImageReflet", &g.ImageReflet).Ref("Protection", &g.Protection);
  f.Ref("TrouNoir", &g.TrouNoir).Ref("Ralentissement", &g.Ralentissement).Ref("Rayon", &g.Rayon);
  f.Ref("MeteorLOL", &g.MeteorLOL);
}

}  // namespace game
