#pragma once
// The story's world map ("StoryMode" scene): one page of ten levels per world along a path, a
// coming-soon page after the last, the selected level with the fight button and the pointing
// hand, the bosses' typed lines, and the reward track with its popup.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/prefab_ref.h"
#include "engine/core/scheduler.h"
#include "engine/core/sequence.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/modes/story/story_content.h"

namespace rd {
class FieldReader;
class GameObject;
}  // namespace rd

namespace game {

struct DataStory;
class StoryPopup;

class UIStoryManager final : public rd::Singleton<UIStoryManager> {
 public:
  static constexpr const char* IN_DIALOGUE = "In Dialogue";
  static constexpr const char* OUT_DIALOGUE = "In Dialogue_Reversed";
  static constexpr const char* kComingSoonLabel = "VERIV 2";

  // Designer data: templates, the screen's objects, the star looks.
  rd::PrefabRef pagePrefab, levelPrefab, pathDotPrefab, rewardMarkPrefab;
  std::string activeStar = "icon_star_on", inactiveStar = "icon_star_off";
  rd::Handle<rd::GameObject> contentMap, buttonFight, handFocus, buttonBack, buttonPrevious, buttonNext;
  rd::Handle<rd::GameObject> popupReward, reward1, reward2, popUpComingSoon, worldMapComingSoon, animDialogue;
  std::vector<rd::Handle<rd::GameObject>> panelTypeReward;  // by TypeReward
  rd::Handle<rd::Slider> slider;
  rd::Handle<rd::Label> textWorldMapComingSoon, textWorldName, dialogueText, dialogueName;
  rd::Handle<rd::Image> charDialogue;
  rd::Handle<rd::GameObject> swipeArea;
  float pageWidth = 1920;  // the page the levels and page positions are laid out for

  static void Fields(UIStoryManager& u, rd::FieldReader& f);

  void Start() override;
  void Update() override;

  // The level buttons of a world page; world defaults to the page shown.
  void ButtonSelectLevel(int index);
  void SelectLevel(int world, int index);
  void ButtonStartStoryMode();
  void ButtonCloseStoryMode();
  void ClosePopupReward();
  void CloseComingSoon();
  // Turns to a page (0 .. worlds; the last is the coming-soon page), sliding over timeSwipe.
  void ShowPage(int page);

  int indexMapSelect() const { return indexMapSelect_; }
  int selectedWorld() const { return selectedWorld_; }
  int selectedLevel() const { return selectedLevel_; }
  bool isSelectedBoss() const { return isSelectedBoss_; }
  const StoryContent* content() const { return content_ ? &*content_ : nullptr; }
  // The world pages and their level buttons, as built.
  rd::GameObject* LevelButton(int world, int level) const;

 private:
  struct Page {
    rd::GameObject* root = nullptr;
    std::vector<rd::GameObject*> levels;
  };

  bool LoadContent();
  void BuildPages();
  void BuildPage(int world);
  void BuildPath(int world, Page& page);
  void ShowLevel(int world, int level);
  void ShowWorldName();
  void WireButtons();
  void OnSwipe(float travel);

  void OpenDialogue(const std::string& sentence, const std::string& bossId);
  void CloseDialogue();
  rd::Sequence TypeSentence(std::string sentence);

  void BuildRewardTrack();
  void ShowRewardTrack();
  void CheckReward();
  void ShowRewardPopup(int entry);

  DataStory& record() const;

  std::optional<StoryContent> content_;
  std::vector<Page> pages_;
  std::vector<rd::GameObject*> rewardMarks_;
  int indexMapSelect_ = 0;
  int selectedWorld_ = -1, selectedLevel_ = -1;
  bool isSelectedBoss_ = false;
  bool leaving_ = false;
  std::optional<int> shownReward_;
  rd::TaskId typing_ = 0;
  float handRestY_ = 0;
  // A page is at least as wide as the screen, so a wide phone never sees the next world's edge;
  // the data's page positions are scaled to it.
  float pageStride_ = 1920, pageHeight_ = 1080;
  rd::Vec2 measuredWindow_{-1, -1};
  bool MeasurePages();
  void RefitPages();
  void FitPage(rd::GameObject* root, int page);
  float PagePosition(int page) const;  // the pointing hand's place over the selected level; it bobs about it
};

}  // namespace game
