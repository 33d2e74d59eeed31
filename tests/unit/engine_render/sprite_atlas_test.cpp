/*
 * Checks how sprites are read from JSON values, single files and folders, and how bad data is
 * refused. Most documents are built in code, with a helper that wraps one shape in a minimal
 * sprite. A sprite name belongs to the file that defined it, which decides whether a later load
 * replaces it or fails. The last test follows one file on disk through repeated loads, where a
 * static change counter shows whether the file was read again.
 */
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/sprite_atlas.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

using nlohmann::json;

// Wraps a shape in a valid sprite named "s", so the shape is the one thing that can be wrong and
// its errors lie under /sprites/s/shapes/0. The explicit json::array keeps the list an array of
// one, where plain braces around a single value could be taken as the value itself.
json OneSprite(json shape) {
  return {{"sprites", {{"s", {{"size", {1, 1}}, {"shapes", json::array({shape})}}}}}};
}

struct BadSpriteCase {
  const char* name;
  json doc;
  const char* error;  // a part of the expected message
};

class SpriteValidation : public testing::TestWithParam<BadSpriteCase> {};

// The expected text may be in any of the messages, so they are joined first. The atlas must stay
// empty after a refusal.
TEST_P(SpriteValidation, RejectsWithMessageAndAddsNothing) {
  SpriteAtlas atlas;
  std::vector<std::string> errors;
  EXPECT_FALSE(atlas.LoadJson(GetParam().doc, "test.json", &errors));
  ASSERT_FALSE(errors.empty());
  std::string all;
  for (auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find(GetParam().error), std::string::npos) << all;
  EXPECT_NE(all.find("test.json"), std::string::npos) << all;
  EXPECT_EQ(atlas.size(), 0u);
}

// In these brace lists, pairs that start with a string become an object, while number pairs such
// as {0, 0} stay arrays. The flat polygon has three points, enough to pass the count, but they lie
// on one line and enclose nothing. A radius is a known field, yet it is refused on a polygon. The
// zero-size sprite has no shapes, so its size is the only fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteValidation,
    testing::Values(
        BadSpriteCase{"no_sprites_key", json::object(), "sprites"},
        BadSpriteCase{"sprites_not_object", {{"sprites", 3}}, "expected an object"},
        BadSpriteCase{"unknown_type", OneSprite({{"type", "star"}}), "/sprites/s/shapes/0/type"},
        BadSpriteCase{"missing_type", OneSprite({{"radius", 1}}), "type"},
        BadSpriteCase{"polygon_two_points", OneSprite({{"type", "polygon"}, {"points", {{0, 0}, {1, 0}}}}),
                      "at least 3 points"},
        BadSpriteCase{"polygon_flat", OneSprite({{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {2, 0}}}}),
                      "no area"},
        BadSpriteCase{"circle_zero_radius", OneSprite({{"type", "circle"}, {"center", {0, 0}}, {"radius", 0}}),
                      "greater than 0"},
        BadSpriteCase{"capsule_missing_end", OneSprite({{"type", "capsule"}, {"a", {0, 0}}, {"radius", 1}}),
                      "/shapes/0/b"},
        BadSpriteCase{"line_without_width", OneSprite({{"type", "polyline"}, {"points", {{0, 0}, {1, 1}}}}),
                      "width"},
        BadSpriteCase{"line_one_point", OneSprite({{"type", "polyline"}, {"points", {{0, 0}}}, {"width", 1}}),
                      "at least 2 points"},
        BadSpriteCase{"rect_negative_size", OneSprite({{"type", "rect"}, {"size", {1, -1}}}), "greater than 0"},
        BadSpriteCase{"bad_colour", OneSprite({{"type", "circle"}, {"center", {0, 0}}, {"radius", 1}, {"fill", "blue"}}),
                      "fill"},
        BadSpriteCase{"gradient_missing_colour",
                      OneSprite({{"type", "circle"}, {"center", {0, 0}}, {"radius", 1},
                                 {"fill", {{"from", {0, 0}}, {"to", {0, 1}}, {"fromColor", "#ffffff"}}}}),
                      "toColor"},
        BadSpriteCase{"key_of_other_kind", OneSprite({{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}, {"radius", 2}}),
                      "unknown field"},
        BadSpriteCase{"zero_sprite_size",
                      {{"sprites", {{"s", {{"size", {0, 1}}, {"shapes", json::array()}}}}}}, "size"}),
    rd::test_support::CaseName());

