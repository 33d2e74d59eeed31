// Weapons in hand: each side's copy lands on its layer, aims its hits at the other fighter's bar,
// is held by the steering hand, and a blade pressed into the opponent's head costs health.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets_dir.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab_library.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/core/weapon_catalogue.h"
#include "game/duel/collision_weapon.h"
#include "game/duel/game_manager.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/weapon_grip.h"
#include "game/weapons/weapon_hand_out.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

// These tests arm fighters through three entry points: AttachWeapon for one object, ArmFighter for
// a weapon with its possible second object, and WeaponHandOut for both sides' picks from the
// GameManager. They compare the result with the catalogue row and with the fighter's own bones,
// layers and health bars. The TwoFighters fixture supplies the world and the two bars. This helper
// walks a weapon's whole object tree, since a child left on another layer would collide by
// different rules from its parent.
void ExpectAllOnLayer(rd::GameObject& o, int layer) {
  EXPECT_EQ(o.layer(), layer) << o.name;
  for (rd::GameObject* child : o.children()) ExpectAllOnLayer(*child, layer);
}

TEST_F(TwoFighters, EachSidesWeaponIsHeldOnItsLayerAndHitsTheOtherBar) {
  rd::GameObject* blue = Spawn("fighter_blue.json", {-2, 0});
  rd::GameObject* red = Spawn("fighter_red.json", {2, 0});
  ASSERT_TRUE(blue && red);
  // What must differ between the sides: the bone that holds the grip, the layer, and the bar to be
  // hurt, which belongs to the opponent. Blue's weapon therefore targets redBar and red's targets
  // blueBar.
  struct Side {
    rd::GameObject* fighter;
    const char* hand;
    int layer;
    FighterHealthBar* target;
    bool blue;
  } sides[] = {{blue, "bout", LayerNumber(Layer::BlueWeapon), redBar, true}, {red, "bout2", LayerNumber(Layer::RedWeapon), blueBar, false}};
  for (const WeaponSlots& row : WeaponCatalogue::Global().rows()) {
    // A row without a prefab names nothing that could be built, so it is passed over.
    if (row.prefab.empty()) continue;
    for (const Side& s : sides) {
      HeldWeapon held = ArmFighter(world, s.fighter, row.number);
      rd::GameObject* weapon = held.first;
      ASSERT_NE(weapon, nullptr) << row.stem;
      // A row stores a separate object name for each side, so the expected name depends on who
      // holds the weapon.
      EXPECT_EQ(weapon->name, s.blue ? row.blueFirst : row.redFirst);
      EXPECT_EQ(weapon->parent(), s.fighter);
      ExpectAllOnLayer(*weapon, s.layer);
      auto* hits = weapon->GetComponent<CollisionWeapon>();
      ASSERT_NE(hits, nullptr) << row.stem;
      EXPECT_EQ(hits->OtherPlayer.get(), s.target) << row.stem;
      EXPECT_EQ(hits->BlueObject, s.blue);
      EXPECT_EQ(hits->RedObject, !s.blue);
      EXPECT_NE(hits->OtherStickTorso.get(), nullptr);
      EXPECT_NE(hits->PlayerHand.get(), nullptr);
      auto* grip = weapon->GetComponent<rd::HingeJoint>();
      ASSERT_NE(grip, nullptr);
      const WeaponGrip* worn = weapon->GetComponent<WeaponGrip>();
      const char* holder = worn && worn->onFeet ? "Pied G" : s.hand;  // boots are worn on the feet
      EXPECT_EQ(grip->connectedBody(), s.fighter->FindDeep(holder)->GetComponent<rd::RigidBody>()) << row.stem;
      // Both objects go before the next weapon is built, so the same two fighters can serve the
      // whole catalogue without piling up weapons in their hands. The second object is null for a
      // weapon that has just one.
      world.Destroy(weapon);
      if (held.second) world.Destroy(held.second);
    }
  }
}

TEST_F(TwoFighters, TheRedCopyIsTheMirrorImageOfTheBlueOne) {
  rd::GameObject* blue = Spawn("fighter_blue.json", {-2, 0});
  rd::GameObject* red = Spawn("fighter_red.json", {2, 0});
  ASSERT_TRUE(blue && red);
  rd::GameObject* blueAxe = AttachWeapon(world, blue, 19);
  rd::GameObject* redAxe = AttachWeapon(world, red, 19);
  ASSERT_TRUE(blueAxe && redAxe);
  EXPECT_GT(blueAxe->Find("Lame")->transform.localPosition().x, 0);
  // The mirroring is checked in three places that have to agree: the child's local x is negated,
  // the sprite is flipped, and the grip collider's x offset is negated. If one were missed, the
  // red weapon would look right but hit or hang in the wrong place.
  EXPECT_FLOAT_EQ(redAxe->Find("Lame")->transform.localPosition().x, -blueAxe->Find("Lame")->transform.localPosition().x);
  EXPECT_FALSE(blueAxe->Find("Dessin")->GetComponent<rd::SpriteRenderer>()->flipX);
  EXPECT_TRUE(redAxe->Find("Dessin")->GetComponent<rd::SpriteRenderer>()->flipX);
  auto* blueGrip = blueAxe->GetComponent<rd::BoxCollider>();
  auto* redGrip = redAxe->GetComponent<rd::BoxCollider>();
  EXPECT_FLOAT_EQ(redGrip->offset().x, -blueGrip->offset().x);
}

