#pragma once
// The platform services, one interface each. The desktop build installs real ones
// (InstallServices); a world without them gets test fakes. Game code reaches them through
// Services::Of(world) or Services::Current().
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/system.h"
#include "engine/services/http_client.h"
#include "engine/services/picture_store.h"
#include "engine/services/social_login.h"

namespace rd {

class World;

// One stored preference: its key and its typed value.
using PrefValue = std::variant<int, float, std::string>;
struct PrefEntry {
  std::string key;
  PrefValue value;
};

// Typed key-value store of the player's settings and saves. Every write is committed before it
// returns; one that cannot be saved still holds for the session and is reported on stderr.
class PrefStore {
 public:
  virtual ~PrefStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every stored preference, ordered by key.
  virtual std::vector<PrefEntry> Entries() const = 0;
  // True when a row is stored under key, also one whose value could not be read (HasKey is then
  // false): such a row is someone's data, and must be moved aside rather than written over.
  virtual bool HasRow(const std::string& key) const { return HasKey(key); }
  // Stores a copy of the row under `from`, exactly as stored (readable or not), under `to`.
  // False when there is no row under `from`.
  virtual bool CopyRow(const std::string& from, const std::string& to) = 0;
  // False while writes are not reaching lasting storage (the last one failed).
  virtual bool saving() const { return true; }
};

// Wall-clock time, injectable so tests never wait.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcSeconds() const = 0;         // seconds since 1970-01-01 UTC
  virtual int UtcOffsetSeconds() const = 0;       // local time minus UTC
  int64_t LocalSeconds() const { return UtcSeconds() + UtcOffsetSeconds(); }
};

// The game's one source of chance; seeded so a run can be repeated.
class Random {
 public:
  virtual ~Random() = default;
  virtual uint32_t NextU32() = 0;
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Real number in [min, max].
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }
};

// Read-only files of the game's data (assets/), by path relative to the assets folder.
class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<std::string> ReadText(const std::string& path) const = 0;
  virtual std::string FullPath(const std::string& path) const = 0;
};

// The phone's small system services; the desktop answers them itself.
class SystemServices {
 public:
  using ToastHandler = std::function<void(const std::string& text)>;
  virtual ~SystemServices() = default;
  virtual bool InternetReachable() const = 0;
  virtual void OpenLink(const std::string& url) = 0;
  virtual void ShowToast(const std::string& text) = 0;  // short message, bottom centre
  // The interface layer draws toasts through this once it is up.
  void SetToastHandler(ToastHandler handler) { toastHandler_ = std::move(handler); }

 protected:
  const ToastHandler& toastHandler() const { return toastHandler_; }

 private:
  ToastHandler toastHandler_;
};

// The set of services of a world. A fresh set holds test-friendly defaults: memory preferences, a
// fixed clock, a random source seeded with 0, the source tree's assets, recorded system calls, a
// recording HTTP client, a scripted social login, no web service address and no data folder. Each
// frame starts by handing finished HTTP answers and social-login results to their callbacks.
class Services : public System {
 public:
  Services();
  static Services& Of(World& world);  // installs the default set on first use
  static Services& Current();         // of World::Current() (a default set when there is none)

  PrefStore& prefs() const { return *prefs_; }
  Clock& clock() const { return *clock_; }
  // The match's chance: the fight itself and the choices that set a match up.
  Random& random() const { return *random_; }
  // A stream of its own, by name, for code whose draws must leave the match's chance alone:
  // effects, sounds, rewards and the waits around a round. Each is seeded from the match's seed,
  // so a run still repeats, but how often such code runs (frames a wait takes, whether anyone
  // watches or listens) cannot change a fight.
  Random& Stream(std::string_view name);
  Resources& resources() const { return *resources_; }
  SystemServices& system() const { return *system_; }
  HttpClient& http() const { return *http_; }
  PictureStore& pictures() const { return *pictures_; }
  SocialLogin& social() const { return *social_; }
  const std::string& dataDir() const { return dataDir_; }
  // The game web service's address ("" when none was given).
  const std::string& webServiceUrl() const { return webServiceUrl_; }

  void SetPrefs(std::unique_ptr<PrefStore> p) { prefs_ = std::move(p); }
  void SetClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
  void SetRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
  // The match's chance and every named stream from one seed (a fresh set starts at seed 0).
  void Seed(uint64_t seed);
  void SetResources(std::unique_ptr<Resources> r) { resources_ = std::move(r); }
  void SetSystem(std::unique_ptr<SystemServices> s) { system_ = std::move(s); }
  void SetHttp(std::unique_ptr<HttpClient> h) { http_ = std::move(h); }
  void SetSocial(std::unique_ptr<SocialLogin> s) { social_ = std::move(s); }
  void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
  // True when the session reads the data folder but writes nothing there (--read-only).
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetWebServiceUrl(std::string url) { webServiceUrl_ = std::move(url); }
  // Keeps the data folder's lock (data_dir_lock.h) for as long as these services, and so the
  // store they write, live.
  void HoldDataDirLock(std::shared_ptr<const void> lock) { dataDirLock_ = std::move(lock); }
  // Why this session's preferences are kept in memory only, when the store could not be used
  // ("" when it could, or when memory was asked for).
  const std::string& savingProblem() const { return savingProblem_; }
  void SetSavingProblem(std::string why) { savingProblem_ = std::move(why); }

  void BeginFrame() override {
    http_->DeliverFinished();
    social_->DeliverFinished();
  }

 private:
  std::shared_ptr<const void> dataDirLock_;  // first member: released after the store closes
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Random> random_;
  uint64_t seed_ = 0;
  std::map<std::string, std::unique_ptr<Random>, std::less<>> streams_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<SystemServices> system_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<PictureStore> pictures_;
  std::unique_ptr<SocialLogin> social_;
  std::string dataDir_;
  bool readOnly_ = false;
  std::string webServiceUrl_;
  std::string savingProblem_;
};

}  // namespace rd
