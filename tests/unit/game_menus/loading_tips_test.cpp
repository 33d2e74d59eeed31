// Loading tips: the keys read from the tips file, and the shipped tips in every language.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include "engine/services/file_resources.h"
#include "game/menus/loading_anim.h"
#include "game/menus/loading_tips.h"
#include "game/strings_sound/resource_manager.h"

namespace game {
namespace {

// Input that holds no list gives an empty result instead of a failure: no text at all, text that
// does not parse, and a "tips" value that is a plain string. Inside a list, bad entries are
// dropped one by one: the number, the empty string and the object go, while "a" and "b" stay in
// their order.
TEST(LoadingTips, ReadsTheKeysAndSkipsWhatIsNotOne) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::vector<std::string> keys;
  } cases[] = {
      {"missing_file", std::nullopt, {}},
      {"not_json", "tips: a, b", {}},
      {"tips_not_a_list", R"({"tips": "loading_tip_edge"})", {}},
      {"odd_entries", R"({"tips": ["a", 5, "", {"key": "c"}, "b"]})", {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTipKeys(c.text), c.keys) << c.name;
}

// Every shipped tip reads in the chosen language: none falls back to "[key]" or to English.
TEST(LoadingTips, ShippedTipsAreTranslated) {
  rd::FileResources assets(rd::AssetsPath());
  std::vector<std::string> keys = ReadTipKeys(assets.ReadText(LoadingAnim::kTipsFile));
  // With no keys the loops below would pass without checking a single tip.
  ASSERT_FALSE(keys.empty());
  ResourceManager::SetLanguageOverride("");
  ResourceManager::Reload();
  std::vector<std::string> english;
  // Collected in key order, so english[i] and keys[i] are the same tip in the loop below.
  for (const std::string& key : keys) english.push_back(ResourceManager::GetString(key));
  for (const char* lang : {"fr", "es", "pt", "de", "vi", "ru"}) {
    ResourceManager::SetLanguageOverride(lang);
    ResourceManager::Reload();
    for (size_t i = 0; i < keys.size(); ++i) {
      std::string text = ResourceManager::GetString(keys[i]);
      EXPECT_NE(text, "[" + keys[i] + "]") << lang;
      // A translation spelled exactly like the English text fails here too.
      EXPECT_NE(text, english[i]) << lang << " " << keys[i];
    }
  }
  ResourceManager::SetLanguageOverride("fr");
  ResourceManager::Reload();
  EXPECT_EQ(ResourceManager::GetString("loading_tip_rounds"), "Gagnez deux manches pour remporter le match.");
  // The language is static state that outlives this test, so it is put back for the next one.
  ResourceManager::SetLanguageOverride("");
  ResourceManager::Reload();
}

}  // namespace
}  // namespace game
