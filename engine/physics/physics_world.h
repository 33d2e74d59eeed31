#pragma once
// The physics of a world: a Box2D world stepped once per physics step, a layer collision matrix
// applied by our own contact filter, contacts recorded during the step and delivered after it,
// and queries (rays, points, circles) filtered by a layer mask.
//
//   rd::PhysicsWorld::Install(world, *rd::LayerMatrix::Load(path, &error));
//   rd::PhysicsWorld::Of(world).Raycast(origin, dir, 10, rd::LayerBit(10));
//
// Nothing here touches Box2D while it steps: game code runs before the step (FixedUpdate) or
// after it (contact calls), never inside.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/raycast_hit.h"

class b2World;
class b2Body;

namespace rd {

class World;
class GameObject;
class RigidBody;
class Collider;
class Joint;
class ForceField;
class ContactRecorder;
class LayerContactFilter;
class BodyGoodbyes;

class PhysicsWorld final : public System {
 public:
  // Adds the physics system to world, or gives the existing one the new matrix.
  static PhysicsWorld& Install(World& world, LayerMatrix matrix = LayerMatrix());
  // The world's physics; installs one with every layer colliding if there is none yet.
  static PhysicsWorld& Of(World& world);

  PhysicsWorld(World& world, LayerMatrix matrix);
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  void OnSceneUnloaded() override;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  // Length of the step being run or last run, for "move to" and forces scaled by the step.
  float stepLength() const { return stepLength_; }
  // Wall seconds spent inside Box2D's own step so far: the floor the benchmarks measure the
  // game's frames against.
  double box2dSeconds() const { return box2dSeconds_; }

  const LayerMatrix& layers() const { return matrix_; }
  void SetLayerMatrix(LayerMatrix matrix);
  void SetLayerCollision(int a, int b, bool collide);

  // Queries see enabled colliders of active objects whose layer is in layerMask.
  std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                    uint32_t layerMask = kAllLayers) const;
  std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                     uint32_t layerMask = kAllLayers) const;  // nearest first
  Collider* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers) const;
  std::vector<Collider*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers) const;
  Collider* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers) const;
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = kAllLayers) const;

  // Problems found while building shapes and joints (bad data never reaches Box2D). Each is also
  // printed to stderr.
  const std::vector<std::string>& errors() const { return errors_; }
  void ReportError(const GameObject& where, const std::string& message);

  World& world() const { return world_; }
  b2World& box2d() const { return *b2_; }
  // The static body joints without a connected body hold on to.
  b2Body* groundBody() const { return ground_; }

  // Called by the physics components.
  void AddBody(RigidBody* body);
  void RemoveBody(RigidBody* body);
  void AddField(ForceField* field);
  void RemoveField(ForceField* field);
  void QueueJoint(Joint* joint);
  void ForgetJoint(Joint* joint);
  void RefilterAll();

 private:
  void HookUpBox2dWorld();
  void BuildQueuedJoints();
  void SyncTransforms();

  World& world_;
  LayerMatrix matrix_;
  std::unique_ptr<b2World> b2_;
  std::unique_ptr<LayerContactFilter> filter_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<BodyGoodbyes> goodbyes_;
  b2Body* ground_ = nullptr;
  std::vector<RigidBody*> bodies_;
  std::vector<ForceField*> fields_;
  std::vector<Joint*> queuedJoints_;
  std::vector<std::string> errors_;
  float stepLength_ = 0.02f;
  double box2dSeconds_ = 0;
};

}  // namespace rd
