/*
 * Builds the world that the collection tests act on, in an order that matters: skins, system
 * services, profile, managers and ads first, and the screen last, since it wakes at the end of
 * BuildScreen and needs the rest in place. Tests then work on the screen's tiles and read the
 * result through the small accessors at the end, from the previews, the live profile or the stored
 * one. The profile, the rig library, the ad bridge and the ad flags are global, so the constructor
 * sets them up for each test and the destructor clears the ad state.
 */
#pragma once
// A collection screen built in code over a small profile: three characters (the first owned),
// four weapons (the first two owned), the no-wing tile and four locked wings, 500 coins and
// 10 gems. The menu controller, the match configuration, the global manager and an ad front on a
// hand-answered bridge are real; toasts and the network are recorded.
#include <memory>

#include "engine/render/rig_library.h"
#include "engine/services/recorded_system_services.h"
#include "game/core/constant.h"
#include "game/ads/ad_bridge.h"
#include "game/ads/ads_manager.h"
#include "game/duel/game_manager.h"
#include "game/menus/ui_character_manager.h"
#include "game/menus/ui_menu_manager.h"
#include "tests/unit/game_ingame_ui/fake_ad_bridge.h"
#include "tests/unit/game_menus/menus_fixture.h"

namespace game::testing {

class CollectionTest : public MenusTest {
 protected:
  // The fixture keeps a share of its own, so a test can still answer ads through it after Install.
  std::shared_ptr<FakeAdBridge> bridge = std::make_shared<FakeAdBridge>();
  // Not owned: the world's services hold the object, so the pointer is good only as long as they
  // keep it.
  rd::RecordedSystemServices* system = nullptr;
  Manager* manager = nullptr;
  GameManager* config = nullptr;
  UICharacterManager* screen = nullptr;
  rd::GameObject* root = nullptr;

  CollectionTest() {
    LoadSkins();
    auto recorded = std::make_unique<rd::RecordedSystemServices>();
    // Taken before the move below, which leaves recorded empty.
    system = recorded.get();
    system->SetReachable(true);
    rd::Services::Of(world).SetSystem(std::move(recorded));
    // Comes before the managers and the screen, so none of them can meet the profile of an earlier
    // test.
    MakeProfile();
    rd::GameObject* m = world.CreateObject("Manager");
    // The constructor never activates this object; the id lists the screen needs are filled in by
    // hand.
    m->SetActive(false);
    manager = m->AddComponent<Manager>();
    manager->setting.listIdCharacter = {"char_a", "char_b", "char_c"};
    manager->setting.listIdWeapon = {"Sword", "Hammer", "Grapple", "Blaster"};
    manager->setting.listIdWing = {"Feather", "Phoenix", "Guardian", "Aegis"};
    config = world.CreateObject("GameManager")->AddComponent<GameManager>();
    // These flags belong to the class and outlive a test, so they are reset on both sides. The
    // fake bridge goes in before LoadRewarded, so that first request already reaches it.
    AdsManager::ResetFlags();
    AdBridge::Install(bridge);
    world.CreateObject("AdsManager")->AddComponent<AdsManager>()->LoadRewarded();
    BuildScreen();
  }
  ~CollectionTest() override {
    AdBridge::Install(nullptr);
    AdsManager::ResetFlags();
  }

