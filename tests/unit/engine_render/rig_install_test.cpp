// The rig start-up: shipped data, the prefab type and the gallery section.
#include "engine/core/assets_dir.h"
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/render/gallery.h"
#include "engine/render/install.h"
#include "engine/render/rig_install.h"
#include "engine/render/rig_library.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "tests/support/case_names.h"

namespace rd {
namespace {

struct PrefabCase {
  const char* name;
  const char* fields;
  const char* error;  // "" when the fields are good
};

class RigPrefabFields : public testing::TestWithParam<PrefabCase> {
 protected:
  // Runs once before all the cases of this suite, since the rig data is loaded for the whole
  // process.
  static void SetUpTestSuite() { ASSERT_TRUE(InstallRigs(rd::AssetsPath("rigs"))); }
};

TEST_P(RigPrefabFields, AreReadOrRefusedWithTheirPlace) {
  // A registry of its own, so the test depends only on what RegisterRenderTypes adds.
  ComponentRegistry types;
  RegisterRenderTypes(types);
  const ComponentRegistry::Type* type = types.Find("RigRenderer");
  ASSERT_NE(type, nullptr);
  auto component = type->make();
  nlohmann::json fields = nlohmann::json::parse(GetParam().fields);
  FieldSink sink;
  // The file name and path are just labels for error messages; no menu.json is opened.
  FieldReader reader(fields, "menu.json", "/components/0", sink);
  type->read(*component, reader);
  reader.Finish();
  // Copied into a string so that empty() and find() work on the text, not on a pointer.
  std::string expected = GetParam().error;
  if (expected.empty()) {
    // front() is reached only when the check fails, so it never runs on an empty list.
    EXPECT_TRUE(sink.errors.empty()) << sink.errors.front();
  } else {
    // One bad field must give exactly one error, and stopping here keeps the index below valid.
    ASSERT_EQ(sink.errors.size(), 1u);
    // A substring match, so the message may say more after the expected part.
    EXPECT_NE(sink.errors[0].find(expected), std::string::npos) << sink.errors[0];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigPrefabFields,
    testing::Values(PrefabCase{"Good", R"({"skin": "red", "animation": "win", "loop": false, "wing": "rig_wing_sample", "flipX": true})", ""},
                    PrefabCase{"UnknownSkin", R"({"skin": "purple"})", "menu.json: /components/0/skin: unknown skin \"purple\""},
                    PrefabCase{"UnknownAnimation", R"({"animation": "dance"})", "menu.json: /components/0/animation: unknown animation \"dance\""},
                    PrefabCase{"MisspeltField", R"({"skni": "red"})", "menu.json: /components/0/skni: unknown field"}),
    rd::test_support::CaseName());

TEST(RigInstall, ShipsAPreviewWingAndTheGallerySection) {
  // Must also succeed when the suite above has already installed the rigs in this process.
  ASSERT_TRUE(InstallRigs(rd::AssetsPath("rigs")));
  EXPECT_NE(SpriteAtlas::Global().Find("rig_wing_sample"), nullptr);
  EXPECT_EQ(GallerySections().count("rigs"), 1u);
  // A missing folder is reported by the return value; it comes last, after the checks on the
  // loaded data.
  EXPECT_FALSE(InstallRigs("/no/such/rig/folder"));
}

}  // namespace
}  // namespace rd
