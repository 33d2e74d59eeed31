// The reward track: its two halves of marks along a slider, the marks of paid entries, and the
// popup that pays an entry once the points reach it. Entries are paid one after the other while
// their targets are reached, so a target passed on the way (or shared) still pays.
#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "game/core/display_names.h"
#include "game/core/manager.h"
#include "game/ingame_ui/hud_helpers.h"
#include "game/modes/story/story_popup.h"
#include "game/modes/story/story_rules.h"
#include "game/modes/story/story_store.h"
#include "game/modes/story/ui_story_manager.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

namespace {

// Entries 3 and 4 are read directly as the edges of the two halves, so the track needs more than
// four entries once the second half is shown.
constexpr int kFirstHalf = 4;  // entries 0..3 make the first half of the track

rd::GameObject* Child(rd::GameObject* root, const char* path) { return root ? root->Find(path) : nullptr; }

}  // namespace

// The marks of the entries in each half, spread along its slider by target.
void UIStoryManager::BuildRewardTrack() {
  const auto& track = content_->listDataRewards;
  rewardMarks_.clear();
  for (int i = 0; i < static_cast<int>(track.size()); ++i) {
    bool first = i < kFirstHalf;
    rd::GameObject* half = (first ? reward1 : reward2).live();
    rd::GameObject* mark = half ? rewardMarkPrefab.Instantiate(world(), Child(half, "Marks")) : nullptr;
    // A mark that could not be made is stored as null, which keeps each position in rewardMarks_
    // equal to its entry's index.
    rewardMarks_.push_back(mark);
    if (!mark) continue;
    mark->name = "Reward" + std::to_string(i + 1);
    // The first half runs from 0 to the target of entry 3, the second from the target of entry 4
    // to the last one. Entry 4 therefore sits at the very start of its half.
    int low = first ? 0 : track[kFirstHalf].target;
    int high = first ? track[kFirstHalf - 1].target : track.back().target;
    auto* rect = mark->GetComponent<rd::RectTransform>();
    // Equal ends would divide by zero, so the mark then keeps the template's anchors.
    if (rect && high > low) {
      // With a half running from 50 to 90, a target of 70 gives (70 - 50) / (90 - 50) = 0.5, the
      // middle. As an anchor this is a share of the parent's width, not a pixel position.
      float at = static_cast<float>(track[i].target - low) / static_cast<float>(high - low);
      rect->anchorMin.x = rect->anchorMax.x = at;
    }
    if (rd::GameObject* target = Child(mark, "Target"))
      if (auto* label = target->GetComponent<rd::Label>()) label->text = std::to_string(track[i].target);
  }
  // Leaving the popup by its back action goes through the same payment as its close button.
  if (auto* popup = popupReward.live() ? popupReward->GetComponent<StoryPopup>() : nullptr)
    popup->onBack = [this] { ClosePopupReward(); };
  ShowRewardTrack();
}

void UIStoryManager::ShowRewardTrack() {
  const auto& track = content_->listDataRewards;
  // curIndexReward serves both as the number of entries paid and as the index of the next one. At
  // 3 the first half is shown with three checks and one gift; at 4 the track moves on to the
  // second half.
  int paid = record().curIndexReward;
  bool firstHalf = paid < kFirstHalf;
  hud::SetShown(reward1, firstHalf);
  hud::SetShown(reward2, !firstHalf);
  for (int i = 0; i < static_cast<int>(rewardMarks_.size()); ++i) {
    rd::GameObject* mark = rewardMarks_[i];
    if (!mark) continue;
    if (rd::GameObject* gift = Child(mark, "Gift")) gift->SetActive(i >= paid);
    if (rd::GameObject* check = Child(mark, "Paid")) check->SetActive(i < paid);
  }
  rd::Slider* bar = slider.live();
  if (!bar) return;
  // One slider under both halves: its range is the half shown.
  bar->minValue = firstHalf ? 0.f : static_cast<float>(track[kFirstHalf].target);
  bar->maxValue = static_cast<float>(firstHalf ? track[kFirstHalf - 1].target : track.back().target);
  bar->SetValue(static_cast<float>(record().progressReward), false);
  if (rd::GameObject* points = Child(bar->gameObject().parent(), "Points"))
    if (auto* label = points->GetComponent<rd::Label>())
      label->text = ResourceManager::GetString("story_progress", record().progressReward,
                                               static_cast<int>(bar->maxValue));
}

