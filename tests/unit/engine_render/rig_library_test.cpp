// Reading skins and animations from data, and refusing bad data with the place it went wrong.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/rig_library.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

using nlohmann::json;

// One skin, three kinds of lookup. The head has its own entry, so its sprite and colour both come
// from there. The torso is not listed and falls back to the skin's colour and to the sprite
// shape_capsule. The back thigh is not listed either, but its red must lie between 0.5 and 1:
// darker than the skin's full red, yet still plainly red. The exact factor is left free.
TEST(RigLibrary, ReadsSkinsWithPartLooksAndDarkerBackLimbs) {
  RigLibrary lib;
  std::vector<std::string> errors;
  ASSERT_TRUE(lib.LoadJson(json::parse(R"({"skins": {"robot": {"color": "#ff0000",
      "parts": {"head": {"sprite": "shape_rounded", "color": "#00ff00"}}}}})"), "a.json", &errors));
  const RigSkin* s = lib.FindSkin("robot");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->look(RigPart::kHead).sprite, "shape_rounded");
  EXPECT_EQ(s->look(RigPart::kHead).color, Color::Rgb(0x00ff00));
  EXPECT_EQ(s->look(RigPart::kTorso).sprite, "shape_capsule");
  EXPECT_EQ(s->look(RigPart::kTorso).color, Color::Rgb(0xff0000));
  EXPECT_LT(s->look(RigPart::kThighBack).color.r, 1.f);
  EXPECT_GT(s->look(RigPart::kThighBack).color.r, 0.5f);
  EXPECT_EQ(lib.FindSkin("nobody"), nullptr);
}

// A loaded key holds a full pose, in which parts the data leaves out keep their value from the key
// before. Key 1 names just the head, so it still has torso 10 and the root offset 0.5 from key 0.
// Key 2 keeps head 20, but its written 0 for the torso replaces the 10: a given zero is not the
// same as a part left out.
TEST(RigLibrary, KeysCarryLeftOutPartsFromTheKeyBefore) {
  RigLibrary lib;
  std::vector<std::string> errors;
  ASSERT_TRUE(lib.LoadJson(json::parse(R"({"animations": {"wave": {"end": "idle", "length": 3, "keys": [
      {"t": 0, "angles": {"torso": 10}, "offsets": {"root": [0, 0.5]}},
      {"t": 1, "ease": "outBack", "angles": {"head": 20}},
      {"t": 2, "angles": {"torso": 0}}]}}})"), "a.json", &errors)) << errors[0];
  const RigAnimation* a = lib.FindAnimation("wave");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->keys.size(), 3u);
  EXPECT_FLOAT_EQ(a->keys[1].pose.angle(RigPart::kTorso), 10);
  EXPECT_FLOAT_EQ(a->keys[1].pose.offset(RigPart::kRoot).y, 0.5f);
  EXPECT_FLOAT_EQ(a->keys[2].pose.angle(RigPart::kHead), 20);
  EXPECT_FLOAT_EQ(a->keys[2].pose.angle(RigPart::kTorso), 0);
  // Carrying runs forward in time alone. The head first appears in key 1, so key 0 has 0 for it
  // and not 20.
  EXPECT_FLOAT_EQ(a->keys[0].pose.angle(RigPart::kHead), 0);
  EXPECT_EQ(a->keys[1].ease, Ease::kOutBack);
  EXPECT_EQ(a->end, RigEnd::kIdle);
  // The stated length holds even though the last key is at 2, which leaves one second after it.
  EXPECT_FLOAT_EQ(a->length, 3);
}

// One refused document. The text in doc must itself be well-formed JSON, because the test parses
// it before the library sees it; the fault lies in the content.
struct BadCase {
  const char* name;
  const char* doc;
  const char* error;  // the whole message must contain this
};

class RigLibraryBadData : public testing::TestWithParam<BadCase> {};

// The messages are joined before the search, so a case passes wherever its message stands in the
// list and whether or not others come with it. Both name lists must be empty afterwards, because
// one fault keeps the whole document out.
TEST_P(RigLibraryBadData, IsRefusedNamingFileAndPath) {
  RigLibrary lib;
  std::vector<std::string> errors;
  EXPECT_FALSE(lib.LoadJson(json::parse(GetParam().doc), "rigs.json", &errors));
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
  EXPECT_TRUE(lib.skinNames().empty());
  EXPECT_TRUE(lib.animationNames().empty());
}