TEST_F(TwoFighters, NothingIsBuiltWithoutAHandOrForANumberOutsideTheCatalogue) {
  rd::GameObject* blue = Spawn("fighter_blue.json", {0, 0});
  rd::GameObject* handless = world.CreateObject("Perso 3");
  // Number 1 builds a sword for a complete fighter, so in these two calls the null result comes
  // from the missing fighter or the missing hand, not from the number.
  EXPECT_EQ(AttachWeapon(world, nullptr, 1), nullptr);
  EXPECT_EQ(AttachWeapon(world, handless, 1), nullptr);
  for (int number : {0, 41, -2}) EXPECT_EQ(AttachWeapon(world, blue, number), nullptr) << number;
}

TEST_F(TwoFighters, ASwordPressedIntoTheOpponentsHeadDrainsTheirBarOnly) {
  Ground();
  rd::GameObject* blue = Spawn("fighter_blue.json", {-0.8f, 0});
  rd::GameObject* red = Spawn("fighter_red.json", {0.8f, 0});
  ASSERT_TRUE(blue && red);
  rd::GameObject* sword = AttachWeapon(world, blue, 1);
  ASSERT_NE(sword, nullptr);
  // Lay the blade level with the red head and hold it there for the contact.
  rd::Vec2 head = red->FindDeep("Tete (3)")->transform.position();
  auto* body = sword->GetComponent<rd::RigidBody>();
  // The blade is placed by hand 0.9 to the left of the head and at its height, so the contact does
  // not depend on how the arm happens to swing.
  body->SetPosition({head.x - 0.9f, head.y});
  body->SetRotation(-90);
  world.Frame(0.f);
  // Health starts at 1 and the loop stops at the first loss, with at most 20 steps for the contact
  // to count. Blue's bar must still read exactly 1 afterwards, which shows that the hit went to
  // one side.
  for (int i = 0; i < 20 && redBar->Hp == 1; ++i) world.FixedStep();
  EXPECT_LT(redBar->Hp, 1);
  EXPECT_EQ(blueBar->Hp, 1);
}

TEST_F(TwoFighters, TheHandOutBuildsEachSidesChosenWeaponInItsFightersHand) {
  rd::GameObject* blue = Spawn("fighter_blue.json", {-2, 0});
  rd::GameObject* red = Spawn("fighter_red.json", {2, 0});
  ASSERT_TRUE(blue && red);
  auto* config = world.CreateObject("GameManager")->AddComponent<GameManager>();
  // The picks have to be in the GameManager before the frame below, because that frame is when the
  // hand-out builds the weapons.
  config->weaponB = 1;
  config->weaponR = 19;
  auto* handOut = world.CreateObject("weaponChoose")->AddComponent<WeaponHandOut>();
  world.Frame(0.f);
  ASSERT_TRUE(handOut->weapon1 && handOut->weapon2);
  EXPECT_EQ(handOut->weapon1->name, "Sword1");
  EXPECT_EQ(handOut->weapon1->parent(), blue);
  EXPECT_EQ(handOut->weapon2->name, "Hache2");
  EXPECT_EQ(handOut->weapon2->parent(), red);
  EXPECT_EQ(handOut->Choose1, WeaponPicks::kNoPick);
  EXPECT_TRUE(handOut->playerControl);
}

TEST_F(TwoFighters, AWeaponWhosePrefabDoesNotLoadIsAnErrorNamingTheFile) {
  rd::GameObject* blue = Spawn("fighter_blue.json", {-2, 0});
  rd::GameObject* red = Spawn("fighter_red.json", {2, 0});
  ASSERT_TRUE(blue && red);
  const std::string file(WeaponCatalogue::Global().Find(19)->prefab);
  rd::PrefabLibrary& library = rd::PrefabLibrary::Default();
  // The broken prefab replaces the real one under the same file name in the default library. A
  // component type nobody registered makes the load fail.
  library.Add(file, nlohmann::json::parse(R"({"components": [{"type": "NoSuchPart"}]})"));
  auto* config = world.CreateObject("GameManager")->AddComponent<GameManager>();
  config->weaponB = 19;
  config->weaponR = 19;
  ::testing::internal::CaptureStderr();
  auto* handOut = world.CreateObject("weaponChoose")->AddComponent<WeaponHandOut>();
  world.Frame(0.f);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(handOut->weapon1 || handOut->weapon2);
  ASSERT_EQ(handOut->loadErrors.size(), 1u) << "one fault, though both sides asked for it";
  // Searching backwards from position 0 can match just at the start, so this checks that the
  // message begins with the file name.
  EXPECT_EQ(handOut->loadErrors[0].rfind(file + ": ", 0), 0u) << handOut->loadErrors[0];
  EXPECT_NE(log.find(file), std::string::npos) << log;
  std::ifstream shipped(rd::AssetsPath("prefabs/" + file));
  // The default library outlives this test, so the shipped prefab is put back for tests that run
  // later in the same process. The last argument lets the parser accept comments in the JSON.
  library.Add(file, nlohmann::json::parse(shipped, nullptr, true, true));
}

}  // namespace
}  // namespace game
