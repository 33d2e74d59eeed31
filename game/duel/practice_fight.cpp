/*
 * Builds a whole fight in one call: camera and blocks first, then the two fighters, then one pair
 * of sticks that both share, and last the head facing. The order carries data: the sticks are
 * wired into fighters that must already be spawned, and the head facing reads the stick handle
 * that this wiring stored. A fighter that did not load travels on as null, and the later steps
 * skip the parts that need it.
 */
#include "game/duel/practice_fight.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefab_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layer.h"
#include "game/duel/head_direction.h"
#include "game/duel/joystick.h"
#include "game/duel/joystick_keys.h"
#include "game/duel/joystick_look.h"
#include "game/duel/joystick_touch_controller.h"
#include "game/duel/player_direction.h"

namespace game {

namespace {

// One collider on the parent carries the whole block, while the tiles are children that only draw.
// The width is divided by the height, so size.y must not be zero; the minimum of one tile covers a
// block much taller than wide.
void Block(rd::World& world, const char* name, rd::Vec2 centre, rd::Vec2 size, rd::Color color) {
  rd::GameObject* block = world.CreateObject(name);
  block->tag = "sol";
  block->SetLayer(LayerNumber(Layer::Ground));
  block->transform.SetPosition(centre);
  block->AddComponent<rd::BoxCollider>()->SetSize(size);
  // Square tiles, so the sprite's outline keeps one width all round.
  int tiles = std::max(1, static_cast<int>(std::lround(size.x / size.y)));
  // Dividing by the rounded count makes the tiles fill the width exactly: the 3 by 0.25 platform
  // gets 12 tiles of 0.25, with centres from -1.375 to 1.375.
  float width = size.x / static_cast<float>(tiles);
  for (int i = 0; i < tiles; ++i) {
    rd::GameObject* tile = world.CreateObject("Dessin", block);
    tile->transform.SetLocalPosition({-size.x / 2 + width * (static_cast<float>(i) + 0.5f), 0});
    tile->transform.SetLocalScale({width, size.y});
    auto* sprite = tile->AddComponent<rd::SpriteRenderer>();
    sprite->sprite = "shape_square";
    sprite->color = color;
  }
}

// Messages are logged even when a prefab comes back, so an error line does not by itself mean a
// null fighter.
rd::GameObject* Spawn(rd::World& world, const char* file, rd::Vec2 at) {
  std::vector<std::string> errors;
  auto prefab = rd::PrefabLibrary::Default().Load(file, &errors);
  for (const std::string& e : errors) rd::Log(rd::LogLevel::kError, "ragduel", "%s", e.c_str());
  return prefab ? rd::Instantiate(world, *prefab, at, 0) : nullptr;
}

PlayerDirection* SteeringOf(rd::GameObject* fighter) {
  if (!fighter) return nullptr;
  rd::GameObject* point = fighter->FindDeep("bout");
  if (!point) point = fighter->FindDeep("bout2");
  return point ? point->GetComponent<PlayerDirection>() : nullptr;
}

// Both players are handed the same two sticks, but each gets its own key reader on a child object.
void Wire(rd::World& world, PlayerDirection* player, LeftJoystick* left, RightJoystick* right) {
  if (!player) return;
  player->leftJoystick.Reset(left);
  player->rightJoystick.Reset(right);
  world.CreateObject("Touches", &player->gameObject())->AddComponent<JoystickKeys>()->player.Reset(player);
}

void Sticks(rd::World& world, PlayerDirection* p1, PlayerDirection* p2) {
  rd::GameObject* ui = world.CreateObject("Joysticks");
  auto* left = ui->AddComponent<LeftJoystick>();
  auto* right = ui->AddComponent<RightJoystick>();
  right->anchorOffset = {-40, 40};
  auto* touch = ui->AddComponent<DualJoystickTouchController>();
  touch->left.stick.Reset(left);
  touch->right.stick.Reset(right);
  auto* look = ui->AddComponent<JoystickLook>();
  look->left.Reset(left);
  look->right.Reset(right);
  Wire(world, p1, left, right);
  Wire(world, p2, left, right);
}

// Must follow Sticks, because the joystick is taken from the handle that Wire filled on player 1.
// Nothing is created unless both fighters exist.
void Heads(rd::World& world, const PracticeFight& fight) {
  if (!fight.player1 || !fight.player2) return;
  auto* heads = world.CreateObject("HeadDirection")->AddComponent<HeadDirection>();
  heads->posPlayer.Reset(fight.player1->FindDeep("Corps"));
  heads->posEnemy.Reset(fight.player2->FindDeep("Corps"));
  if (rd::GameObject* head = fight.player1->FindDeep("Tete")) heads->headPlayer.Reset(head->GetComponentInChildren<rd::SpriteRenderer>());
  if (rd::GameObject* head = fight.player2->FindDeep("Tete (3)")) heads->headEnemy.Reset(head->GetComponentInChildren<rd::SpriteRenderer>());
  if (PlayerDirection* p1 = SteeringOf(fight.player1)) heads->joystick.Reset(p1->leftJoystick.get());
}

}  // namespace

PracticeFight BuildPracticeFight(rd::World& world) {
  rd::GameObject* camera = world.CreateObject("Main Camera");
  camera->transform.SetPosition({0, 2.5f});
  camera->AddComponent<rd::Camera>()->size = 4.5f;
  // The ground is 1 high and centred at -0.5, so its top lies at 0, the height at which both
  // fighters are spawned.
  Block(world, "Sol", {0, -0.5f}, {40, 1}, rd::Color::Rgb(0x5d7a4a));
  Block(world, "Marche", {-6.5f, 0.15f}, {3, 0.3f}, rd::Color::Rgb(0x7d8f6a));
  Block(world, "Plateforme", {0, 2.6f}, {3, 0.25f}, rd::Color::Rgb(0x8a7a5c));
  PracticeFight fight;
  fight.player1 = Spawn(world, "fighter_blue.json", {-3, 0});
  fight.player2 = Spawn(world, "fighter_red.json", {3, 0});
  PlayerDirection* p1 = SteeringOf(fight.player1);
  PlayerDirection* p2 = SteeringOf(fight.player2);
  // Both torsos are called "Corps": a computer player 2 must be told which one to chase.
  if (p2 && fight.player1) p2->target.Reset(fight.player1->FindDeep("Corps"));
  Sticks(world, p1, p2);
  Heads(world, fight);
  return fight;
}

}  // namespace game
