// The axe in a fighter's hand: the leap and the slam, the side's special layer and back, the
// rock wall raised once on the first ground contact, and the countdown freeze no use lifts.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/core/game_parameter.h"
#include "game/core/layer.h"
#include "game/weapons/attach_weapon.h"
#include "game/weapons/leap_lunge_rocket/axe.h"
#include "tests/support/two_fighters.h"

namespace game {
namespace {

using testing::TwoFighters;

class AxeInHand : public TwoFighters {
 protected:
  AxeInHand() {
    Ground();
    world.Find("Sol")->tag = "sol";
    blue = Spawn("fighter_blue.json", {-2, 0.6f});
    red = Spawn("fighter_red.json", {2, 0.6f});
  }
  Axe* Arm(bool isBlue) {
    rd::GameObject* weapon = AttachWeapon(world, isBlue ? blue : red, 19);
    world.Frame(0);
    return weapon ? weapon->GetComponent<Axe>() : nullptr;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.FixedStep();
  }
  rd::RigidBody* Torso(bool isBlue) { return (isBlue ? blue : red)->FindDeep("Corps")->GetComponent<rd::RigidBody>(); }
  rd::GameObject *blue = nullptr, *red = nullptr;
};

// Up for 20 steps, down for 39, on the side's special layer until 120 steps after the use; the
// wall rises once, on the ground, and not in the leap's first 25 steps.
TEST_F(AxeInHand, LeapsSlamsRaisesOneWallAndComesBack) {
  for (bool isBlue : {true, false}) {
    SCOPED_TRACE(isBlue ? "blue" : "red");
    Axe* axe = Arm(isBlue);
    ASSERT_TRUE(axe);
    rd::GameObject* wall = axe->Montagne.get();
    ASSERT_TRUE(wall);
    const int special = LayerNumber(isBlue ? Layer::BlueWeaponSpecial : Layer::RedWeaponSpecial);
    const int own = LayerNumber(isBlue ? Layer::BlueWeapon : Layer::RedWeapon);
    Steps(30);  // standing
    const float standing = Torso(isBlue)->position().y;
    axe->DoAttack();
    struct Key {
      int step;
      int layer;
      bool torsoHeld;
    };
    int done = 0;
    float top = standing;
    for (Key key : {Key{1, special, true}, Key{19, special, true}, Key{25, special, true}, Key{119, special, true},
                    Key{120, own, false}, Key{269, own, false}}) {
      for (; done < key.step; ++done) {
        world.FixedStep();
        top = std::max(top, Torso(isBlue)->position().y);
        if (done < 24) {
          EXPECT_FALSE(wall->activeSelf()) << "no wall before the 26th step, at " << done + 1;
        }
      }
      SCOPED_TRACE(::testing::Message() << "step " << key.step);
      EXPECT_EQ(axe->gameObject().layer(), key.layer);
      EXPECT_EQ(Torso(isBlue)->freezeRotation(), key.torsoHeld);
      if (key.step == 19) {
        EXPECT_GT(top - standing, 1) << "the leap lifts the fighter";
      }
      if (key.step == 119) {
        EXPECT_TRUE(axe->Impact) << "the slam met the ground";
        EXPECT_LT(Torso(isBlue)->position().y, top - 0.5f) << "and brought the fighter down";
      }
    }
    world.Destroy(&axe->gameObject());
    world.Frame(0);
  }
}

// One wall a use: a second ground contact of the same use changes nothing, a contact after the
// cool-down or with anything but ground raises none.
TEST_F(AxeInHand, TheWallRisesOnlyOnTheFirstGroundContactOfAUse) {
  Axe* axe = Arm(true);
  ASSERT_TRUE(axe);
  rd::GameObject* wall = axe->Montagne.get();
  rd::GameObject* box = world.CreateObject("Box");
  struct Row {
    int cooldown;
    const char* tag;
    bool rises;
  };
  for (Row row : {Row{200, "sol", true}, Row{200, "rebond", true}, Row{200, "mur", false}, Row{250, "sol", false},
                  Row{0, "sol", false}}) {
    SCOPED_TRACE(::testing::Message() << row.tag << " at cool-down " << row.cooldown);
    wall->SetActive(false);
    axe->Impact = false;
    axe->Cooldown = row.cooldown;
    rd::Collision touch;
    touch.other = box;
    touch.otherTag = row.tag;
    axe->OnTriggerEnter(touch);
    EXPECT_EQ(wall->activeSelf(), row.rises);
    EXPECT_EQ(axe->boxEffect->enabled(), row.rises);
    if (!row.rises) continue;
    EXPECT_NEAR(wall->transform.rotation(), 0, 1e-3) << "upright";
    wall->SetActive(false);
    axe->OnTriggerEnter(touch);
    EXPECT_FALSE(wall->activeSelf()) << "the second contact of the use raises nothing";
    axe->boxEffect->SetEnabled(false);
  }
}

// The sensor that feels the ground reaches a little past the blade. A limb inside that margin,
// touching no blade, takes no blow: the sensor meets the ground, never a fighter.
TEST_F(AxeInHand, ALimbInsideTheGroundSensorButOffTheBladeTakesNoBlow) {
  Axe* axe = Arm(true);
  ASSERT_TRUE(axe && axe->groundSensor);
  auto* sensor = dynamic_cast<rd::CircleCollider*>(axe->groundSensor.get());
  ASSERT_TRUE(sensor);
  EXPECT_EQ(sensor->gameObject().layer(), LayerNumber(Layer::Ghost));
  rd::GameObject* limb = world.CreateObject("Limb");
  limb->tag = "membre";
  limb->SetLayer(LayerNumber(Layer::RedFighter));
  limb->AddComponent<rd::RigidBody>()->SetBodyType(rd::BodyType::kKinematic);
  limb->AddComponent<rd::CircleCollider>()->SetRadius(0.03f);
  const float redHealth = redBar->Hp;
  for (int step = 0; step < 10; ++step) {
    // Beside the blade, within the sensor's reach, wherever the swinging axe has it now.
    const rd::Transform& at = sensor->gameObject().transform;
    limb->GetComponent<rd::RigidBody>()->SetPosition(at.TransformPoint({sensor->radius() - 0.04f, 0}));
    world.FixedStep();
  }
  EXPECT_EQ(redBar->Hp, redHealth);
}

// The gesture and the button in one use, and the countdown: the axe ends on its own side's layer
// and no use pulls the frozen fighter out of the countdown.
TEST_F(AxeInHand, AUseStartedTwiceEndsOnTheOwnLayerAndTheCountdownHolds) {
  Axe* axe = Arm(false);
  ASSERT_TRUE(axe);
  const ControlVersion saved = GameParameter::controlVersion;
  GameParameter::controlVersion = ControlVersion::OneHand;
  axe->gesture.directionChosen = true;
  world.FixedStep();
  Steps(10);
  axe->DoAttack();
  Steps(Axe::kCooldown);
  EXPECT_EQ(axe->gameObject().layer(), LayerNumber(Layer::RedWeapon));
  EXPECT_FALSE(Torso(false)->freezeRotation());
  GameParameter::controlVersion = saved;

  manager->gameState = GameState::CountDown;
  Torso(false)->SetConstraints(rd::kFreezeAll);
  const rd::Vec2 torso = Torso(false)->position();
  axe->DoAttack();
  Steps(100);
  EXPECT_EQ(Torso(false)->constraints(), rd::kFreezeAll);
  EXPECT_EQ(Torso(false)->position(), torso);
  EXPECT_EQ(axe->gameObject().layer(), LayerNumber(Layer::RedWeapon));
}

}  // namespace
}  // namespace game