void UIStoryManager::CheckReward() {
  // One popup at a time: while an entry is on show, its payment is still to come.
  if (!content_ || shownReward_) return;
  if (std::optional<int> due = RewardDue(record(), content_->listDataRewards)) ShowRewardPopup(*due);
}

void UIStoryManager::ShowRewardPopup(int entry) {
  auto* popup = popupReward.live() ? popupReward->GetComponent<StoryPopup>() : nullptr;
  Manager* m = Manager::Existing();
  if (!popup || !m) return;
  // Set only once the popup and Manager are known to exist. Otherwise it would name an entry
  // nobody can close, and CheckReward would stay blocked.
  shownReward_ = entry;
  const RewardStoryMode& reward = content_->listDataRewards[entry];
  for (int type = 0; type < static_cast<int>(panelTypeReward.size()); ++type)
    hud::SetShown(panelTypeReward[type], type == static_cast<int>(reward.type));
  rd::GameObject* panel = static_cast<size_t>(reward.type) < panelTypeReward.size()
                              ? panelTypeReward[static_cast<size_t>(reward.type)].live() : nullptr;
  std::string text;
  std::optional<std::string> icon;
  // The meaning of reward.index depends on the type: an amount for coins and gems, a position in a
  // list for the others.
  switch (reward.type) {
    case TypeReward::Coin:
    case TypeReward::Gem: text = std::to_string(reward.index); break;
    case TypeReward::Weapon:
      text = WeaponDisplayName(m->setting, reward.index);
      icon = m->GetAvatarWeapon(reward.index);
      break;
    case TypeReward::Character: {
      const std::string& id = m->setting.listIdCharacter[reward.index];
      text = CharacterDisplayName(id, id);
      icon = m->GetAvatarSprite(id);
      break;
    }
    case TypeReward::Wing:
      // The name is looked up one higher than the picture: index 2 asks for name 3 and picture 2.
      text = WingDisplayName(m->setting, reward.index + 1);
      icon = m->GetAvatarWing(reward.index);
      break;
  }
  if (rd::GameObject* amount = Child(panel, "Amount"))
    if (auto* label = amount->GetComponent<rd::Label>()) label->text = text;
  // Coins and gems leave icon empty, so their panel keeps the picture it already has.
  if (rd::GameObject* picture = Child(panel, "Icon"); picture && icon)
    if (auto* image = picture->GetComponent<rd::Image>()) image->sprite = *icon;
  popup->Open();
}

// Payment happens here, on closing, and not when the popup opens. A second call finds shownReward_
// empty and returns, so an entry is not paid twice.
void UIStoryManager::ClosePopupReward() {
  auto* popup = popupReward.live() ? popupReward->GetComponent<StoryPopup>() : nullptr;
  Manager* m = Manager::Existing();
  if (!shownReward_ || !m || !Manager::database) return;
  PayReward(*Manager::database, m->setting, content_->listDataRewards[*shownReward_], record());
  // Cleared after the payment, which still needs the index, and before the delayed CheckReward,
  // which would otherwise return at once.
  shownReward_.reset();
  // The payment touches both the player's data and the story record, so both are saved together.
  m->SaveData();
  StoryStore::SaveDataStory(rd::Services::Of(world()).prefs());
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundCoin();
  if (popup) popup->Close();
  ShowRewardTrack();
  // A second entry reached by the same points follows once this popup has closed.
  Invoke(0.35f, [this] { CheckReward(); });
}

}  // namespace game
