/*
 * Picks string keys from mode and outcome, and writes the string for a key onto a label. Both key
 * functions test for TwoPlayer first and share WinnerKey there.
 */
#include "game/ingame_ui/result_texts.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/ingame_ui/localized_text.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {
const char* WinnerKey(bool player1Won) { return player1Won ? "end_player1_wins" : "end_player2_wins"; }
}  // namespace

const char* RoundResultKey(GameMode mode, bool player1Won) {
  if (mode == GameMode::TwoPlayer) return WinnerKey(player1Won);
  return player1Won ? "end_you_win" : "end_you_lose";
}

const char* MatchBannerKey(GameMode mode, bool player1Won) {
  if (mode == GameMode::TwoPlayer) return WinnerKey(player1Won);
  return player1Won ? "end_victory" : "end_defeat";
}

void ShowStringOn(rd::GameObject* object, const std::string& key) {
  if (!object) return;
  if (!object->GetComponent<rd::Label>())
    if (rd::GameObject* text = object->Find("Text")) object = text;
  // LocalizedText writes its own key's string in Start, so if Start runs after this call, the old
  // key would overwrite the result set below.
  if (auto* localized = object->GetComponent<LocalizedText>()) localized->key = key;
  if (auto* label = object->GetComponent<rd::Label>()) label->text = ResourceManager::GetString(key);
}

}  // namespace game
