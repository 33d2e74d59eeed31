// The map screen's set-up and its buttons: picking a level, fighting it, leaving.
#include "game/modes/story/ui_story_manager.h"

#include "engine/core/field_reader.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "game/ads/orvane_constant.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/core/scene_names.h"
#include "game/duel/game_manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/menus/backkey_manager.h"
#include "game/menus/loading_anim.h"
#include "game/menus/menu_popup.h"
#include "game/modes/story/story_rules.h"
#include "game/modes/story/story_store.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

// The quoted names are the keys the scene data uses, so they stay as spelt even where they differ
// from the member: "activeStart" and "notActiveStart" fill activeStar and inactiveStar.
// PagePosition divides by pageWidth, which is why its range begins at 1 and not at 0.
void UIStoryManager::Fields(UIStoryManager& u, rd::FieldReader& f) {
  f.PrefabFile("pagePrefab", &u.pagePrefab)
      .PrefabFile("levelPrefab", &u.levelPrefab)
      .PrefabFile("pathDotPrefab", &u.pathDotPrefab)
      .PrefabFile("rewardMarkPrefab", &u.rewardMarkPrefab)
      .String("activeStart", &u.activeStar)
      .String("notActiveStart", &u.inactiveStar)
      .Ref("contentMap", &u.contentMap)
      .Ref("buttonFight", &u.buttonFight)
      .Ref("handFocus", &u.handFocus)
      .Ref("buttonBack", &u.buttonBack)
      .Ref("buttonPrevious", &u.buttonPrevious)
      .Ref("buttonNext", &u.buttonNext)
      .Ref("popupReward", &u.popupReward)
      .RefList("panelTypeReward", &u.panelTypeReward)
      .Ref("reward1", &u.reward1)
      .Ref("reward2", &u.reward2)
      .Ref("slider", &u.slider)
      .Ref("popUpComingSoon", &u.popUpComingSoon)
      .Ref("worldMapComingSoon", &u.worldMapComingSoon)
      .Ref("textWorldMapComingSoon", &u.textWorldMapComingSoon)
      .Ref("textWorldName", &u.textWorldName)
      .Ref("animDialogue", &u.animDialogue)
      .Ref("charDialogue", &u.charDialogue)
      .Ref("dialogueText", &u.dialogueText)
      .Ref("dialogueName", &u.dialogueName)
      .Ref("swipeArea", &u.swipeArea)
      .Float("pageWidth", &u.pageWidth, 1, 100000);
}

DataStory& UIStoryManager::record() const { return StoryStore::dataStory(); }

// Reads and parses the campaign into content_, and returns whether there is one to show. The
// parser needs the Manager's setting, so without a Manager this gives up before reading and logs
// nothing. An unreadable file and a failed parse share one error list and end in a single log
// entry.
bool UIStoryManager::LoadContent() {
  Manager* m = Manager::Existing();
  if (!m) return false;
  std::vector<std::string> errors;
  std::optional<std::string> text = rd::Services::Of(world()).resources().ReadText(kStoryContentPath);
  if (!text) errors.push_back(std::string("cannot read ") + kStoryContentPath);
  else content_ = ParseStoryContent(*text, m->setting, &errors);
  if (!content_) rd::LogWithDetails(rd::LogLevel::kError, "ragduel", "the story map cannot be shown:", errors);
  return content_.has_value();
}

void UIStoryManager::Start() {
  // The back key is bound before the content is loaded, so that a map without a campaign can still
  // be left with it.
  if (BackKeyManager* keys = BackKeyManager::Instance()) {
    keys->ChangeCurrentPopup(CurrentPopup::MenuStoryMode);
    keys->SetBackAction(BackAction::CloseStoryMode, [this] { ButtonCloseStoryMode(); }, this);
  }
  if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundBG(TypeSoundBG::Menu);
  WireButtons();
  hud::SetText(textWorldMapComingSoon, kComingSoonLabel);
  hud::SetShown(animDialogue, false);
  if (!LoadContent()) {
    // Without a campaign to show, the map offers only the way back.
    for (auto* o : {&buttonFight, &handFocus, &reward1, &reward2, &buttonPrevious, &buttonNext}) hud::SetShown(*o, false);
    return;
  }
  // The record is fitted to the loaded content first, because BuildPages reads stars and the
  // frontier from it for each level it draws.
  GrowDataStory(record(), static_cast<int>(content_->worlds.size()), kLevelsPerWorld);
  indexMapSelect_ = record().curWorldMap;
  BuildPages();
  hud::SetShown(buttonFight, false);
  hud::SetShown(handFocus, false);
  bool finished = Manager::Existing() && StoryStore::StoryFinished(rd::Services::Of(world()).prefs());
  // This has to follow BuildPages, since SelectLevel refuses a world that has no entry in pages_.
  // Once the story is finished nothing is chosen in advance, and the fight button and hand stay
  // hidden until the player picks a level.
  if (!finished) SelectLevel(record().curWorldMap, record().curProgress);
  // The page asked for is already indexMapSelect_, so ShowPage puts the map in place at once
  // instead of sliding, and sets the world's name and the arrows.
  ShowPage(indexMapSelect_);
  BuildRewardTrack();
  // Pays for points that were already on the record when the map opened.
  CheckReward();
  if (Manager::hooks.loadFullAds) {
    Manager::hooks.loadFullAds("back_menu");
    Manager::hooks.loadFullAds("end_game");
  }
}

