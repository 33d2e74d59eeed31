#include "game/online/data_tracking_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/core/manager.h"

namespace game {

DataTracking& DataTrackingStore::dataTracking() {
  static DataTracking record;
  return record;
}

void DataTrackingStore::Store(rd::PrefStore& prefs) {
  prefs.SetString(Manager::jsonTracking, DataTrackingToJson(dataTracking()));
}

void DataTrackingStore::ReadDataTracking(rd::PrefStore& prefs, const Setting& setting) {
  DataTracking& record = dataTracking();
  record = {};
  bool stored = prefs.HasKey(Manager::jsonTracking);
  if (stored) {
    std::string text = prefs.GetString(Manager::jsonTracking);
    if (auto read = DataTrackingFromJson(text)) {
      record = std::move(*read);
    } else {
      prefs.SetString(kUnreadableKey, text);
      rd::Log(rd::LogLevel::kWarning, "ragduel", "the stored play statistics are unreadable; kept under \"%s\"",
              kUnreadableKey);
      stored = false;
    }
  }
  record.GrowTo(setting.listIdCharacter.size(), setting.listIdWeapon.size());
  if (!stored) Store(prefs);
}

void DataTrackingStore::SaveDataTrackingOnline(rd::PrefStore& prefs, const Setting& setting,
                                               const std::string& idCharacter, int idWeapon, bool isWin) {
  DataTracking& record = dataTracking();
  record.total += 1;
  if (isWin) record.totalWin += 1;
  record.CountPlay(setting.listIdCharacter, idCharacter, idWeapon);
  Store(prefs);
}

void DataTrackingStore::SaveDataTrackingSurvival(rd::PrefStore& prefs, const Setting& setting,
                                                 const std::string& idCharacter, int idWeapon, int maxRound) {
  DataTracking& record = dataTracking();
  record.totalSurvival += 1;
  record.CountPlay(setting.listIdCharacter, idCharacter, idWeapon);
  record.maxRound = std::max(record.maxRound, maxRound);
  Store(prefs);
}

void DataTrackingStore::ReadDataTracking() {
  if (Manager* m = Manager::Existing()) ReadDataTracking(rd::Services::Of(m->world()).prefs(), m->setting);
}

void DataTrackingStore::SaveDataTrackingOnline(const std::string& idCharacter, int idWeapon, bool isWin) {
  if (Manager* m = Manager::Existing())
    SaveDataTrackingOnline(rd::Services::Of(m->world()).prefs(), m->setting, idCharacter, idWeapon, isWin);
}

void DataTrackingStore::SaveDataTrackingSurvival(const std::string& idCharacter, int idWeapon, int maxRound) {
  if (Manager* m = Manager::Existing())
    SaveDataTrackingSurvival(rd::Services::Of(m->world()).prefs(), m->setting, idCharacter, idWeapon, maxRound);
}

}  // namespace game
