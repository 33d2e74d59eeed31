/*
 * Owns the one live statistics record and moves it between the preference store and the ranking.
 * ReadDataTracking fills the record and fits it to the catalogue; the two save methods then count
 * a finished match or run, store the record and post it. Reading must come first, because
 * CountPlay ignores slots that the lists do not have yet.
 */
#include "game/online/data_tracking_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/online/services_manager.h"

namespace game {

// One record is shared by the whole process and made on first use; callers get a reference, so
// their changes take effect directly.
DataTracking& DataTrackingStore::dataTracking() {
  static DataTracking record;
  return record;
}

void DataTrackingStore::Store(rd::PrefStore& prefs) {
  prefs.SetString(Manager::jsonTracking, DataTrackingToJson(dataTracking()));
}

// The ranking hears of the most played character and weapon with the counts as they now stand.
void DataTrackingStore::Post(const Setting& setting, bool online) {
  ServicesManager* services = ServicesManager::Instance();
  if (!services) return;
  const DataTracking& record = dataTracking();
  int characterIndex = GetIndexMaxOfList(record.characters);
  const auto& ids = setting.listIdCharacter;
  // The counts are never shortened, so they can be longer than the catalogue's id list; an index
  // past its end posts an empty id.
  std::string topCharacter = characterIndex < static_cast<int>(ids.size()) ? ids[characterIndex] : std::string();
  int topWeapon = GetIndexMaxOfList(record.weapon);
  if (online) services->PostScoreOnlineMode(topCharacter, topWeapon);
  else services->PostSurvivalMode(topCharacter, topWeapon);
}

void DataTrackingStore::ReadDataTracking(rd::PrefStore& prefs, const Setting& setting) {
  DataTracking& record = dataTracking();
  // Emptied first, so nothing from an earlier read remains when the store has no usable text.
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
      // Treating the text as absent makes the last step write a zero record over it, after the
      // copy above has been kept. A readable record that merely grew is not written back until the
      // next save.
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
  // Post reads the shared record, so it has to follow the counting to include this match.
  Post(setting, true);
}

void DataTrackingStore::SaveDataTrackingSurvival(rd::PrefStore& prefs, const Setting& setting,
                                                 const std::string& idCharacter, int idWeapon, int maxRound) {
  DataTracking& record = dataTracking();
  record.totalSurvival += 1;
  record.CountPlay(setting.listIdCharacter, idCharacter, idWeapon);
  // The best round only rises: with 7 stored, a run that reached 5 leaves 7.
  record.maxRound = std::max(record.maxRound, maxRound);
  Post(setting, false);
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
