/*
 * Keeps a collider's Box2D fixtures in step with its object and settings. A shape change leads to
 * Rebuild, which finds the host body, has the subclass describe its shapes, moves them into the
 * host's frame and checks them, then edits the fixtures in place or makes them anew. The host is
 * either an attached RigidBody or a static body the collider owns, not both at once. A set
 * physics_ marks the collider as live; until then the setters only store their values.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/b2_convert.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/setter_fields.h"

namespace rd {

namespace {

b2Shape::Type Box2dType(ShapeDesc::Kind kind) {
  switch (kind) {
    case ShapeDesc::Kind::kCircle: return b2Shape::e_circle;
    case ShapeDesc::Kind::kPolygon: return b2Shape::e_polygon;
    case ShapeDesc::Kind::kEdge: return b2Shape::e_edge;
  }
  return b2Shape::e_circle;
}

// Writes the description into a Box2D shape of the same kind.
void Fill(b2Shape& shape, const ShapeDesc& desc) {
  if (desc.kind == ShapeDesc::Kind::kCircle) {
    auto& c = static_cast<b2CircleShape&>(shape);
    c.m_p = ToB2(desc.points[0]);
    c.m_radius = desc.radius;
  } else if (desc.kind == ShapeDesc::Kind::kPolygon) {
    // The count must not exceed kMaxPolygonVertices, as nothing here checks it against the array.
    b2Vec2 v[kMaxPolygonVertices];
    for (int i = 0; i < desc.count; ++i) v[i] = ToB2(desc.points[i]);
    static_cast<b2PolygonShape&>(shape).Set(v, desc.count);
  } else {
    static_cast<b2EdgeShape&>(shape).SetTwoSided(ToB2(desc.points[0]), ToB2(desc.points[1]));
  }
}

// The last line of defence before Box2D: a shape moved into its body's frame is checked again.
std::string Recheck(const ShapeDesc& desc) {
  if (desc.kind == ShapeDesc::Kind::kPolygon)
    return CheckPolygon(std::vector<Vec2>(desc.points.begin(), desc.points.begin() + desc.count));
  if (desc.kind == ShapeDesc::Kind::kEdge) return CheckChain({desc.points[0], desc.points[1]}, false);
  if (!std::isfinite(desc.radius) || !std::isfinite(desc.points[0].x) || !std::isfinite(desc.points[0].y))
    return "circle is not made of finite numbers";
  return {};
}

}  // namespace

Collider::~Collider() = default;

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  // Box2D mixes friction when a contact is created, so pairs already in contact keep the old
  // value; bounciness works the same way.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::SetDensity(float density) {
  // A negative density becomes 0. Box2D does not recompute a body's mass when a fixture's density
  // changes, hence the RefreshMass below.
  density_ = std::max(0.f, density);
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  if (attached_) attached_->RefreshMass();
}

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Remade rather than flipped so that touching pairs leave as one kind and enter as the other.
  if (live()) {
    DestroyFixtures();
    Rebuild();
  }
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  // Box2D edges contain no point, so a collider made only of edges never reports a hit.
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

void Collider::ShapeChanged() {
  if (live()) Rebuild();
}

void Collider::OnEnable() {
  // Must be set before Rebuild, which returns at once while physics_ is null.
  physics_ = &PhysicsWorld::Of(world());
  Rebuild();
}

void Collider::OnDisable() {
  // Destroying a body of our own goes through physics_, so the pointer is cleared only afterwards.
  DestroyFixtures();
  physics_ = nullptr;
}

void Collider::OnDestroy() {
  DestroyFixtures();
  physics_ = nullptr;
}

void Collider::OnLayerChanged() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider::OnTransformChanged(int mask) {
  if (!live()) return;
  // The shapes are stored relative to our own body, so a move or turn only needs a new pose; a
  // scale change alters the points themselves and goes on to Rebuild.
  if (!attached_ && ownBody_ && !(mask & kScaleChanged)) {
    ownBody_->SetTransform(ToB2(transform().position()), transform().rotation() * kDegToRad);
    return;
  }
  // On the body's own object a move is the body's teleport; the shape itself stays.
  if (attached_ && &attached_->gameObject() == &gameObject() && !(mask & kScaleChanged)) return;
  // Reached by a collider on a child of the body's object, among others: its place in the body's
  // frame may have changed.
  Rebuild();
}

// Searches from the object itself upwards, so the nearest body wins. Bodies without a Box2D body
// or on their way out are passed over, and the collider then joins one further up or becomes
// static.
RigidBody* Collider::FindBody() const {
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    for (auto& c : o->components())
      if (auto* body = CachedCast<RigidBody>(c.get()); body && body->body() && !body->destroying()) return body;
  return nullptr;
}

b2Body* Collider::HostBody() const { return attached_ ? attached_->body() : ownBody_; }

void Collider::Rebuild() {
  if (!live() || destroying()) return;
  RigidBody* body = FindBody();
  std::vector<ShapeDesc> descs;
  // The old fixtures must go while attached_ still names their host, so this comes before the
  // assignment below.
  if (body != attached_ || !HostBody()) DestroyFixtures();
  attached_ = body;
  if (!MakeDescs(descs)) {
    DestroyFixtures();
    return;
  }
  // Failing this, DestroyFixtures also clears attached_, which is why it is set again before the
  // fixtures are created.
  if (UpdateInPlace(descs)) return;
  DestroyFixtures();
  attached_ = body;
  CreateFixtures(descs);
}

bool Collider::MakeDescs(std::vector<ShapeDesc>& descs) {
  std::string problem;
  bool ok = BuildShapes(transform().lossyScale(), descs, &problem);
  // Into the host's frame: the body's, or our own when static on our own.
  Vec2 at;
  float turn = 0;
  // With an unturned body at (10, 0) and a collider at (12, 1) turned 90 degrees, turn is a
  // quarter turn and at is (2, 1). Scale plays no part, since BuildShapes has already applied it.
  // Without a body both stay 0 and the points keep their values.
  if (attached_) {
    const Transform& host = attached_->transform();
    turn = (transform().rotation() - host.rotation()) * kDegToRad;
    at = Rotate(transform().position() - host.position(), -host.rotation() * kDegToRad);
  }
  for (ShapeDesc& s : descs) {
    if (!ok) break;
    for (int i = 0; i < s.count; ++i) s.points[i] = Rotate(s.points[i], turn) + at;
    problem = Recheck(s);
    ok = problem.empty();
  }
  if (ok) {
    error_.clear();
    return true;
  }
  error_ = problem;
  physics_->ReportError(gameObject(), problem);
  return false;
}

std::vector<Collider*> Collider::TouchingColliders() const {
  std::vector<Collider*> out;
  b2Body* host = HostBody();
  if (!host) return out;
  // The list holds the contacts of the whole body, including those of other colliders on it, so
  // each is matched against our own fixtures. Several of our fixtures can touch the same collider,
  // so repeats are dropped.
  for (b2ContactEdge* e = host->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    for (b2Fixture* f : fixtures_) {
      if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
      auto* other = reinterpret_cast<Collider*>((c->GetFixtureA() == f ? c->GetFixtureB() : c->GetFixtureA())->GetUserData().pointer);
      if (other && std::find(out.begin(), out.end(), other) == out.end()) out.push_back(other);
    }
  }
  return out;
}

bool Collider::IsTouchingLayers(uint32_t layerMask) const {
  for (Collider* c : TouchingColliders())
    if (layerMask & LayerBit(c->gameObject().layer())) return true;
  return false;
}

bool Collider::AnyTouching() const { return !TouchingColliders().empty(); }

// Changing shapes in place keeps touching pairs touching (no exit and enter for a scale change),
// but Box2D keeps a shrunk shape's old, larger broad-phase box; so when nothing touches, the
// fixtures are made anew instead.
bool Collider::UpdateInPlace(const std::vector<ShapeDesc>& descs) {
  b2Body* host = HostBody();
  if (!host || fixtures_.size() != descs.size() || !AnyTouching()) return false;
  // All fixtures are checked before one is changed, so a refusal leaves them as they were.
  for (size_t i = 0; i < descs.size(); ++i)
    if (fixtures_[i]->GetType() != Box2dType(descs[i].kind) || fixtures_[i]->IsSensor() != isTrigger_) return false;
  for (size_t i = 0; i < descs.size(); ++i) Fill(*fixtures_[i]->GetShape(), descs[i]);
  if (attached_) attached_->RefreshMass();
  // Re-setting the pose refreshes the broad-phase boxes.
  host->SetTransform(host->GetPosition(), host->GetAngle());
  return true;
}

void Collider::CreateFixtures(const std::vector<ShapeDesc>& descs) {
  b2Body* host = HostBody();
  // There is no host only when no RigidBody was found; the collider then gets a static body at its
  // own pose.
  if (!host) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(transform().position());
    def.angle = transform().rotation() * kDegToRad;
    ownBody_ = physics_->box2d().CreateBody(&def);
    host = ownBody_;
  }
  // One shape of each kind is enough for the loop, because CreateFixture copies the shape it is
  // given.
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2EdgeShape edge;
  for (const ShapeDesc& desc : descs) {
    b2Shape* shape = desc.kind == ShapeDesc::Kind::kCircle    ? static_cast<b2Shape*>(&circle)
                     : desc.kind == ShapeDesc::Kind::kPolygon ? static_cast<b2Shape*>(&polygon)
                                                              : static_cast<b2Shape*>(&edge);
    Fill(*shape, desc);
    b2FixtureDef def;
    def.shape = shape;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // TouchingColliders reads this pointer back to get from a fixture to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_.push_back(host->CreateFixture(&def));
  }
  if (attached_) attached_->RefreshMass();
}

void Collider::DestroyFixtures() {
  // Fetched first, because the two members it comes from are cleared below.
  b2Body* host = HostBody();
  if (host)
    for (b2Fixture* f : fixtures_) host->DestroyFixture(f);
  fixtures_.clear();
  // The RigidBody may have lost its Box2D body already; if not, its mass must no longer count
  // these fixtures.
  if (attached_ && attached_->body()) attached_->RefreshMass();
  if (ownBody_) physics_->box2d().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  attached_ = nullptr;
}

// Only drops the pointers: the fixtures were freed with their body, and handing them to Box2D
// again would touch freed memory. The collider stays live, so a later Rebuild can find a new host.
void Collider::ForgetFixtures() {
  fixtures_.clear();
  attached_ = nullptr;
}

void Collider::Fields(Collider& c, FieldReader& f) {
  // Values go in through the setters, so a collider that is already live passes them on to its
  // fixtures.
  ReadThroughSetter<Collider, Vec2>(f, "offset", c, &Collider::offset, &Collider::SetOffset);
  ReadThroughSetter<Collider, float>(f, "friction", c, &Collider::friction, &Collider::SetFriction);
  ReadThroughSetter<Collider, float>(f, "bounciness", c, &Collider::bounciness, &Collider::SetBounciness);
  ReadThroughSetter<Collider, float>(f, "density", c, &Collider::density, &Collider::SetDensity);
  ReadThroughSetter<Collider, bool>(f, "isTrigger", c, &Collider::isTrigger, &Collider::SetTrigger);
}

}  // namespace rd
