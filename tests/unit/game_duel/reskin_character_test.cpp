// Fighter appearance: who each side is dressed as, the pictures it gets, its wing and its effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/services.h"
#include "game/core/manager.h"
#include "game/duel/appearance_options.h"
#include "game/duel/appearance_previews.h"
#include "game/duel/appearance_wing.h"
#include "game/duel/sprite_copy.h"
#include "game/duel/game_manager.h"
#include "game/duel/reskin_character.h"

namespace game {
namespace {

// The seven pictures of one character, appended to its id: "char_hulk" and "_head" give
// "char_hulk_head".
constexpr const char* kSuffixes[] = {"_head", "_body1", "_body2", "_hand1", "_hand2", "_foot1", "_foot2"};

// A name is all these tests need, because they compare which picture a renderer was given and
// never draw it.
rd::Sprite Named(std::string name) {
  rd::Sprite sprite;
  sprite.name = std::move(name);
  return sprite;
}

// Hands out chosen draws of Range(1, 100), in order.
class ScriptedRandom final : public rd::Random {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
  // Shaped for a Range(1, 100) that takes the number modulo its width of 99 and adds 1. 99000 is a
  // multiple of 99, so draw 16 returns 99015, leaves 15 and comes out as 16; this works for draws
  // 1 to 99. Once the script runs out each draw is 50, which is too high to win a wing.
  uint32_t NextU32() override {
    int draw = next_ < draws_.size() ? draws_[next_] : 50;
    ++next_;
    return 99u * 1000u + uint32_t(draw - 1);
  }
  // Counts every draw taken, those past the end of the script included, so 0 proves that nothing
  // was drawn.
  size_t used() const { return next_; }

 private:
  std::vector<int> draws_;
  size_t next_ = 0;
};

class ReSkinTest : public ::testing::Test {
 protected:
  // Hooks and profile are static and outlive a test, so they are cleared before the manager
  // starts. Each source of a character then gets an id of its own: captain and joker from the
  // profile, stickman as the default, hulk as the try-out and venom as the opponent. A fighter
  // dressed from the wrong source therefore shows up by name.
  ReSkinTest() {
    Manager::hooks = {};
    Manager::database.reset();
    manager_ = world_.CreateObject("Manager")->AddComponent<Manager>();
    world_.Frame(0.f);  // the manager's start makes the profile
    if (!Manager::database) Manager::database = std::make_unique<Database>();
    Manager::database->idCharacter = "char_captain";
    Manager::database->idCharacter2 = "char_joker";
    // Player 2's stored pick is one the profile owns, as the collection only stores owned ones.
    if (CharacterDB* joker = Manager::database->characters.Find("char_joker")) joker->isUnlock = true;
    else Manager::database->characters.Add("char_joker", std::make_shared<CharacterDB>("char_joker", true));
    manager_->setting.idCharacterDefault = "char_stickman";
    manager_->idTempCharacter = "char_hulk";
    manager_->idCurEnemyStory = "char_venom";
    // All 56 pictures, eight characters by seven suffixes, are present, so the default look does
    // not step in unless a test takes something away.
    for (const char* id : {"char_stickman", "char_captain", "char_joker", "char_hulk", "char_venom", "char_flash",
                           "char_deadpool", "char_batman"})
      for (const char* suffix : kSuffixes) atlas_.Add(Named(std::string(id) + suffix));
  }
  // Runs while world_ is still alive, and leaves no static profile or hook behind for the next
  // test.
  ~ReSkinTest() override {
    Manager::database.reset();
    Manager::hooks = {};
  }

  // Direct pointers to the pieces of one built fighter, so tests need not search the world. The
  // world owns the objects.
  struct Fighter {
    ReSkinCharacter* skin = nullptr;
    std::vector<rd::SpriteRenderer*> parts;  // in the order of the eleven fields
    std::vector<rd::GameObject*> wings;      // wing objects 1..4
    std::vector<rd::GameObject*> fx;         // one object per effect list
  };

