// The old rating prompt behind the round-end zones: the answer is remembered, yes opens the store
// page, no brings the sticks back.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/services/recorded_system_services.h"
#include "engine/services/services.h"
#include "game/duel/boundary_zone.h"
#include "game/duel/game_begin.h"

namespace game {
namespace {

TEST(RatingPromptTest, TheAnswerIsStoredAndYesOpensTheStorePageWhileNoShowsTheSticks) {
  struct Case {
    bool yes;
    bool linkOpened, sticksShown;
  } cases[] = {{true, true, false}, {false, false, true}};
  for (const Case& c : cases) {
    rd::World world;
    auto recorded = std::make_unique<rd::RecordedSystemServices>();
    rd::RecordedSystemServices* system = recorded.get();
    rd::Services::Of(world).SetSystem(std::move(recorded));
    rd::GameObject* sticks = world.CreateObject("Sticks");
    world.CreateObject("Limite bas")->AddComponent<BoundaryZone>();
    auto* begin = world.CreateObject("GameBegin")->AddComponent<GameBegin>();
    world.Frame(0.02f);
    sticks->SetActive(false);  // hidden while the question shows

    begin->OnClickRate(c.yes);
    EXPECT_EQ(rd::Services::Of(world).prefs().GetInt("hasRated"), 1);
    EXPECT_EQ(!system->links().empty(), c.linkOpened) << "yes " << c.yes;
    if (c.linkOpened) {
      EXPECT_EQ(system->links().front(), "market://details?id=com.ragduel.game");
    }
    EXPECT_EQ(sticks->activeSelf(), c.sticksShown) << "yes " << c.yes;
  }
}

}  // namespace
}  // namespace game
