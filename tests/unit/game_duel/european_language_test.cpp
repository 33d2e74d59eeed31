/*
 * Checks that a locale counts as European by its language code alone, whatever its region,
 * encoding or letter case, and that English does not.
 */
#include <gtest/gtest.h>

#include "game/duel/european_language.h"

namespace game {
namespace {

TEST(EuropeanLanguage, ReadsTheLanguagePartOfALocale) {
  for (const char* yes : {"fr", "de_DE.UTF-8", "PT-br", "cs", "sh"}) EXPECT_TRUE(IsEuropeanLanguage(yes)) << yes;
  for (const char* no : {"en", "en_GB", "ja", "", "C", "frx"}) EXPECT_FALSE(IsEuropeanLanguage(no)) << no;
}

}  // namespace
}  // namespace game
