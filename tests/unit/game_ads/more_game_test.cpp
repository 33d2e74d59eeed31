/*
 * Checks when the MoreGame banner shows itself, what it displays and what a tap does. Each start
 * of a banner raises a counter kept in the preferences, so tests set that counter first and then
 * build a banner for one frame. Whether an app is installed comes from the fake bridge, opened
 * links are read from the fake system, and logged events from a sink installed by the fixture.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ads/more_game.h"

namespace game::testing {
namespace {

class MoreGameBanner : public AdsTest {
 protected:
  MoreGameBanner() { AnalyticsSink::Install(sink); }

  // One menu start: a fresh banner over the packages, started.
  MoreGame* StartBanner(std::vector<std::string> packages, std::vector<std::string> clips) {
    // Packages and clips are filled in before the frame runs, because the banner decides in that
    // frame whether to show.
    rd::GameObject* o = world.CreateObject("MoreGame");
    o->AddComponent<rd::Image>();
    o->AddComponent<rd::Button>();
    auto* banner = o->AddComponent<MoreGame>();
    banner->packageName = std::move(packages);
    banner->path = std::move(clips);
    world.Frame(0.02f);
    return banner;
  }

  class Events final : public AnalyticsSink {
   public:
    void LogEvent(const std::string& name, const Orvane::EventParams& params) override {
      // Keeps just the first parameter of an event; one without parameters leaves a trailing space
      // after its name.
      lines.push_back(name + " " + (params.empty() ? "" : params[0].first + "=" + params[0].second));
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    std::vector<std::string> lines;
  };
  std::shared_ptr<Events> sink = std::make_shared<Events>();
};

TEST_F(MoreGameBanner, ShowsFromTheThirdStartAnAppNotInstalled) {
  struct Case {
    int startsBefore;
    const char* installed;
    bool shown;
  };
  // The counter is raised before it is judged: a stored 2 becomes 3 and shows the banner, while a
  // stored 1 becomes 2 and hides it. The last case has enough starts but its one app is installed.
  const Case cases[] = {{0, "", false}, {1, "", false}, {2, "", true}, {7, "", true}, {2, "com.ours.one", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startsBefore) + " " + c.installed);
    prefs().SetInt(MoreGame::kCounterKey, c.startsBefore);
    bridge->installedPackage = c.installed;
    MoreGame* banner = StartBanner({"com.ours.one"}, {"clip_one"});
    EXPECT_EQ(prefs().GetInt(MoreGame::kCounterKey), c.startsBefore + 1);
    EXPECT_EQ(banner->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(banner->gameObject().GetComponent<rd::Image>()->sprite, c.shown ? "clip_one" : "");
    world.Destroy(&banner->gameObject());
  }
}

TEST_F(MoreGameBanner, AnAppWithoutAClipOrNoAppsHidesIt) {
  // Five earlier starts are plenty, so the missing clip or the empty list is what hides the
  // banner.
  prefs().SetInt(MoreGame::kCounterKey, 5);
  EXPECT_FALSE(StartBanner({"com.ours.one"}, {})->gameObject().activeSelf());
  EXPECT_FALSE(StartBanner({}, {})->gameObject().activeSelf());
}

TEST_F(MoreGameBanner, ATapOpensTheStorePageAndLogsIt) {
  // This start becomes the third, so the banner is showing when it is tapped.
  prefs().SetInt(MoreGame::kCounterKey, 2);
  MoreGame* banner = StartBanner({"com.ours.one"}, {"clip_one"});
  banner->gameObject().GetComponent<rd::Button>()->Click();
  EXPECT_EQ(system->links(),
            (std::vector<std::string>{"market://details?id=com.ours.one&referrer=utm_source%3Dvorkel"}));
  EXPECT_EQ(sink->lines, (std::vector<std::string>{"More_Game packageName=com.ours.one"}));
}

}  // namespace
}  // namespace game::testing