  // A fighter whose appearance runs at the next frame; wings start as `wingsShown` says.
  Fighter MakeFighter(bool player1, std::vector<bool> wingsShown = {false, false, false, false}) {
    Fighter f;
    rd::GameObject* root = world_.CreateObject(player1 ? "Perso" : "Perso 2");
    // Kept inactive until every field is filled, since the appearance would otherwise run on a
    // half-built fighter. The SetActive(true) at the end releases it for the next frame.
    root->SetActive(false);
    f.skin = root->AddComponent<ReSkinCharacter>();
    f.skin->isB = player1;
    f.skin->charAtlas = &atlas_;
    // The order here fixes the indices of Fighter::parts, which tests rely on: 0 is the head, 1
    // and 2 the trunk, 3 to 6 the arms and 7 to 10 the legs.
    rd::Handle<rd::SpriteRenderer>* fields[] = {&f.skin->sprHead,  &f.skin->than,      &f.skin->than1,
                                                &f.skin->armRight,  &f.skin->armLeft,   &f.skin->armRight1,
                                                &f.skin->armLeft1, &f.skin->legRight,  &f.skin->legLeft,
                                                &f.skin->legRight1, &f.skin->legLeft1};
    for (auto* field : fields) {
      auto* r = world_.CreateObject("Dessin", root)->AddComponent<rd::SpriteRenderer>();
      // Belongs to no character, so a renderer that was passed over is easy to spot.
      r->sprite = "shape_capsule";
      field->Reset(r);
      f.parts.push_back(r);
    }
    // The empty slot lets wing n sit at listWings[n]. Fighter::wings has no such slot, so there
    // wing 1 is wings[0].
    f.skin->listWings.emplace_back();  // position 0 is not a wing
    for (bool shown : wingsShown) {
      rd::GameObject* wing = world_.CreateObject("Wing", root);
      wing->SetActive(shown);
      f.skin->listWings.emplace_back(wing);
      f.wings.push_back(wing);
    }
    // This order gives the columns of the effect test: tailwind answers to the flash, stoker to
    // deadpool and mothwick to batman.
    for (auto* list : {&f.skin->tailwindEffects, &f.skin->stokerEffects, &f.skin->mothwickEffects}) {
      rd::GameObject* fx = world_.CreateObject("Fx", root);
      list->emplace_back(fx);
      f.fx.push_back(fx);
    }
    root->SetActive(true);
    return f;
  }

  // A frame of zero length starts the waiting fighters without letting game time pass.
  void Run() { world_.Frame(0.f); }

  // Reads each object's own active flag, so the state of the parent does not colour the result.
  static std::vector<bool> Shown(const std::vector<rd::GameObject*>& objects) {
    std::vector<bool> shown;
    for (auto* o : objects) shown.push_back(o->activeSelf());
    return shown;
  }

  // Puts a scripted generator into the world's services, which take ownership. The raw pointer is
  // fetched before the move empties the unique_ptr, and it serves to count draws until the next
  // call replaces the generator.
  void UseDraws(std::vector<int> draws) {
    auto random = std::make_unique<ScriptedRandom>(std::move(draws));
    random_ = random.get();
    rd::Services::Of(world_).SetRandom(std::move(random));
  }

