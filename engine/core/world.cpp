#include "engine/core/world.h"

#include <algorithm>

namespace rd {

namespace {
thread_local World* gCurrent = nullptr;
}

World::World() { gCurrent = this; }

World::~World() {
  // Tear down without lifecycle calls into half-gone systems: destroy calls first, then systems.
  for (auto& o : objects_)
    if (!o->parent()) MarkDestroying(o.get());
  // Roots in creation order; destroy calls may make new objects, which go in the next round.
  for (bool more = true; more;) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
      if (!o->parent() && !o->leaving_) roots.push_back(o.get());
    for (GameObject* root : roots) DestroyNow(root);
    DeleteLeaving();
    more = !roots.empty() && !objects_.empty();
  }
  systems_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() { return gCurrent; }
void World::MakeCurrent() { gCurrent = this; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  o->order_ = nextOrder_++;
  if (parent) o->SetParent(parent, false);
  return o;
}

void World::OnComponentAttached(Component& c) {
  c.order_ = nextOrder_++;
  index_.Add(c, c.gameObject().order_, c.order_);
  if (auto* b = CachedCast<Behaviour>(&c)) {
    b->registered_ = true;
    behaviours_.push_back(b);
  }
  if (c.gameObject().activeInHierarchy() && c.enabled()) OnComponentActive(c, true);
}

void World::OnComponentActive(Component& c, bool active) {
  auto* b = CachedCast<Behaviour>(&c);
  if (active) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
      // Awake may have switched the object or the part off again.
      if (!c.isActiveAndEnabled()) return;
    }
    if (!c.enabledCalled_) {
      c.enabledCalled_ = true;
      c.OnEnable();
    }
    if (b && !b->started_) pendingStart_.push_back(Handle<Behaviour>(b));
  } else {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.OnDisable();
    }
    // Like a deactivated object, a switched-off behaviour's sequences end; timers go on.
    if (b && !c.gameObject().activeInHierarchy()) scheduler_.StopSequences(b);
  }
}

void World::Destroy(GameObject* o) {
  if (!o || o->destroying()) return;
  MarkDestroying(o);
}

void World::Destroy(Component* c) {
  if (!c || c->destroying()) return;
  c->destroying_ = true;
  scheduler_.StopOwner(c);
  tweens_.KillAll(c);
  pendingComponentDestroy_.push_back(c);
}

void World::MarkDestroying(GameObject* o) {
  o->destroying_ = true;
  anyDestroying_ = true;
  tweens_.KillAll(o);
  for (auto& c : o->components_) {
    c->destroying_ = true;
    scheduler_.StopOwner(c.get());
    tweens_.KillAll(c.get());
  }
  for (GameObject* child : o->children_) MarkDestroying(child);
}

// Makes the OnDisable and OnDestroy calls of a part that is going away, and marks it for the
// next sweep.
void World::Leave(Component& c) {
  if (c.leaving_) return;  // went on its own earlier in this flush
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.leaving_ = true;
  anyLeaving_ = true;
}

// Takes an object and everything below it out of the scene now, with OnDisable and OnDestroy
// calls, children first so a parent's OnDestroy still finds its own components intact. The
// objects are deleted by the sweep that follows (DeleteLeaving), all in one pass.
void World::DestroyNow(GameObject* o) {
  while (!o->children_.empty()) DestroyNow(o->children_.back());
  for (size_t i = 0; i < o->components_.size(); ++i) Leave(*o->components_[i]);
  if (GameObject* parent = o->parent_) {
    auto& siblings = parent->children_;
    if (!siblings.empty() && siblings.back() == o) siblings.pop_back();
    else std::erase(siblings, o);
  }
  o->parent_ = nullptr;
  o->leaving_ = true;
  anyLeaving_ = true;
}

// Deletes every part and object whose destroy calls are done: out of the behaviour list and the
// type lists first, then out of their objects and the world. One pass over each list, however
// many go.
void World::DeleteLeaving() {
  if (!anyLeaving_) return;
  anyLeaving_ = false;
  std::erase_if(behaviours_, [](Behaviour* b) { return b->leaving_; });
  index_.RemoveIf([](const Component& c) { return c.leaving_; });
  for (Component* c : leavingParts_)
    std::erase_if(c->gameObject().components_, [c](auto& p) { return p.get() == c; });
  leavingParts_.clear();
  std::erase_if(objects_, [](auto& o) { return o->leaving_; });
}

void World::FlushDestroyed() {
  for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i) {
    Component* c = pendingComponentDestroy_[i];
    if (c->gameObject().destroying()) continue;  // goes with its object below
    Leave(*c);
    leavingParts_.push_back(c);
  }
  pendingComponentDestroy_.clear();
  // OnDestroy calls may destroy more objects; repeat until none is left.
  while (anyDestroying_) {
    anyDestroying_ = false;
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
      if (o->destroying() && !o->leaving_ && (!o->parent() || !o->parent()->destroying())) doomed.push_back(o.get());
    for (GameObject* o : doomed) DestroyNow(o);
  }
  DeleteLeaving();
}