// Each document also holds a good skin, which must not be added either.
#define GOOD R"("skins": {"fine": {"color": "#ffffff"}})"
// GOOD is joined to its neighbours as adjacent string literals, so "{" GOOD R"(, ...)" becomes one
// object whose first section is the good skin. Cases about skins write that skin out by hand
// instead, since a second "skins" key in the same object would clash with it. Indices in the paths
// count from 0: times 1 and then 0.5 are reported at keys/1/t, the key that breaks the order. An
// expected text that ends at the path leaves the wording after it free.
INSTANTIATE_TEST_SUITE_P(
    Cases, RigLibraryBadData,
    testing::Values(
        BadCase{"NoKeys", "{" GOOD R"(, "animations": {"a": {"keys": []}}})", "rigs.json: /animations/a/keys: an animation needs at least one key"},
        BadCase{"MissingKeys", "{" GOOD R"(, "animations": {"a": {"end": "hold"}}})", "rigs.json: /animations/a/keys"},
        BadCase{"KeysOutOfOrder", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 1}, {"t": 0.5}]}}})", "rigs.json: /animations/a/keys/1/t: keys must be in time order"},
        BadCase{"KeyWithoutTime", "{" GOOD R"(, "animations": {"a": {"keys": [{"angles": {"head": 1}}]}}})", "rigs.json: /animations/a/keys/0/t"},
        BadCase{"NegativeTime", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": -1}]}}})", "rigs.json: /animations/a/keys/0/t"},
        BadCase{"UnknownPart", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 0, "angles": {"elbow": 3}}]}}})", "rigs.json: /animations/a/keys/0/angles/elbow: \"elbow\" is not a part"},
        BadCase{"AngleNotANumber", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 0, "angles": {"head": "up"}}]}}})", "rigs.json: /animations/a/keys/0/angles/head"},
        BadCase{"OffsetNotAPoint", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 0, "offsets": {"root": 3}}]}}})", "rigs.json: /animations/a/keys/0/offsets/root"},
        BadCase{"AnglesNotAnObject", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 0, "angles": [1, 2]}]}}})", "rigs.json: /animations/a/keys/0/angles"},
        BadCase{"UnknownEase", "{" GOOD R"(, "animations": {"a": {"keys": [{"t": 0, "ease": "bouncy"}]}}})", "rigs.json: /animations/a/keys/0/ease"},
        BadCase{"LengthShorterThanKeys", "{" GOOD R"(, "animations": {"a": {"length": 0.5, "keys": [{"t": 0}, {"t": 1}]}}})", "rigs.json: /animations/a/length: shorter than the last key's time"},
        BadCase{"UnknownEnd", "{" GOOD R"(, "animations": {"a": {"end": "loop", "keys": [{"t": 0}]}}})", "rigs.json: /animations/a/end"},
        BadCase{"MisspeltAnimationField", "{" GOOD R"(, "animations": {"a": {"lenght": 2, "keys": [{"t": 0}]}}})", "rigs.json: /animations/a/lenght: unknown field"},
        BadCase{"SkinWithoutColour", R"({"skins": {"fine": {"color": "#ffffff"}, "s": {"parts": {}}}})", "rigs.json: /skins/s/color"},
        BadCase{"UnknownSection", "{" GOOD R"(, "animations": {}, "skins2": 1})", "rigs.json: /skins2: unknown field"},
        BadCase{"SkinPartNotAPart", R"({"skins": {"fine": {"color": "#ffffff"}, "s": {"color": "#000000", "parts": {"tail": {}}}}})", "rigs.json: /skins/s/parts/tail: \"tail\" is not a part"},
        BadCase{"SkinBadPartColour", R"({"skins": {"fine": {"color": "#ffffff"}, "s": {"color": "#000000", "parts": {"head": {"color": "blue"}}}}})", "rigs.json: /skins/s/parts/head/color"},
        BadCase{"SkinMisspeltPartField", R"({"skins": {"fine": {"color": "#ffffff"}, "s": {"color": "#000000", "parts": {"head": {"sprit": "x"}}}}})", "rigs.json: /skins/s/parts/head/sprit: unknown field"},
        BadCase{"SkinNotAnObject", R"({"skins": {"fine": {"color": "#ffffff"}, "s": 3}})", "rigs.json: /skins/s: expected an object"},
        BadCase{"SectionNotAnObject", "{" GOOD R"(, "animations": [1]})", "rigs.json: /animations: expected an object by name"}),
    rd::test_support::CaseName());
#undef GOOD

// Valid JSON whose top level is an array has no section to point at, so the one message is checked
// for the file name alone. The size is asserted first because errors[0] is read next.
TEST(RigLibrary, NotAnObjectIsRefused) {
  RigLibrary lib;
  std::vector<std::string> errors;
  EXPECT_FALSE(lib.LoadJson(json::array(), "x.json", &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("x.json"), std::string::npos);
}

// A name belongs to the file that defined it. Another file may not take it over, but loading the
// same file name again swaps that file's whole contents, dropping names it no longer has.
TEST(RigLibrary, ANameFromAnotherFileIsRefusedButReloadingAFileReplacesIt) {
  RigLibrary lib;
  std::vector<std::string> errors;
  ASSERT_TRUE(lib.LoadJson(json::parse(R"({"skins": {"blue": {"color": "#0000ff"}, "old": {"color": "#000000"}}})"), "a.json", &errors));
  EXPECT_FALSE(lib.LoadJson(json::parse(R"({"skins": {"blue": {"color": "#ff0000"}}})"), "b.json", &errors));
  // Both loads share this list, so a count of one also shows that the good load of a.json reported
  // nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("b.json: /skins/blue: \"blue\" is already defined in a.json"), std::string::npos) << errors[0];
  // The refused document asked for red; blue shows that the first definition was left untouched.
  EXPECT_EQ(lib.FindSkin("blue")->look(RigPart::kTorso).color, Color::Rgb(0x0000ff));

  errors.clear();
  ASSERT_TRUE(lib.LoadJson(json::parse(R"({"skins": {"blue": {"color": "#00ff00"}}})"), "a.json", &errors));
  EXPECT_EQ(lib.FindSkin("blue")->look(RigPart::kTorso).color, Color::Rgb(0x00ff00));
  EXPECT_EQ(lib.FindSkin("old"), nullptr);  // the file no longer defines it
}

// One broken file makes the folder load return false, but the good file beside it is still loaded.
// The single message also shows that notes.txt was passed over and not reported as bad JSON.
TEST(RigLibrary, FolderReportsUnreadableFilesAndKeepsTheGoodOnes) {
  auto dir = std::filesystem::temp_directory_path() / ("rig_folder_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  // These streams are temporaries, closed at the end of their statements, so the text is on disk
  // before LoadFolder reads it.
  std::ofstream(dir / "a_good.json") << R"({"skins": {"blue": {"color": "#0000ff"}}})";
  std::ofstream(dir / "b_broken.json") << R"({"skins": )";
  std::ofstream(dir / "notes.txt") << "not data";
  RigLibrary lib;
  std::vector<std::string> errors;
  EXPECT_FALSE(lib.LoadFolder(dir.string(), &errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("b_broken.json: not valid JSON"), std::string::npos) << errors[0];
  EXPECT_NE(lib.FindSkin("blue"), nullptr);
  std::filesystem::remove_all(dir);
  // With the folder gone the load must fail too, rather than pass as a folder with nothing in it.
  EXPECT_FALSE(lib.LoadFolder(dir.string(), &errors));
}

// Runs on the real asset folder, so it fails when shipped data breaks a loading rule or when one
// of the listed names is renamed or removed. It checks that the names exist, not how the poses
// look.
TEST(RigLibrary, ShippedDataLoadsWithEveryAnimationThePreviewsAskFor) {
  RigLibrary lib;
  std::vector<std::string> errors;
  EXPECT_TRUE(lib.LoadFolder(rd::AssetsPath("rigs"), &errors)) << errors.front();
  for (const char* name : {"idle", "win", "lose", "attack_blade", "attack_gun", "attack_bow", "attack_throw",
                           "attack_hammer", "attack_staff"})
    EXPECT_NE(lib.FindAnimation(name), nullptr) << name;
  EXPECT_NE(lib.FindSkin("blue"), nullptr);
  EXPECT_NE(lib.FindSkin("red"), nullptr);
}

}  // namespace
}  // namespace rd