  rd::World world_;
  rd::SpriteAtlas atlas_;
  Manager* manager_ = nullptr;
  ScriptedRandom* random_ = nullptr;
};

TEST_F(ReSkinTest, EachSideWearsTheCharacterOfItsModeAndTryOncePicks) {
  struct Case {
    GameMode mode;
    // tryCharacter says that a try-out is running, tryOnPlayer1 which side it is for.
    bool tryCharacter, tryOnPlayer1;
    const char* player1;
    const char* player2;
  } cases[] = {
      {GameMode::QuickPlay, false, false, "char_captain", "char_venom"},
      {GameMode::QuickPlay, true, true, "char_hulk", "char_venom"},
      {GameMode::QuickPlay, true, false, "char_captain", "char_venom"},  // a try for player 2 needs two players
      {GameMode::QuickPlay, false, true, "char_captain", "char_venom"},  // the side flag alone is no try
      {GameMode::Story, true, true, "char_hulk", "char_venom"},
      {GameMode::Survival, false, false, "char_captain", "char_venom"},
      {GameMode::TwoPlayer, false, false, "char_captain", "char_joker"},
      {GameMode::TwoPlayer, true, false, "char_captain", "char_hulk"},
      {GameMode::TwoPlayer, true, true, "char_hulk", "char_joker"},
  };
  for (const Case& c : cases) {
    manager_->gameMode = c.mode;
    manager_->isTryCharacter = c.tryCharacter;
    manager_->isTryCharacter1 = c.tryOnPlayer1;
    // New fighters for each row, because the appearance is applied when a fighter starts. The
    // manager's fields must therefore be set before this line.
    Fighter p1 = MakeFighter(true), p2 = MakeFighter(false);
    Run();
    EXPECT_EQ(p1.skin->dressedAs(), c.player1) << int(c.mode) << c.tryCharacter << c.tryOnPlayer1;
    EXPECT_EQ(p2.skin->dressedAs(), c.player2) << int(c.mode) << c.tryCharacter << c.tryOnPlayer1;
  }
}

TEST_F(ReSkinTest, TheElevenRenderersTakeTheSevenPicturesBothArmsAndLegsSharing) {
  Fighter p1 = MakeFighter(true);
  Run();
  // Listed in the field order of MakeFighter. Right and left limbs stand next to each other there,
  // which is why each hand and foot picture appears twice in a row.
  const char* expected[] = {"_head",  "_body1", "_body2", "_hand1", "_hand1", "_hand2",
                            "_hand2", "_foot1", "_foot1", "_foot2", "_foot2"};
  for (size_t i = 0; i < p1.parts.size(); ++i)
    EXPECT_EQ(p1.parts[i]->sprite, std::string("char_captain") + expected[i]) << i;
}

TEST_F(ReSkinTest, AMissingPictureOrCharacterFallsBackToTheDefaultLook) {
  // Holds the full default character but lacks one picture of the captain, "_body2".
  rd::SpriteAtlas partial;
  for (const char* suffix : kSuffixes) {
    partial.Add(Named(std::string("char_stickman") + suffix));
    if (std::string(suffix) != "_body2") partial.Add(Named(std::string("char_captain") + suffix));
  }
  Fighter p1 = MakeFighter(true);
  p1.skin->charAtlas = &partial;
  manager_->idCurEnemyStory.clear();  // an opponent nobody chose
  Fighter p2 = MakeFighter(false);
  Run();
  EXPECT_EQ(p1.parts[0]->sprite, "char_captain_head");
  // The fallback works picture by picture: the captain keeps his own head and only the missing
  // piece comes from the default character.
  EXPECT_EQ(p1.parts[2]->sprite, "char_stickman_body2");
  EXPECT_EQ(p2.skin->dressedAs(), "char_stickman");
  EXPECT_EQ(p2.parts[1]->sprite, "char_stickman_body1");
}

// Wings run from 1 to 4. 0 means none, and 5 and -1 check that a number outside the range hides
// everything instead of indexing past the list.
TEST_F(ReSkinTest, PlayerOneShowsExactlyTheProfileWingAndNoneForUnknownNumbers) {
  struct Case {
    int wing;
    std::vector<bool> shown;
  } cases[] = {
      {0, {false, false, false, false}},  {1, {true, false, false, false}}, {2, {false, true, false, false}},
      {4, {false, false, false, true}},   {5, {false, false, false, false}}, {-1, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    Manager::database->idWing1 = c.wing;
    // Starting with wings 1, 2 and 4 shown proves that the leftovers of the scene are switched
    // off, not merely that the chosen wing is switched on.
    Fighter p1 = MakeFighter(true, {true, true, false, true});
    Run();
    EXPECT_EQ(Shown(p1.wings), c.shown) << "wing " << c.wing;
  }
}

TEST_F(ReSkinTest, PlayerTwoFollowsItsProfileWingOnlyInTwoPlayerMatches) {
  Manager::database->idWing2 = 3;
  const std::vector<bool> scene{true, false, false, true};
  for (GameMode mode : {GameMode::Story, GameMode::Survival, GameMode::TwoPlayer}) {
    manager_->gameMode = mode;
    Fighter p2 = MakeFighter(false, scene);
    Run();
    // Outside two-player matches the scene's wings stay exactly as they were, although the profile
    // asks for wing 3. Quick play is left out because its opponent draws for a wing.
    std::vector<bool> expected = mode == GameMode::TwoPlayer ? std::vector<bool>{false, false, true, false} : scene;
    EXPECT_EQ(Shown(p2.wings), expected) << int(mode);
  }
}

// A story boss wears its wing for its own match; the two-player choice in the profile stays.
TEST_F(ReSkinTest, AStoryBossWearsTheMatchWingWithoutTouchingTheProfile) {
  Manager::database->idWing2 = 3;
  manager_->gameMode = GameMode::Story;
  const std::vector<bool> scene{true, false, false, true};
  for (int wing : {0, 1}) {
    // 0 means that the match sets no wing, which leaves the scene's wings 1 and 4 showing. 1 shows
    // wing 1 alone and switches wing 4 off.
    manager_->storyOpponentWing = wing;
    Fighter p2 = MakeFighter(false, scene);
    Run();
    const std::vector<bool> bossWing{true, false, false, false};
    EXPECT_EQ(Shown(p2.wings), wing ? bossWing : scene) << wing;
  }
  EXPECT_EQ(Manager::database->idWing2, 3);
}

TEST_F(ReSkinTest, TheQuickPlayOpponentKeepsItsFirstRoundWingDrawForTheWholeMatch) {
  manager_->gameMode = GameMode::QuickPlay;
  struct Case {
    int draw;
    bool winged;
  } cases[] = {{1, true}, {15, true}, {16, false}, {99, false}};
  // Draws up to 15 win the wing, so 15 and 16 pin the limit from both sides. With draw 16 the
  // cache starts as true, the first round must turn it to false, and a later fighter that starts
  // with wing 1 shown must lose it.
  for (const Case& c : cases) {
    UseDraws({c.draw});
    manager_->curBo = 0;
    manager_->cacheWingOnline = !c.winged;  // a previous match's outcome must not carry over
    Fighter first = MakeFighter(false);
    Run();
    EXPECT_EQ(first.wings[0]->activeSelf(), c.winged) << "draw " << c.draw;
    EXPECT_EQ(manager_->cacheWingOnline, c.winged) << "draw " << c.draw;

    // Later rounds of the match draw nothing and show wing 1 exactly as cached, whatever the scene has.
    UseDraws({1});
    // Any round index above 0 is a later round. The script now holds a winning draw, so drawing
    // again would wrongly give a wing to the rows that lost.
    manager_->curBo = 2;
    // Wing 1 starts in the opposite state, so the cached outcome has to be applied and cannot
    // match by chance.
    Fighter later = MakeFighter(false, {!c.winged, false, false, false});
    Run();
    EXPECT_EQ(later.wings[0]->activeSelf(), c.winged) << "draw " << c.draw;
    EXPECT_EQ(random_->used(), 0u);
  }
}

// Calls ChooseWing directly, without a fighter or a world. The three conditions are changed one at
// a time around the single row that draws: wrong round, wrong mode, wrong side.
TEST(OpponentWing, OnlyTheQuickPlayOpponentDrawsAndOnlyInTheFirstRound) {
  struct Case {
    bool player1;
    GameMode mode;
    bool firstRound;
    bool draws;
  } cases[] = {
      {false, GameMode::QuickPlay, true, true},  {false, GameMode::QuickPlay, false, false},
      {false, GameMode::Story, true, false},     {false, GameMode::Survival, true, false},
      {false, GameMode::TwoPlayer, true, false}, {true, GameMode::QuickPlay, true, false},
  };
  for (const Case& c : cases) {
    ScriptedRandom random({1});
    WingSide side;
    side.player1 = c.player1;
    side.mode = c.mode;
    side.firstRound = c.firstRound;
    WingOutcome outcome = ChooseWing(side, random);
    // An empty drawn means that no draw took place, which differs from a draw that lost. The count
    // of used numbers confirms it from the generator's side.
    EXPECT_EQ(outcome.drawn.has_value(), c.draws) << c.player1 << int(c.mode) << c.firstRound;
    EXPECT_EQ(random.used(), c.draws ? 1u : 0u);
  }
}

TEST_F(ReSkinTest, ThreeCharactersSwitchOnTheirOwnEffectAndLeaveTheOtherListsAlone) {
  struct Case {
    const char* id;
    // The rows that start shown tell the two behaviours apart. The flash switches on its own list
    // and leaves the other two showing, whereas the captain, who has no effect, ends with all
    // three hidden.
    bool startShown;
    std::vector<bool> shown;  // the flash, deadpool and batman lists
  } cases[] = {
      {"char_flash", false, {true, false, false}},   {"char_deadpool", false, {false, true, false}},
      {"char_batman", false, {false, false, true}},  {"char_flash", true, {true, true, true}},
      {"char_captain", true, {false, false, false}},
  };
  for (const Case& c : cases) {
    Manager::database->idCharacter = c.id;
    Fighter p1 = MakeFighter(true);
    // Set after the fighter is built but before the frame that dresses it, so the appearance finds
    // this state.
    for (auto* fx : p1.fx) fx->SetActive(c.startShown);
    Run();
    EXPECT_EQ(Shown(p1.fx), c.shown) << c.id << c.startShown;
  }
}

TEST(SpriteCopy, ItsSpriteIsEnabledExactlyWhileTheFollowedOneIs) {
  rd::World world;
  auto* followed = world.CreateObject("Corps")->AddComponent<rd::SpriteRenderer>();
  rd::GameObject* copy = world.CreateObject("Ombre");
  auto* own = copy->AddComponent<rd::SpriteRenderer>();
  copy->AddComponent<SpriteCopy>()->CopiedSprite.Reset(followed);
  // Starting with false shows that a copy is switched off too, and the further steps cover both
  // changes. One frame has to be enough each time.
  for (bool enabled : {false, true, false}) {
    followed->SetEnabled(enabled);
    world.Frame(0.02f);
    EXPECT_EQ(own->enabled(), enabled);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Colours run from 0 to 14 and accessories from 0 to 29. Stepping past either end wraps round, so
// 14 goes to 0 and 0 goes back to 14.
TEST(AppearanceOptions, ColourAndAccessorySteppingWrapsAndAsksTheMenuToRefresh) {
  rd::World world;
  auto* config = world.CreateObject("GameManager")->AddComponent<GameManager>();
  struct Case {
    void (*step)(GameManager&);
    // A pointer to the member that the step should change, which lets one loop cover eight
    // functions working on four different fields.
    int GameManager::*index;
    int from, to;
  } cases[] = {
      {OnColorNext, &GameManager::player1Skin, 14, 0},   {OnColorPrev, &GameManager::player1Skin, 0, 14},
      {OnColorNextRed, &GameManager::player2Skin, 3, 4}, {OnColorPrevRed, &GameManager::player2Skin, 0, 14},
      {OnCustomNext, &GameManager::AccessoryB, 29, 0},   {OnCustomPrev, &GameManager::AccessoryB, 0, 29},
      {OnCustomNextRed, &GameManager::AccessoryR, 29, 0}, {OnCustomPrevRed, &GameManager::AccessoryR, 7, 6},
  };
  for (const Case& c : cases) {
    config->*c.index = c.from;
    // Cleared for each row, so the flag seen below was raised by this step and not by the one
    // before.
    config->ResetMenuScreen = false;
    c.step(*config);
    EXPECT_EQ(config->*c.index, c.to) << c.from;
    EXPECT_TRUE(config->ResetMenuScreen);
  }
  // Besides moving the index, a step also stores the matching colour, and this pair checks one
  // colour per player.
  config->player1Skin = 13;
  OnColorNext(*config);
  EXPECT_EQ(config->skinColor, (rd::Color{1, 0, 1, 1}));  // 14 is magenta
  config->player2Skin = 14;
  OnColorNextRed(*config);
  EXPECT_EQ(config->skinColor2, (rd::Color{1, 1, 1, 1}));  // 0 is white
}

TEST(AppearanceOptions, LockMarkersOfThePanelFollowTheSavedLockOfTheNewAccessory) {
  rd::World world;
  auto* config = world.CreateObject("GameManager")->AddComponent<GameManager>();
  // A saved 1 under "LockFace" plus the accessory number means locked.
  rd::Services::Of(world).prefs().SetInt("LockFace5", 1);
  // Three objects share one name on purpose: every marker of the panel has to follow the lock, not
  // just the first one found.
  rd::GameObject* blue[] = {world.CreateObject("Verrou Bleu"), world.CreateObject("Verrou Bleu"), world.CreateObject("Verrou Bleu")};
  rd::GameObject* red = world.CreateObject("Verrou Rouge");
  config->AccessoryB = 4;
  OnCustomNext(*config);
  for (auto* marker : blue) EXPECT_TRUE(marker->activeSelf());
  EXPECT_TRUE(red->activeSelf());  // the other panel is not touched
  // Moves from accessory 5 to 6, for which no lock is saved, so the markers go away.
  OnCustomNext(*config);
  for (auto* marker : blue) EXPECT_FALSE(marker->activeSelf());
  config->AccessoryR = 6;
  // Steps back from 6 to 5, the locked accessory, and so reads the same saved lock through the
  // other panel.
  OnCustomPrevRed(*config);
  EXPECT_TRUE(red->activeSelf());
}

TEST(AppearanceOptions, MenuPreviewsShowOnlyTheChosenAccessoryAndWeapon) {
  rd::World world;
  auto* config = world.CreateObject("GameManager")->AddComponent<GameManager>();
  std::vector<SkinBlue*> skins;
  for (int num : {0, 1, 2}) {
    rd::GameObject* o = world.CreateObject("Skin");
    o->AddComponent<rd::SpriteRenderer>();
    skins.push_back(o->AddComponent<SkinBlue>());
    skins.back()->num = num;
  }
  std::vector<WeaponRed*> weapons;
  // Numbers with a gap show that a weapon is matched by its num and not by its place in the list.
  for (int num : {3, 7}) {
    weapons.push_back(world.CreateObject("Arme")->AddComponent<WeaponRed>());
    weapons.back()->num = num;
  }
  config->skinColor = rd::Color{0, 1, 1, 1};
  config->AccessoryB = 1;
  config->weaponR = 7;
  ChangeSkinsPlayer1(*config);
  ChangeWeaponPlayer2(*config);
  EXPECT_FALSE(skins[0]->gameObject().activeSelf());
  EXPECT_TRUE(skins[1]->gameObject().activeSelf());
  EXPECT_EQ(skins[1]->gameObject().GetComponent<rd::SpriteRenderer>()->color, config->skinColor);
  EXPECT_FALSE(weapons[0]->gameObject().activeSelf());
  EXPECT_TRUE(weapons[1]->gameObject().activeSelf());
  // The second call must also hide what the first one showed, so changing the accessory leaves no
  // old preview behind.
  config->AccessoryB = 2;
  ChangeSkinsPlayer1(*config);
  EXPECT_FALSE(skins[1]->gameObject().activeSelf());
  EXPECT_EQ(skins[2]->gameObject().GetComponent<rd::SpriteRenderer>()->color, rd::Color{});  // only accessory 1 is tinted
}

}  // namespace
}  // namespace game
