/*
 * Registers the four blades by name, each with a reader that fills its fields from the data. The
 * readers build on one another: ReadDash takes the fields common to all, ReadSpin adds those of
 * the spinning blades, and a lambda adds what one blade alone has.
 */
#include "game/weapons/dash_blade_types.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/point_force.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/weapons/chainsaw.h"
#include "game/weapons/fire_blade.h"
#include "game/weapons/hammer.h"
#include "game/weapons/sword.h"

namespace game {

namespace {

// Every blade's reader goes through here, so a field added here is looked for in all four.
void ReadDash(DashBlade& d, rd::FieldReader& f) {
  f.Ref("rbSword", &d.rbSword).Float("speed2", &d.speed2, 0, 1e5f).Ref("skillEffect", &d.skillEffect);
  f.Bool("zeroAtteintGaz", &d.zeroAtteintGaz).Ref("source", &d.source).String("PowerAbility", &d.PowerAbility);
}

void ReadSpin(DashSpinBlade& d, rd::FieldReader& f) {
  ReadDash(d, f);
  f.Ref("SwordCharge", &d.SwordCharge).Float("maniment", &d.maniment, 0, 1e5f);
  f.Ref("KnockBack", &d.KnockBack).Ref("KnockBackTaille", &d.KnockBackTaille);
}

}  // namespace

// The quoted names are the keys the data is matched against, so they must stay put when a C++
// class or member is renamed.
void RegisterDashBladeTypes(rd::ComponentRegistry& types) {
  types.Register<Sword>("Sword", [](Sword& s, rd::FieldReader& f) { ReadDash(s, f); });
  types.Register<ChainSaw>("ChainSaw", [](ChainSaw& c, rd::FieldReader& f) {
    ReadDash(c, f);
    f.Ref("box", &c.box).Ref("normal", &c.normal).Ref("ulti", &c.ulti);
  });
  types.Register<Hammer>("Hammer", [](Hammer& h, rd::FieldReader& f) {
    ReadSpin(h, f);
    f.Ref("Gaz", &h.Gaz);
  });
  types.Register<FireBlade>("FireBlade", [](FireBlade& b, rd::FieldReader& f) { ReadSpin(b, f); });
}

}  // namespace game