void World::DontDestroyOnLoad(GameObject* o) {
  if (o) o->root()->persistent_ = true;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent() && !o->destroying()) out.push_back(o.get());
  return out;
}

GameObject* World::Find(std::string_view name, bool includeInactive) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroying() && (includeInactive || o->activeInHierarchy())) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroying() && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && !o->destroying() && (includeInactive || o->activeInHierarchy())) out.push_back(o.get());
  return out;
}

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) return false;
  pendingScene_ = std::string(name);
  return true;
}

void World::UnloadSceneAndLoadPending() {
  std::string next = std::move(pendingScene_);
  pendingScene_.clear();
  for (GameObject* root : roots())
    if (!root->persistent_) MarkDestroying(root);
  FlushDestroyed();
  for (auto& s : systems_) s->OnSceneUnloaded();
  activeScene_ = next;
  // A scene starts on a whole step, with its step clock level with its frame clock: the fraction
  // of a step an earlier scene left over (a slowed clock climbing back, a long frame) would
  // otherwise shift the new scene's steps, and its timers, against its frames.
  accumulator_ = 0;
  time_.fixedTime = time_.frameTime;
  scenes_.find(next)->second(*this);
  for (auto& s : systems_) s->OnSceneLoaded();
}

const ComponentIndex::Entries& World::IndexType(const std::type_info& type, ComponentIndex::Cast cast) const {
  ComponentIndex::Entries& list = index_.Create(type, cast);
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (!c->leaving_) ComponentIndex::Append(list, cast, *c, o->order_, c->order_);
  return list;
}

bool World::Findable(const Component& c, bool includeInactive) {
  const GameObject& o = c.gameObject();
  return !o.destroying() && (includeInactive || o.activeInHierarchy()) && !c.destroying();
}

void World::AddSystemPtr(std::unique_ptr<System> s) {
  systems_.push_back(std::move(s));
  std::stable_sort(systems_.begin(), systems_.end(),
                   [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void World::RunPendingStarts() {
  // Start may create objects whose behaviours join the list: loop until it is empty.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : batch) {
      Behaviour* b = h.live();
      if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

template <class Fn>
void World::ForEachBehaviour(Fn fn) {
  // Behaviours added during the pass wait for the next one; removed ones are nulled, not erased.
  for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) fn(*b);
  }
}

void World::FixedStep() {
  time_.inFixedStep = true;
  time_.fixedStepCount++;
  time_.time = time_.fixedTime;
  time_.deltaTime = time_.fixedDeltaTime;
  for (auto& s : systems_) s->BeforeFixedStep();
  RunPendingStarts();
  ForEachBehaviour([](Behaviour& b) { b.FixedUpdate(); });
  for (auto& s : systems_) s->FixedStep(time_.fixedDeltaTime);
  scheduler_.RunFixedStep();
  for (auto& s : systems_) s->AfterFixedStep();
  time_.fixedTime += time_.fixedDeltaTime;
  time_.inFixedStep = false;
}

// One frame: input, physics steps from the scaled-time accumulator, frame updates, sequences and
// tweens, late updates, drawing, then deferred destroys and the pending scene load.
void World::Frame(float realDt) {
  MakeCurrent();
  time_.inFrame = true;
  realDt = std::max(0.f, realDt);
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  for (auto& s : systems_) s->BeginFrame();
  RunPendingStarts();

  float scale = time_.holds > 0 ? 0.f : std::max(0.f, time_.timeScale);
  float scaled = std::min(realDt, time_.maximumDeltaTime) * scale;
  accumulator_ += scaled;
  int steps = 0;
  // A small tolerance keeps float drift from skipping a step that is due.
  while (time_.fixedDeltaTime > 0 && accumulator_ + 1e-6 >= time_.fixedDeltaTime &&
         steps < time_.maxStepsPerFrame) {
    accumulator_ -= time_.fixedDeltaTime;
    FixedStep();
    ++steps;
  }
  if (steps == time_.maxStepsPerFrame) accumulator_ = std::min<double>(accumulator_, time_.fixedDeltaTime);

  time_.deltaTime = scaled;
  time_.frameTime += scaled;
  time_.time = time_.frameTime;
  RunPendingStarts();
  ForEachBehaviour([](Behaviour& b) { b.Update(); });
  scheduler_.RunFrame();
  tweens_.Step();
  ForEachBehaviour([](Behaviour& b) { b.LateUpdate(); });
  for (auto& s : systems_) s->Render();

  FlushDestroyed();
  if (!pendingScene_.empty()) UnloadSceneAndLoadPending();
  for (auto& s : systems_) s->EndFrame();
  time_.frameCount++;
  time_.inFrame = false;
}

void World::SendApplicationPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
  ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace rd