void UIStoryManager::WireButtons() {
  hud::OnClick(buttonFight, this, [this] { ButtonStartStoryMode(); });
  hud::OnClick(buttonBack, this, [this] { ButtonCloseStoryMode(); });
  // Neither arrow checks its range: ShowPage ignores a page below 0 or above the number of worlds.
  // With 5 worlds, pages 0 to 4 are worlds, 5 is the coming-soon page, and a request for 6 does
  // nothing.
  hud::OnClick(buttonPrevious, this, [this] {
    hud::Click();
    ShowPage(indexMapSelect_ - 1);
  });
  hud::OnClick(buttonNext, this, [this] {
    hud::Click();
    ShowPage(indexMapSelect_ + 1);
  });
  if (rd::GameObject* close = popupReward.live() ? popupReward->Find("Content/ButtonClose") : nullptr)
    hud::OnClick(close->GetComponent<rd::Button>(), this, [this] { ClosePopupReward(); });
  if (rd::GameObject* close = popUpComingSoon.live() ? popUpComingSoon->Find("Content/ButtonClose") : nullptr)
    hud::OnClick(close->GetComponent<rd::Button>(), this, [this] { CloseComingSoon(); });
}

void UIStoryManager::ButtonSelectLevel(int index) { SelectLevel(indexMapSelect_, index); }

// Makes a level the current choice: checks that it may be played, hands the fight's settings to
// Manager and GameManager, then redraws the map around it. A refused level leaves the earlier
// choice untouched, because each check comes before the first write.
void UIStoryManager::SelectLevel(int world, int index) {
  Manager* m = Manager::Existing();
  // Once the screen is being left, the choice is frozen, so a late tap cannot change the opponent
  // under a fight that is loading.
  if (!m || !content_ || leaving_ || world < 0 || world >= static_cast<int>(pages_.size())) return;
  if (index < 0 || index >= kLevelsPerWorld) return;
  bool finished = StoryStore::StoryFinished(rd::Services::Of(this->world()).prefs());
  if (!LevelSelectable(record(), world, index, finished)) return;
  int stars = record().Stars(world, index);
  const std::string& enemy = content_->worlds[world].listIDEnemies[index];
  // These values outlive the map and are how the choice reaches the fight. They are written at
  // selection, so ButtonStartStoryMode has only the mode left to set.
  m->idCurEnemyStory = enemy;
  m->factorHealthStory = StoryHealthFactor(stars);
  m->indexMapSelected = world;
  m->indexLevelSelected = index;
  m->storyOpponentWing = IsBossLevel(index) ? 1 : 0;
  if (GameManager* config = GameManager::Existing()) config->AiLevel = StoryAiLevel(world, index);
  // ShowLevel decides on the highlight by comparing with selectedWorld_ and selectedLevel_. Both
  // must therefore change before the old level is redrawn, or it would keep its highlight, and the
  // old pair is saved here to find it again.
  int previousWorld = selectedWorld_, previousLevel = selectedLevel_;
  selectedWorld_ = world;
  selectedLevel_ = index;
  // On the first selection the previous world is -1 and there is nothing to clear.
  if (previousWorld >= 0) ShowLevel(previousWorld, previousLevel);
  // Drawing the newly selected level also moves the pointing hand onto it.
  ShowLevel(world, index);
  hud::SetShown(buttonFight, true);
  if (rd::GameObject* label = buttonFight.live() ? buttonFight->Find("TextOpponent") : nullptr)
    if (auto* text = label->GetComponent<rd::Label>()) text->text = CharacterDisplayName(enemy, enemy);
  if (IsBossLevel(index)) OpenDialogue(content_->listDataString[BossLineIndex(world, index)], enemy);
  else CloseDialogue();
}

// Starts the chosen fight. Without a selection it does nothing, and leaving_ is set only after
// that check, so an early press does not lock the screen.
void UIStoryManager::ButtonStartStoryMode() {
  Manager* m = Manager::Existing();
  if (!m || leaving_ || selectedWorld_ < 0) return;
  // Nothing in this class clears leaving_ again: from here on, further presses of fight or back
  // and new selections are ignored while the scene changes.
  leaving_ = true;
  hud::Click();
  m->gameMode = GameMode::Story;
  m->ResetStory();
  if (LoadingAnim* loading = LoadingAnim::Existing()) loading->CallStartLoading();
  // GameManager, when there is one, takes over the start of the fight; otherwise the gameplay
  // scene is loaded directly.
  if (GameManager* config = GameManager::Existing()) config->OnSinglePlayClick();
  else world().LoadScene(kGamePlayScene);
  Orvane::Constant::LogUIInteraction("menu", "click", "play_story_mode");
}

void UIStoryManager::ButtonCloseStoryMode() {
  // Shares its flag with the fight button, so whichever is pressed first decides the next scene.
  if (leaving_) return;
  leaving_ = true;
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundClickButton(TypeSoundClick::Back);
  world().LoadScene(kMenuScene);
  Orvane::Constant::LogUIInteraction("menu", "click", "close_story_mode");
}

void UIStoryManager::CloseComingSoon() {
  if (MenuPopup* popup = popUpComingSoon.live() ? popUpComingSoon->GetComponent<MenuPopup>() : nullptr) popup->Close();
}

}  // namespace game