  // The names must agree with BuildScreen: the skins end in the character ids, and Weapon/A to
  // Weapon/D are the idAnimation values of the four weapon tiles.
  static void LoadSkins() {
    std::vector<std::string> errors;
    rd::RigLibrary::Global().LoadJson(nlohmann::json::parse(R"({"skins": {
        "Char/char_a": {"color": "#ff0000"}, "Char/char_b": {"color": "#00ff00"}, "Char/char_c": {"color": "#0000ff"}},
      "animations": {"Idle/Idle": {"keys": [{"t": 0}]}, "Weapon/A": {"keys": [{"t": 0}]},
                     "Weapon/B": {"keys": [{"t": 0}]}, "Weapon/C": {"keys": [{"t": 0}]}, "Weapon/D": {"keys": [{"t": 0}]}}})"),
                                      "collection_test.json", &errors);
  }

  static void MakeProfile() {
    Manager::database = std::make_unique<Database>();
    Database& db = *Manager::database;
    db._coin = 500;
    db._gem = 10;
    db.isFirstTut = true;
    db.idCharacter = db.idCharacter2 = "char_a";
    // Both players share char_a and hold weapon 1, the second of the two owned ones, so weapon 0
    // is owned but not in use.
    db.idWeaponGameplay = db.idWeaponGameplay2 = 1;
    for (const char* id : {"char_a", "char_b", "char_c"})
      db.characters.Add(id, std::make_shared<CharacterDB>(id, std::string(id) == "char_a"));
    for (int i = 0; i < 4; ++i) db.weapons.emplace_back(i < 2);
    // Four entries for five wing tiles, as the no-wing tile has none in the profile.
    db.wings.assign(4, CharacterDB(false));
  }

  rd::GameObject* Mark(rd::GameObject* tile, const char* name, bool shown) {
    rd::GameObject* o = world.CreateObject(name, tile);
    o->SetActive(shown);
    return o;
  }
  // Works for all three tile types because they share these fields. The prices are set against the
  // profile: 300 of 500 coins pays for one item and leaves 200, too little for a second, while 5
  // of 10 gems pays for exactly two.
  template <class Tile>
  Tile* MakeTile(const std::string& name) {
    rd::GameObject* o = world.CreateObject(name, root);
    auto* tile = o->AddComponent<Tile>();
    tile->uiSelected.Reset(Mark(o, "Selected", false));
    tile->uiLock.Reset(Mark(o, "Lock", false));
    tile->haveUnlockCoin = tile->haveUnlockGem = tile->haveUnlockVideo = tile->haveTryVideo = true;
    tile->priceCoin = 300;
    tile->priceGem = 5;
    tile->priceVideo = 3;
    return tile;
  }
  rd::Handle<rd::GameObject> Object(const std::string& name) { return world.CreateObject(name, root); }
  rd::Handle<rd::Label> Text(const std::string& name) { return world.CreateObject(name, root)->AddComponent<rd::Label>(); }
  rd::Handle<rd::RigRenderer> Rig(const std::string& name) { return world.CreateObject(name, root)->AddComponent<rd::RigRenderer>(); }

  void BuildScreen() {
    root = world.CreateObject("Collection");
    // Kept inactive until all fields are filled, so the screen doesn't wake with handles or lists
    // still missing.
    root->SetActive(false);
    screen = root->AddComponent<UICharacterManager>();
    for (const char* id : {"char_a", "char_b", "char_c"}) {
      auto* tile = MakeTile<UICharacterElement>(id);
      tile->id = id;
      screen->characters.charactersData.emplace_back(tile);
    }
    screen->characters.characterName = {"Alpha", "Bravo", "Charlie"};
    for (int i = 0; i < 4; ++i) {
      auto* tile = MakeTile<UIWeaponElement>("Weapon" + std::to_string(i));
      tile->index = i;
      // The cast is needed because 'A' + i is an int, which can't be appended to a string with +.
      // For i = 2 the name is Weapon/C.
      tile->idAnimation = std::string("Weapon/") + char('A' + i);
      screen->weapons.weaponsData.emplace_back(tile);
    }
    // One tile more than there are wings: 0 is the no-wing tile, and 1 to 4 line up with the same
    // places in the two wing lists below.
    for (int i = 0; i <= 4; ++i) {
      auto* tile = MakeTile<UIWingElement>("Wing" + std::to_string(i));
      tile->index = i;
      tile->wing0 = i == 0;
      screen->wings.wingData.emplace_back(tile);
    }
    // One renderer per player serves as both skin and animator, so a change made through either
    // handle shows on the same preview.
    screen->playerSkin = screen->animatorCharacter = Rig("Preview1");
    screen->playerSkin2 = screen->animatorCharacter2 = Rig("Preview2");
    screen->wings.listWingPlayer1 = screen->wings.listWingPlayer2 = {"", "wing_1", "wing_2", "wing_3", "wing_4"};
    screen->parentPlayer1 = Object("ParentPlayer1");
    screen->parentPlayer2 = Object("ParentPlayer2");
    screen->uiSelectCharacter = Object("CharacterTab");
    screen->uiSelectWeapon = Object("WeaponTab");
    screen->uiSelectWing = Object("WingTab");
    screen->characters.textCharacterName = Text("CharacterName");
    screen->weapons.textWeaponName = Text("WeaponName");
    screen->wings.textWingName = Text("WingName");
    // The list holds pointers to the handles, so the assignment fills the screen's own fields.
    // Each gets a separate object, though all share one name.
    for (auto* b : {&screen->characters.buttonUnlockCoin, &screen->characters.buttonUnlockGem, &screen->characters.buttonUnlockVideo, &screen->characters.buttonTryVideo,
                    &screen->weapons.buttonUnlockCoinWeapon, &screen->weapons.buttonUnlockGemWeapon, &screen->weapons.buttonUnlockVideoWeapon,
                    &screen->weapons.buttonTryVideoWeapon, &screen->wings.buttonUnlockGemWing, &screen->wings.buttonUnlockVideoWing})
      *b = Object("Offer");
    screen->characters.textUnlockVideo = Text("VideoPrice");
    screen->weapons.textUnlockVideoWeapon = Text("VideoPriceWeapon");
    screen->wings.textUnlockVideoWing = Text("VideoPriceWing");
    screen->buttonSelectPlayer = Object("SelectPlayer");
    screen->buttonInfo = Object("ButtonInfo");
    // The screen wakes here, and the frame after it lets it settle before the test body starts.
    root->SetActive(true);
    Frame();
  }

  Database& db() { return *Manager::database; }
  const std::vector<std::string>& toasts() { return system->toasts(); }
  std::string Skin() { return screen->playerSkin->skinName(); }
  std::string Skin2() { return screen->playerSkin2->skinName(); }
  bool Shown(const rd::Handle<rd::GameObject>& o) { return o->activeSelf(); }
  bool Locked(CollectionTile* tile) { return tile->uiLock->activeSelf(); }
  bool Selected(CollectionTile* tile) { return tile->uiSelected->activeSelf(); }
  // Reads what was saved to the preferences, while db() is the profile in memory; comparing them
  // shows whether a change was stored. The default makes a profile that was never saved parse as
  // an empty object.
  nlohmann::json Stored() {
    return nlohmann::json::parse(rd::Services::Of(world).prefs().GetString(Constant::DATABASE, "{}"));
  }
};

}  // namespace game::testing
