#pragma once
// The world: every object and behaviour, the clocks, the scheduler and tweens, the scenes, the
// engine systems, and the frame that drives them all.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_index.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/core/type_cast.h"
#include "engine/core/world_context.h"

namespace rd {

class World {
 public:
  using SceneBuilder = std::function<void(World&)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running program (the latest made or the one made current).
  static World* Current();
  void MakeCurrent();

  // --- objects
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(GameObject* object);   // deferred to the end of the frame, children included
  void Destroy(Component* component); // deferred as well
  void DontDestroyOnLoad(GameObject* object);  // the object's root survives scene loads
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // By name: active objects only unless includeInactive.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;  // active only
  std::vector<GameObject*> FindAllWithTag(std::string_view tag, bool includeInactive = false) const;
  // By type, in object order: costs the number of parts of that type (see component_index.h).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& e : Indexed<T>())
      if (Findable(*e.part, includeInactive)) return static_cast<T*>(e.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& e : Indexed<T>())
      if (Findable(*e.part, includeInactive)) out.push_back(static_cast<T*>(e.typed));
    return out;
  }

  // --- scenes: built by registered functions; a load takes effect at the end of the frame
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }
  bool LoadScene(std::string_view name);  // false for an unknown scene
  const std::string& activeScene() const { return activeScene_; }
  const std::string& pendingScene() const { return pendingScene_; }

  // --- clocks, tasks, tweens
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }
  // What the world's parts offer each other by type (world_context.h).
  WorldContext& context() { return context_; }

  // --- engine systems
  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    AddSystemPtr(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = CachedCast<T>(s.get())) return t;
    return nullptr;
  }

  // --- the frame
  // Runs one frame that took realDt seconds of wall time (see the frame order in frame.cpp).
  void Frame(float realDt);
  // One physics step with its behaviour calls and sequence waits (Frame calls this).
  void FixedStep();
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void RequestQuit(int exitCode = 0) { quitRequested_ = true; exitCode_ = exitCode; }
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }

  // Called by GameObject and Component.
  void OnComponentActive(Component& c, bool active);
  void OnComponentAttached(Component& c);

 private:
  template <class T>
  static void* CastPart(Component* c) {
    return CachedCast<T>(c);
  }
  template <class T>
  const ComponentIndex::Entries& Indexed() const {
    if (const auto* list = index_.Find(typeid(T))) return *list;
    return IndexType(typeid(T), &CastPart<T>);
  }
  const ComponentIndex::Entries& IndexType(const std::type_info& type, ComponentIndex::Cast cast) const;
  static bool Findable(const Component& c, bool includeInactive);
  void AddSystemPtr(std::unique_ptr<System> s);
  void RunPendingStarts();
  template <class Fn>
  void ForEachBehaviour(Fn fn);
  void MarkDestroying(GameObject* o);
  void FlushDestroyed();
  void DestroyNow(GameObject* o);
  void Leave(Component& c);
  void DeleteLeaving();
  void UnloadSceneAndLoadPending();

  WorldContext context_;
  Time time_;
  Scheduler scheduler_{time_};
  Tweens tweens_{time_};
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;  // in registration order; nulls compacted each frame
  std::vector<Handle<Behaviour>> pendingStart_;
  std::vector<Component*> pendingComponentDestroy_;
  bool anyDestroying_ = false;
  bool anyLeaving_ = false;
  std::vector<Component*> leavingParts_;  // parts going on their own, their objects staying
  uint64_t nextOrder_ = 1;
  mutable ComponentIndex index_;
  std::vector<std::unique_ptr<System>> systems_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  double accumulator_ = 0;
  bool quitRequested_ = false;
  int exitCode_ = 0;
};

}  // namespace rd
