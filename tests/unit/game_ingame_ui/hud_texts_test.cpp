#include "game/ingame_ui/localized_text.h"
#include "game/strings_sound/resource_manager.h"
#include "tests/unit/game_ingame_ui/hud_fixture.h"

namespace game::testing {
namespace {

// A misspelt key shows as "[key]" on screen; every panel text of the HUD must be in the table.
TEST_F(HudTest, EveryPanelTextComesFromTheStringTable) {
  Open();
  auto texts = hud->gameObject().GetComponentsInChildren<LocalizedText>(true);
  ASSERT_FALSE(texts.empty());
  for (LocalizedText* t : texts) {
    SCOPED_TRACE(t->key);
    std::string shown = ResourceManager::GetString(t->key);
    EXPECT_NE(shown.front(), '[');
  }
}

}  // namespace
}  // namespace game::testing