TEST(SpriteAtlas, LoadsShapesAndFindsByName) {
  SpriteAtlas atlas;
  std::vector<std::string> errors;
  json doc = {{"sprites",
               {{"head", {{"size", {0.6, 0.6}}, {"pivot", {0.5, 0}}, {"shapes", json::array({
                   {{"type", "circle"}, {"center", {0, 0}}, {"radius", 0.3}, {"fill", "#ff0000"},
                    {"outline", {{"width", 0.05}, {"color", "#000000"}}}},
                   {{"type", "polygon"}, {"points", {{0, 0}, {1, 0}, {0, 1}}}, {"tinted", false},
                    {"fill", {{"from", {0, 0}}, {"to", {0, 1}}, {"fromColor", "#000000"}, {"toColor", "#ffffff"}}}}})}}}}}};
  // The message is streamed only when the load fails, so front() is not called on the empty list
  // of a good load.
  ASSERT_TRUE(atlas.LoadJson(doc, "a.json", &errors)) << errors.front();
  const Sprite* head = atlas.Find("head");
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->shapes.size(), 2u);
  EXPECT_EQ(head->shapes[0].kind, ShapeKind::kCircle);
  EXPECT_FLOAT_EQ(head->shapes[0].outline.width, 0.05f);
  EXPECT_TRUE(head->shapes[1].fill.gradient);
  EXPECT_FALSE(head->shapes[1].tinted);
  // The pivot is a fraction of the size, measured from the lower edge, while the point is relative
  // to the centre: (0 - 0.5) * 0.6 = -0.3.
  EXPECT_FLOAT_EQ(head->PivotPoint().y, -0.3f);  // pivot at the bottom edge
  EXPECT_EQ(atlas.Find("nope"), nullptr);
}

// Loading the same document twice under one file name is a reload and succeeds. Under another file
// name the same content is refused, even though nothing in it differs.
TEST(SpriteAtlas, SameNameFromAnotherFileIsAnErrorButReloadReplaces) {
  SpriteAtlas atlas;
  std::vector<std::string> errors;
  json doc = OneSprite({{"type", "circle"}, {"center", {0, 0}}, {"radius", 1}});
  ASSERT_TRUE(atlas.LoadJson(doc, "a.json", &errors));
  EXPECT_TRUE(atlas.LoadJson(doc, "a.json", &errors));
  EXPECT_FALSE(atlas.LoadJson(doc, "b.json", &errors));
  // All three loads share the list, so the one message is from b.json.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("already defined in a.json"), std::string::npos) << errors[0];
}

TEST(SpriteAtlas, ShippedSpritesLoad) {
  SpriteAtlas atlas;
  std::vector<std::string> errors;
  EXPECT_TRUE(atlas.LoadFolder(rd::AssetsPath("sprites"), &errors))
      << (errors.empty() ? "" : errors.front());
  EXPECT_NE(atlas.Find("shape_circle"), nullptr);
}

// A file read before is skipped while it looks the same; a changed file, or one whose sprite was
// replaced by hand, is read again.
TEST(SpriteAtlas, LoadFileReadsAFileAgainOnlyWhenThatCouldChangeSomething) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("sprite_reload_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "one.json").string();
  // Rewrites the whole file with a new sprite width. The stream is a temporary, so the file is
  // closed before write returns.
  auto write = [&](float width) {
    json doc = OneSprite({{"type", "circle"}, {"center", {0, 0}}, {"radius", 0.5}});
    doc["sprites"]["s"]["size"] = {width, 1};
    std::ofstream(path) << doc.dump();
  };
  SpriteAtlas atlas;
  std::vector<std::string> errors;
  write(1);
  ASSERT_TRUE(atlas.LoadFile(path, &errors));
  // The counter is static, shared by all atlases, so it is compared with an earlier reading and
  // not with a fixed number.
  const uint64_t afterFirst = SpriteAtlas::changes();
  EXPECT_TRUE(atlas.LoadFile(path, &errors));
  EXPECT_EQ(SpriteAtlas::changes(), afterFirst) << "an unchanged file is not read again";

  // The longer number makes the file one byte longer, so the change can be seen even if both
  // writes get the same file time.
  write(22);  // another size on disk
  ASSERT_TRUE(atlas.LoadFile(path, &errors));
  EXPECT_FLOAT_EQ(atlas.Find("s")->size.x, 22);

  // The file has not changed since it was last read, but the atlas no longer holds what came from
  // it. Skipping the file on its looks alone would leave the size at 5.
  Sprite replaced = *atlas.Find("s");
  replaced.size = {5, 5};
  atlas.Add(replaced);
  ASSERT_TRUE(atlas.LoadFile(path, &errors));
  EXPECT_FLOAT_EQ(atlas.Find("s")->size.x, 22) << "the file's own sprite comes back";
  // The list was passed to all the loads above, so none of them reported anything.
  EXPECT_TRUE(errors.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rd
