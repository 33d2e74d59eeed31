#include "engine/physics/register_physics_types.h"

#include "engine/core/registry.h"
#include "engine/physics/area_force.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/point_force.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"

namespace rd {

namespace {

// Reads key through the getter's current value and hands it to the setter, so a field written
// after the component is live reaches Box2D too.
template <class T, class V, class Get, class Set>
void Field(FieldReader& f, std::string_view key, T& obj, Get get, Set set) {
  if (!f.Has(key)) return;
  V value = (obj.*get)();
  if constexpr (std::is_same_v<V, float>) f.Float(key, &value);
  else if constexpr (std::is_same_v<V, bool>) f.Bool(key, &value);
  else f.Vec2(key, &value);
  (obj.*set)(value);
}

void ReadBody(RigidBody& b, FieldReader& f) {
  BodyType type = b.bodyType();
  f.Enum("bodyType", &type, {{"dynamic", BodyType::kDynamic}, {"kinematic", BodyType::kKinematic}, {"static", BodyType::kStatic}});
  b.SetBodyType(type);
  Field<RigidBody, float>(f, "mass", b, &RigidBody::mass, &RigidBody::SetMass);
  Field<RigidBody, bool>(f, "useAutoMass", b, &RigidBody::useAutoMass, &RigidBody::SetUseAutoMass);
  Field<RigidBody, float>(f, "gravityScale", b, &RigidBody::gravityScale, &RigidBody::SetGravityScale);
  Field<RigidBody, float>(f, "drag", b, &RigidBody::drag, &RigidBody::SetDrag);
  Field<RigidBody, float>(f, "angularDrag", b, &RigidBody::angularDrag, &RigidBody::SetAngularDrag);
  Field<RigidBody, bool>(f, "continuous", b, &RigidBody::continuous, &RigidBody::SetContinuous);
  std::vector<std::string> frozen;
  if (f.Has("constraints")) {
    f.StringList("constraints", &frozen);
    int bits = kFreezeNone;
    for (const std::string& axis : frozen) {
      if (axis == "x") bits |= kFreezePositionX;
      else if (axis == "y") bits |= kFreezePositionY;
      else if (axis == "rotation") bits |= kFreezeRotation;
      else f.Error("constraints", "unknown axis \"" + axis + "\" (x, y or rotation)");
    }
    b.SetConstraints(bits);
  }
  SleepMode sleep = b.sleepMode();
  f.Enum("sleepMode", &sleep, {{"never", SleepMode::kNeverSleep}, {"awake", SleepMode::kStartAwake}, {"asleep", SleepMode::kStartAsleep}});
  b.SetSleepMode(sleep);
}

void ReadCollider(Collider& c, FieldReader& f) {
  Field<Collider, Vec2>(f, "offset", c, &Collider::offset, &Collider::SetOffset);
  Field<Collider, float>(f, "friction", c, &Collider::friction, &Collider::SetFriction);
  Field<Collider, float>(f, "bounciness", c, &Collider::bounciness, &Collider::SetBounciness);
  Field<Collider, float>(f, "density", c, &Collider::density, &Collider::SetDensity);
  Field<Collider, bool>(f, "isTrigger", c, &Collider::isTrigger, &Collider::SetTrigger);
}

void ReadPoints(FieldReader& f, const std::function<std::string(std::vector<Vec2>)>& set) {
  if (!f.Has("points")) return;
  std::vector<Vec2> points;
  f.Vec2List("points", &points);
  std::string problem = set(std::move(points));
  if (!problem.empty()) f.Error("points", problem);
}

void ReadJoint(Joint& j, FieldReader& f) {
  Field<Joint, Vec2>(f, "anchor", j, &Joint::anchor, &Joint::SetAnchor);
  Field<Joint, Vec2>(f, "connectedAnchor", j, &Joint::connectedAnchor, &Joint::SetConnectedAnchor);
  Field<Joint, bool>(f, "autoConfigureConnectedAnchor", j, &Joint::autoConfigureConnectedAnchor,
                     &Joint::SetAutoConfigureConnectedAnchor);
  Field<Joint, bool>(f, "enableCollision", j, &Joint::enableCollision, &Joint::SetEnableCollision);
}

void ReadHinge(HingeJoint& h, FieldReader& f) {
  Field<HingeJoint, bool>(f, "useLimits", h, &HingeJoint::useLimits, &HingeJoint::SetUseLimits);
  float lower = h.lowerAngle(), upper = h.upperAngle();
  f.Float("lowerAngle", &lower).Float("upperAngle", &upper);
  h.SetLimits(lower, upper);
  Field<HingeJoint, bool>(f, "useMotor", h, &HingeJoint::useMotor, &HingeJoint::SetUseMotor);
  Field<HingeJoint, float>(f, "motorSpeed", h, &HingeJoint::motorSpeed, &HingeJoint::SetMotorSpeed);
  Field<HingeJoint, float>(f, "maxMotorTorque", h, &HingeJoint::maxMotorTorque, &HingeJoint::SetMaxMotorTorque);
}

void ReadField(ForceField& field, FieldReader& f) {
  if (f.Has("layers")) {
    std::vector<float> numbers;
    f.FloatList("layers", &numbers);
    uint32_t mask = 0;
    for (float n : numbers) {
      if (n < 0 || n >= kLayerCount || n != static_cast<int>(n)) f.Error("layers", "a layer is a whole number 0-31");
      else mask |= LayerBit(static_cast<int>(n));
    }
    field.SetLayerMask(mask);
  }
  float drag = field.drag(), angularDrag = field.angularDrag();
  f.Float("drag", &drag, 0, 1e6f).Float("angularDrag", &angularDrag, 0, 1e6f);
  field.SetDrag(drag);
  field.SetAngularDrag(angularDrag);
}

}  // namespace

void RegisterPhysicsTypes(ComponentRegistry& types) {
  types.Register<RigidBody>("RigidBody", ReadBody);
  types.Register<BoxCollider>("BoxCollider", [](BoxCollider& c, FieldReader& f) {
    ReadCollider(c, f);
    Field<BoxCollider, Vec2>(f, "size", c, &BoxCollider::size, &BoxCollider::SetSize);
  });
  types.Register<CircleCollider>("CircleCollider", [](CircleCollider& c, FieldReader& f) {
    ReadCollider(c, f);
    Field<CircleCollider, float>(f, "radius", c, &CircleCollider::radius, &CircleCollider::SetRadius);
  });
  types.Register<CapsuleCollider>("CapsuleCollider", [](CapsuleCollider& c, FieldReader& f) {
    ReadCollider(c, f);
    Field<CapsuleCollider, Vec2>(f, "size", c, &CapsuleCollider::size, &CapsuleCollider::SetSize);
    CapsuleDirection direction = c.direction();
    f.Enum("direction", &direction, {{"vertical", CapsuleDirection::kVertical}, {"horizontal", CapsuleDirection::kHorizontal}});
    c.SetDirection(direction);
  });
  types.Register<PolygonCollider>("PolygonCollider", [](PolygonCollider& c, FieldReader& f) {
    ReadCollider(c, f);
    ReadPoints(f, [&](std::vector<Vec2> p) { return c.SetPoints(std::move(p)); });
  });
  types.Register<EdgeCollider>("EdgeCollider", [](EdgeCollider& c, FieldReader& f) {
    ReadCollider(c, f);
    bool loop = c.loop();
    f.Bool("loop", &loop);
    ReadPoints(f, [&](std::vector<Vec2> p) { return c.SetPoints(std::move(p), loop); });
  });
  types.Register<HingeJoint>("HingeJoint", [](HingeJoint& j, FieldReader& f) {
    f.Ref("connectedBody", &j.connectedBody_);
    ReadJoint(j, f);
    ReadHinge(j, f);
  });
  types.Register<DistanceJoint>("DistanceJoint", [](DistanceJoint& j, FieldReader& f) {
    f.Ref("connectedBody", &j.connectedBody_);
    ReadJoint(j, f);
    Field<DistanceJoint, float>(f, "distance", j, &DistanceJoint::distance, &DistanceJoint::SetDistance);
    Field<DistanceJoint, bool>(f, "autoConfigureDistance", j, &DistanceJoint::autoConfigureDistance,
                               &DistanceJoint::SetAutoConfigureDistance);
    Field<DistanceJoint, bool>(f, "maxDistanceOnly", j, &DistanceJoint::maxDistanceOnly, &DistanceJoint::SetMaxDistanceOnly);
  });
  types.Register<AreaForce>("AreaForce", [](AreaForce& a, FieldReader& f) {
    ReadField(a, f);
    f.Float("forceAngle", &a.forceAngle).Bool("useGlobalAngle", &a.useGlobalAngle).Float("forceMagnitude", &a.forceMagnitude);
  });
  types.Register<PointForce>("PointForce", [](PointForce& p, FieldReader& f) {
    ReadField(p, f);
    f.Float("forceMagnitude", &p.forceMagnitude).Float("distanceScale", &p.distanceScale, 0, 1e6f);
    f.Enum("mode", &p.mode, {{"constant", ForceFalloff::kConstant}, {"inverseLinear", ForceFalloff::kInverseLinear},
                             {"inverseSquared", ForceFalloff::kInverseSquared}});
  });
}

void RegisterPhysicsTypes() { RegisterPhysicsTypes(ComponentRegistry::Global()); }

}  // namespace rd
