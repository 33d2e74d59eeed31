#pragma once
// A reward screen loaded from its prefab over the collection fixture's small profile and ad
// bridge, with a standing clock, draws answered from a script and a preference store that keeps
// every stored profile in order, so a test can ask what a process killed after any write keeps.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/prefab_library.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/memory_pref_store.h"
#include "tests/unit/game_menus/collection_fixture.h"
#include "tests/unit/game_rewards/scripted_numbers.h"

namespace game::testing {

// Forwards to a store in memory and keeps a copy of each profile written.
class ProfileWriteLog final : public rd::PrefStore {
 public:
  std::vector<std::string> profiles;

  bool HasKey(const std::string& key) const override { return store_.HasKey(key); }
  int GetInt(const std::string& key, int fallback) const override { return store_.GetInt(key, fallback); }
  float GetFloat(const std::string& key, float fallback) const override { return store_.GetFloat(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback) const override {
    return store_.GetString(key, fallback);
  }
  void SetInt(const std::string& key, int value) override { store_.SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { store_.SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    if (key == Constant::DATABASE) profiles.push_back(value);
    store_.SetString(key, value);
  }
  void DeleteKey(const std::string& key) override { store_.DeleteKey(key); }
  void DeleteAll() override { store_.DeleteAll(); }
  std::vector<rd::PrefEntry> Entries() const override { return store_.Entries(); }
  bool CopyRow(const std::string& from, const std::string& to) override { return store_.CopyRow(from, to); }

 private:
  rd::MemoryPrefStore store_;
};

template <class Screen>
class RewardScreenTest : public CollectionTest {
 protected:
  ProfileWriteLog* writes = nullptr;
  rd::FixedClock* clock = nullptr;
  Screen* screen_ = nullptr;
  rd::GameObject* prefabRoot = nullptr;

  explicit RewardScreenTest(const char* prefabFile, const char* popupName) {
    auto log = std::make_unique<ProfileWriteLog>();
    writes = log.get();
    rd::Services::Of(world).SetPrefs(std::move(log));
    auto standing = std::make_unique<rd::FixedClock>();
    clock = standing.get();
    rd::Services::Of(world).SetClock(std::move(standing));
    std::vector<std::string> errors;
    auto prefab = rd::PrefabLibrary::Default().Load(prefabFile, &errors);
    if (!prefab) {
      ADD_FAILURE() << (errors.empty() ? std::string(prefabFile) + " did not load" : errors[0]);
      return;
    }
    prefabRoot = rd::Instantiate(world, *prefab, canvas);
    rd::GameObject* popup = prefabRoot->Find(popupName);
    screen_ = popup ? popup->GetComponent<Screen>() : nullptr;
    if (!screen_) ADD_FAILURE() << popupName << " has no screen";
  }

  // The draws of the next action.
  void Script(std::initializer_list<int> numbers) {
    script_ = std::make_unique<ScriptedNumbers>(numbers);
    screen_->numbers = script_.get();
  }
  bool ScriptUsed() const { return script_ && script_->finished(); }

  void PressButton(const rd::Handle<rd::GameObject>& object) {
    auto* button = object.live() ? object.live()->template GetComponent<rd::Button>() : nullptr;
    ASSERT_TRUE(button && button->usable()) << "the button cannot be pressed";
    button->Click();
    Frame();
  }
  bool Visible(const rd::Handle<rd::GameObject>& o) { return o.live() && o.live()->activeInHierarchy(); }
  nlohmann::json Profile(const std::string& text) { return nlohmann::json::parse(text); }

 private:
  std::unique_ptr<ScriptedNumbers> script_;
};

}  // namespace game::testing
