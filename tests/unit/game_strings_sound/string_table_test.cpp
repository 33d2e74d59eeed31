/*
 * Tests the string tables on small made-up files held in memory, without touching the shipped
 * assets. A table loads a base, lays a language over it and then builds composites from the
 * result, and the order of those loads decides what each name reads as. The remaining tests cover
 * the steps a value passes through, such as turning printf-style placeholders into numbered ones,
 * filling in arguments and resolving escapes. The last two cover the mapping from a desktop locale
 * to a table code.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/strings_sound/string_resource_manager.h"
#include "game/strings_sound/unescape.h"

namespace game {
namespace {

using Files = std::map<std::string, std::string>;

std::string Table(const std::string& rows) { return "<resources>" + rows + "</resources>"; }

// The reader keeps its own copy of the files, so the returned manager stays usable after the
// caller's map is gone. A path not in the map gives no text, which is how a missing table looks.
StringResourceManager Over(const Files& files) {
  return StringResourceManager([files](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
}

// The part after "strings-" is the language code that selects a table. The "bad" table never
// closes its string element, so it cannot be parsed as XML, and "fr" lacks only_base so that the
// base value has to show through.
const Files kFiles = {
    {"Strings/strings", Table(R"(<string name="play">Play</string><string name="only_base">Base</string>
                                 <string name="coins">You won %1$s coins, %2$d left</string>)")},
    {"Strings/strings-fr", Table(R"(<string name="play">Jouer</string>)")},
    {"Strings/strings-zh", Table(R"(<string name="play">开始</string>)")},
    {"Strings/strings-iw", Table(R"(<string name="play">שחק</string>)")},
    {"Strings/strings-a-b", Table(R"(<string name="play">AB</string>)")},
    {"Strings/strings-bad", "<resources><string name=\"play\">broken</resources>"},
    {"Strings/composites", Table(R"(<s name="title">{{play}} - {{only_base}}</s>)")},
};

TEST(StringTable, LoadsFallBackAndOverlay) {
  struct Case {
    const char* code;
    bool composites;
    bool loaded;
    const char* play;
    const char* title;  // "" when composites are not expected
  } cases[] = {
      {"", false, true, "Play", ""},
      {"", true, true, "Play", "Play - Base"},
      {"fr", true, true, "Jouer", "Jouer - Base"},
      {"zh-rTW", false, true, "开始", "开始 - Base"},  // cut at "-"; composites follow the fall-back
      {"iw", false, true, "שחק", ""},
      {"a-b-c", false, true, "AB", "AB - Base"},       // the last part goes first
      {"a-x-y", false, false, "Play", ""},             // "a-x", then "a": nothing
      {"de", true, false, "Play", ""},
      {"bad", true, false, "Play", ""},                // unreadable XML changes nothing
  };
  // A new table per case keeps one language from showing through in the next. The base is loaded
  // without composites, so a title can only come from the second load. For "a-b-c" no table
  // exists, the last part is cut, and "a-b" is found and reads "AB".
  for (auto& c : cases) {
    SCOPED_TRACE(c.code);
    StringResourceManager table = Over(kFiles);
    ASSERT_TRUE(table.LoadStrings("", false));
    EXPECT_EQ(table.LoadStrings(c.code, c.composites), c.loaded);
    EXPECT_EQ(table.GetString("play"), c.play);
    EXPECT_EQ(table.GetString("only_base"), "Base") << "base values stay under a language";
    if (*c.title) EXPECT_EQ(table.GetString("title"), c.title);
    else EXPECT_FALSE(table.ContainsString("title"));
  }
}

TEST(StringTable, UnreadableXmlIsReportedAndTheBaseKeepsWorking) {
  StringResourceManager table = Over(kFiles);
  table.LoadStrings("", true);
  EXPECT_FALSE(table.LoadStrings("bad", true));
  EXPECT_NE(table.lastError().find("Strings/strings-bad"), std::string::npos) << table.lastError();
  EXPECT_NE(table.lastError().find("not readable XML"), std::string::npos) << table.lastError();
  EXPECT_EQ(table.GetString("play"), "Play");
  // All three base keys are still listed, so the failed load has not replaced the key list either.
  EXPECT_EQ(table.GetStringKeys()->size(), 3u);
}

TEST(StringTable, MissingNameReadsAsTheNameInBrackets) {
  StringResourceManager table = Over(kFiles);
  EXPECT_EQ(table.GetString("play"), "[play]") << "nothing loaded yet";
  table.LoadStrings();
  EXPECT_EQ(table.GetString("nope"), "[nope]");
  // Arguments make no difference to a missing name.
  EXPECT_EQ(table.GetString("nope", 3), "[nope]");
}

// The key list describes only the table loaded last, while the values pile up. After "fr" the list
// holds just "y", yet "z" still reads "1" from the base. Clearing removes both.
TEST(StringTable, KeysFollowTheLastTableInDocumentOrder) {
  Files files = {{"Strings/strings", Table(R"(<a name="z">1</a><!-- note --><b name="y">2</b>
                                              <c>nameless</c>stray text<d name="x">3</d>)")},
                 {"Strings/strings-fr", Table(R"(<a name="y">deux</a>)")}};
  StringResourceManager table = Over(files);
  EXPECT_EQ(table.GetStringKeys(), nullptr);
  table.LoadStrings();
  EXPECT_EQ(*table.GetStringKeys(), (std::vector<std::string>{"z", "y", "x"})) << "bad children are skipped";
  table.LoadStrings("fr");
  EXPECT_EQ(*table.GetStringKeys(), (std::vector<std::string>{"y"}));
  EXPECT_EQ(table.GetString("z"), "1");
  table.ClearStrings();
  EXPECT_EQ(table.GetStringKeys(), nullptr);
  EXPECT_FALSE(table.ContainsString("z"));
}

TEST(StringTable, CompositesUseRawValuesEarlierCompositesAndKeepUnknownReferences) {
  Files files = {
      {"Strings/strings", Table(R"(<s name="n">%1$s pts</s><s name="w">Win</s>)")},
      {"Strings/composites",
       Table(R"(<s name="a">{{w}}!</s><s name="b">{{a}} {{n}}</s><s name="c">{{missing}} {{w}}</s>
                <s name="d">{{}} {w} {{w}</s><s name="e">\u00e9{{w}}\n</s>)")},
  };
  StringResourceManager table = Over(files);
  table.LoadStrings("", true);
  // Composite b takes in a, which was built just before it, and the unconverted text of n. Its
  // "%1$s" becomes {0} only in the finished string.
  EXPECT_EQ(table.GetString("b"), "Win! {0} pts");
  EXPECT_EQ(table.GetString("c"), "{{missing}} Win");
  // An empty name, single braces and an unfinished reference are not references, so they stay
  // exactly as written.
  EXPECT_EQ(table.GetString("d"), "{{}} {w} {{w}");
  EXPECT_EQ(table.GetString("e"), "\xc3\xa9Win\n");
  EXPECT_EQ(table.GetStringKeys()->size(), 2u) << "composite names are not table keys";
}

// Placeholders count from 1 in the file and from 0 once converted, so "%1$s" takes the first
// argument. One with no argument to fill it stays visible as {1}.
TEST(StringTable, ArgumentsFillTheConvertedPlaceholders) {
  StringResourceManager table = Over(kFiles);
  table.LoadStrings();
  EXPECT_EQ(table.GetString("coins"), "You won {0} coins, {1} left");
  EXPECT_EQ(table.GetString("coins", "Anna", 5), "You won Anna coins, 5 left");
  EXPECT_EQ(table.GetString("coins", std::vector<FormatArg>{1.5, -2}), "You won 1.5 coins, -2 left");
  EXPECT_EQ(table.GetString("coins", "only one"), "You won only one coins, {1} left");
}

// Numbers 1 to 20 are converted to 0 to 19, and a leading zero does not matter. Anything outside
// that range, including one far too large for an int, is left alone.
TEST(PlaceHolders, ConvertAndFormatCases) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"%1$s and %2$d", "{0} and {1}"},
      {"%1$.2f", "{0}2f"},           // only the one character after "$" goes
      {"%20$s|%21$s|%0$s", "{19}|%21$s|%0$s"},
      {"%01$s", "{0}"},
      {"100% sure, 5%$ and %1$", "100% sure, 5%$ and %1$"},
      {"%1$\xc3\xa9x", "{0}x"},      // a whole character, not half of one
      {"%1$\nx", "%1$\nx"},          // the letter is never a line break
      {"%99999999999$s", "%99999999999$s"},
  };
  for (auto& c : cases) EXPECT_EQ(ConvertPlaceHolders(c.in), c.out) << c.in;
  EXPECT_EQ(placeHolderGroups[0], "{0}");
  EXPECT_EQ(placeHolderGroups[19], "{19}");

  // Doubled braces become single ones and are not filled: "{{0}} {1}}" gives "{0}", then 7, then
  // the stray brace. With two arguments {2} is out of range and stays, while {00} still means the
  // first.
  struct FormatCase {
    const char* format;
    const char* out;
  } formats[] = {{"{0}-{1}", "a-7"}, {"{{0}} {1}}", "{0} 7}"}, {"{2}{x}{", "{2}{x}{"}, {"{00}", "a"}};
  for (auto& f : formats) EXPECT_EQ(Format(f.format, {"a", 7}), f.out) << f.format;
}

// Escapes that are incomplete or unknown, and a backslash at the very end, are kept as they are.
// The pair d83d and de00 combines into U+1F600, which takes four bytes in UTF-8.
TEST(Unescape, BackslashCases) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {R"(a\nb\tc)", "a\nb\tc"},
      {R"(\\ \" \')", "\\ \" '"},
      {R"(\u00e9\u4F60)", "\xc3\xa9\xe4\xbd\xa0"},
      {R"(\ud83d\ude00)", "\xf0\x9f\x98\x80"},  // a surrogate pair is one character
      {R"(\ud83dx)", "\xef\xbf\xbdx"},          // a lone half becomes the replacement character
      {R"(\u12 \q end\)", R"(\u12 \q end\)"},
  };
  for (auto& c : cases) EXPECT_EQ(Unescape(c.in), c.out) << c.in;
}

// Only codes that are in the language table and also have a file are offered, so "a-b" and "bad"
// are left out although their files exist.
TEST(LanguageCodes, ProvidedCodesListEachTableOnce) {
  StringResourceManager table = Over(kFiles);
  EXPECT_EQ(table.GetProvidedIsoCodes(), (std::vector<std::string>{"", "zh", "fr", "iw"}))
      << "table order; zh once for both Chinese entries; codes outside the table are not offered";
}

// The locale is first turned into a SystemLanguage and that into a code. Region matters only for
// Chinese here, where TW and HK choose the traditional table, and a script suffix such as "@latin"
// can change the code. Some codes differ from the locale's own, such as "iw" for he and "in" for
// id. Whatever is not recognised ends as "en".
TEST(LanguageCodes, DesktopLocalesMapToTableCodes) {
  struct Case {
    const char* locale;
    const char* code;
  } cases[] = {{"pt_BR.UTF-8", "pt"}, {"he_IL.UTF-8", "iw"}, {"zh_TW", "zh-rTW"}, {"zh_HK.UTF-8", "zh-rTW"},
               {"zh_CN.UTF-8", "zh"}, {"zh", "zh"},          {"be_BY", "by"},      {"id_ID", "in"},
               {"nb_NO", "no"},       {"sr_RS@latin", "sh"}, {"fr", "fr"},         {"DE_de", "de"},
               {"vi-VN", "vi"},       {"zh-rTW", "zh-rTW"},  {"C", "en"},          {"POSIX", "en"},
               {"", "en"},            {"xx_YY", "en"}};
  for (auto& c : cases) EXPECT_EQ(GetISOCodeFromLanguage(LanguageFromLocale(c.locale)), c.code) << c.locale;
  EXPECT_EQ(GetISOCodeFromLanguage(SystemLanguage::Belarusian), "by");
  EXPECT_EQ(GetISOCodeFromLanguage(SystemLanguage::ChineseTraditional), "zh-rTW");
  EXPECT_EQ(GetISOCodeFromLanguage(SystemLanguage::Unknown), "en");
  // A value outside the enumeration must also fall back to English.
  EXPECT_EQ(GetISOCodeFromLanguage(SystemLanguage(99)), "en");
}

}  // namespace
}  // namespace game
