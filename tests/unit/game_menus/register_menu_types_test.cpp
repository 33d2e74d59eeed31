/*
 * These tests feed small JSON prefabs to a private library whose component types come from
 * RegisterMenuTypes. One instantiates the prefab and checks that the JSON values, style names
 * included, arrive on the components; the other checks that an unlisted style name yields no
 * prefab and one error naming the field.
 */
#include "game/menus/register_menu_types.h"

#include "engine/core/prefab_library.h"
#include "game/menus/animation_popup.h"
#include "game/menus/loading_anim.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {
namespace {

class MenuPrefabTest : public MenusTest {
 protected:
  rd::ComponentRegistry types;
  // Must stay below types, which its initializer uses. Registration runs in the constructor body,
  // once both exist and before a test adds a prefab.
  rd::PrefabLibrary library{"", types};

  MenuPrefabTest() { RegisterMenuTypes(types); }
};

TEST_F(MenuPrefabTest, DesignerFieldsReachTheBehaviours) {
  std::vector<std::string> errors;
  auto prefab = library.Add("menus.json", nlohmann::json::parse(R"({
    "name": "Globals",
    "components": [
      {"type": "AnimationPopup", "typeShowPopup": "RightToLeftDefault", "typeHidePopup": "UpToDown", "timeExtra": 0.2},
      {"type": "LoadingAnim", "time": 1.5}
    ]})"), &errors);
  ASSERT_TRUE(prefab) << (errors.empty() ? "" : errors[0]);
  rd::GameObject* o = rd::Instantiate(world, *prefab);
  auto* anim = o->GetComponent<AnimationPopup>();
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->typeShowPopup, TypePopup::RightToLeftDefault);
  EXPECT_EQ(anim->typeHidePopup, TypePopup::UpToDown);
  EXPECT_FLOAT_EQ(anim->timeExtra, 0.2f);
  EXPECT_FLOAT_EQ(o->GetComponent<LoadingAnim>()->time, 1.5f);
}

TEST_F(MenuPrefabTest, AStyleOutsideTheListIsALoadError) {
  std::vector<std::string> errors;
  auto prefab = library.Add("bad.json", nlohmann::json::parse(R"({
    "components": [{"type": "AnimationPopup", "typeShowPopup": "Spin"}]})"), &errors);
  EXPECT_FALSE(prefab);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("typeShowPopup"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
