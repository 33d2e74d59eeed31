/*
 * Checks the string tables that ship with the game by loading the real asset files. The first
 * tests give a StringResourceManager a reader over the assets directory and compare each language
 * with the base table: keys, placeholders, fixed English texts and composites. The last one goes
 * through the static ResourceManager, where an override has to be set before a reload picks the
 * table. That override outlives a test, so it is cleared at the end.
 */
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/services/file_resources.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/string_resource_manager.h"

namespace game {
namespace {

const rd::FileResources kAssets(rd::AssetsPath());
const std::vector<std::string> kLanguages = {"fr", "de", "pt", "ru", "es", "vi"};

// Returns a manager with nothing loaded yet. Callers choose what to load and in which order, since
// a language loaded after the base lies over it.
StringResourceManager Shipped() {
  return StringResourceManager([](const std::string& path) { return kAssets.ReadText(path); });
}

// The key list is null until a table has been loaded, which reads here as an empty set. Turning
// the list into a set also drops repeated keys, so a duplicate shows only in the size of the list
// itself.
std::set<std::string> Keys(const StringResourceManager& table) {
  const auto* keys = table.GetStringKeys();
  return keys ? std::set<std::string>(keys->begin(), keys->end()) : std::set<std::string>();
}

// The format items of a looked-up value (its placeholders, converted).
std::multiset<std::string> PlaceHolders(const std::string& text) {
  static const std::regex pattern(R"(\{\d+\})");
  std::multiset<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert(it->str());
  return found;
}

TEST(ShippedTables, EveryLanguageTranslatesEveryBaseKeyWithTheSamePlaceholders) {
  StringResourceManager base = Shipped();
  ASSERT_TRUE(base.LoadStrings()) << base.lastError();
  const std::set<std::string> baseKeys = Keys(base);
  for (const auto& code : kLanguages) {
    SCOPED_TRACE(code);
    // The language goes into a fresh manager without the base under it. Loaded over the base, a
    // key missing from the translation would quietly read as English.
    StringResourceManager language = Shipped();
    ASSERT_TRUE(language.LoadStrings(code)) << language.lastError();
    EXPECT_EQ(Keys(language), baseKeys) << "missing or misspelt keys";
    // The list keeps repeats and the set does not, so once the keys agree a larger list means that
    // some key occurs twice.
    EXPECT_EQ(language.GetStringKeys()->size(), baseKeys.size()) << "a key given twice";
    for (const auto& key : baseKeys) {
      std::string translated = language.GetString(key);
      EXPECT_EQ(PlaceHolders(translated), PlaceHolders(base.GetString(key))) << key;
      EXPECT_FALSE(translated.empty()) << key;
    }
  }
}

// Composites are loaded as well, because entries such as the loading dots are built from other
// strings. The calls with numbers also check that the arguments land in the right order: 2 and 1
// must read "2 - 1".
TEST(ShippedTables, TheGamesOwnTextsAreTheEnglishBase) {
  StringResourceManager table = Shipped();
  ASSERT_TRUE(table.LoadStrings("", true));
  struct Case {
    std::string got;
    const char* expected;
  } cases[] = {
      {table.GetString("toast_not_enough_coins"), "Not enough coins!"},
      {table.GetString("toast_not_enough_gems"), "Not enough gems!"},
      {table.GetString("toast_no_internet"), "No internet connection!"},
      {table.GetString("toast_coming_soon"), "Coming Soon!"},
      {table.GetString("toast_wing_coming_soon"), "Coming Soon!"},
      {table.GetString("hud_you"), "YOU"},
      {table.GetString("hud_enemy"), "ENEMY"},
      {table.GetString("hud_player1"), "PLAYER1"},
      {table.GetString("end_score", 2, 1), "2 - 1"},
      {table.GetString("survival_start_round", 3), "START ROUND 3"},
      {table.GetString("survival_win_round", 4), "WIN ROUND 4"},
      {table.GetString("random_weapon"), "Random Weapon"},
      {table.GetString("no_wing"), "No Wing"},
      {table.GetString("login_claimed"), "claimed"},
      {table.GetString("login_x2_caption"), "X<size=45>2</size> REWARD"},
      {table.GetString("story_coming_soon"), "VERIV 2"},
      {table.GetString("loading_dot1"), "LOADING."},
      {table.GetString("loading_dot3"), "LOADING..."},
  };
  for (auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ShippedTables, CompositesResolveInEveryLanguage) {
  for (const auto& code : kLanguages) {
    StringResourceManager table = Shipped();
    // The base goes first, so that a composite can still find a string that the language table
    // lacks.
    table.LoadStrings("", true);
    table.LoadStrings(code, true);
    for (const char* key : {"loading_dot1", "loading_dot2", "loading_dot3", "title_version", "end_score_line"}) {
      std::string value = table.GetString(key);
      // A reference to an unknown string stays in the text as written, so leftover double braces
      // reveal it. A composite that is missing altogether reads as its name in square brackets,
      // which the next check catches.
      EXPECT_EQ(value.find("{{"), std::string::npos) << code << " " << key << ": " << value;
      EXPECT_NE(value.front(), '[') << code << " " << key;
    }
    // The word must come from the language itself: a composite still built from the base would
    // keep the English one.
    EXPECT_EQ(table.GetString("loading_dot2"), table.GetString("loading") + "..") << code;
  }
}

// The empty code at the front stands for the base table, which has no language suffix.
TEST(ShippedTables, ProvidedCodesAreTheShippedLanguagesInTableOrder) {
  StringResourceManager table = Shipped();
  EXPECT_EQ(table.GetProvidedIsoCodes(), (std::vector<std::string>{"", "fr", "de", "pt", "ru", "es", "vi"}));
}

// A desktop locale such as "pt_BR.UTF-8" is reduced to "pt", and a regional code such as "fr-rCA"
// falls back to "fr". Codes with no table at all, here "zh-rTW" and "xx", leave the English text.
TEST(ResourceManagerLanguage, OverrideChoosesTheTableAndFallsBackToEnglish) {
  struct Case {
    const char* lang;
    const char* shop;
  } cases[] = {{"fr", "BOUTIQUE"},   {"pt_BR.UTF-8", "LOJA"}, {"fr-rCA", "BOUTIQUE"}, {"ru", "МАГАЗИН"},
               {"vi", "CỬA HÀNG"}, {"es", "TIENDA"},         {"zh-rTW", "SHOP"}, {"xx", "SHOP"}};
  for (auto& c : cases) {
    ResourceManager::SetLanguageOverride(c.lang);
    ResourceManager::Reload();
    EXPECT_EQ(ResourceManager::GetString("menu_shop"), c.shop) << c.lang;
    EXPECT_EQ(ResourceManager::GetString("app_name"), "Ragduel") << c.lang;
  }
  ResourceManager::SetLanguageOverride("de");
  ResourceManager::Reload();
  EXPECT_EQ(ResourceManager::GetString("menu_shop"), "SHOP");
  // The shop's name is the same word in German and English, so only this string proves that the
  // German table was loaded.
  EXPECT_EQ(ResourceManager::GetString("coin_amount", 5), "5 Münzen");
  EXPECT_EQ(ResourceManager::ChosenIsoCode(), "de");
  // The override is static and would otherwise still be set for whichever test runs next.
  ResourceManager::SetLanguageOverride("");
}

}  // namespace
}  // namespace game
