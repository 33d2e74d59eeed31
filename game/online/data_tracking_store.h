#pragma once
// The live play statistics of this run and their place in the preference store ("data_tracking").
// Read once at the manager's start; each finished quick-play match or survival run is counted,
// stored at once and posted to the web service (through its posting gate).
#include <string>

#include "game/online/data_tracking.h"

namespace rd {
class PrefStore;
}

namespace game {

struct Setting;

class DataTrackingStore {
 public:
  static DataTracking& dataTracking();

  // Reads the stored record, or makes and stores a zero one, sized to the catalogue. A stored
  // text that cannot be read is kept under "data_tracking_unreadable" and counting starts over.
  static void ReadDataTracking(rd::PrefStore& prefs, const Setting& setting);
  static void SaveDataTrackingOnline(rd::PrefStore& prefs, const Setting& setting, const std::string& idCharacter,
                                     int idWeapon, bool isWin);
  static void SaveDataTrackingSurvival(rd::PrefStore& prefs, const Setting& setting, const std::string& idCharacter,
                                       int idWeapon, int maxRound);
  // The same on the running game's store and catalogue (nothing without a manager).
  static void ReadDataTracking();
  static void SaveDataTrackingOnline(const std::string& idCharacter, int idWeapon, bool isWin);
  static void SaveDataTrackingSurvival(const std::string& idCharacter, int idWeapon, int maxRound);

  static constexpr const char* kUnreadableKey = "data_tracking_unreadable";

 private:
  static void Store(rd::PrefStore& prefs);
  static void Post(const Setting& setting, bool online);
};

}  // namespace game
