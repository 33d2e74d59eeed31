/*
 * Gives a prize screen its draws, button actions, videos and price check, with free functions that
 * set labels and pictures and start the menu's fly-ins. Handles, the manager, the menu and the ads
 * are looked up again at each call, and where one is missing the step is skipped, refused or
 * answered with an empty value. CanPay only compares the balance with the price, so taking the
 * coins is left to its caller.
 */
#include "game/rewards/reward_screen.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/services/services.h"
#include "game/ads/ads_manager.h"
#include "game/core/manager.h"
#include "game/menus/ui_menu_manager.h"
#include "game/rewards/rewards_catalogue.h"
#include "game/strings_sound/resource_manager.h"

namespace game {

WholeNumbers& RewardScreen::Numbers() {
  // A source set in numbers wins at each call, so it can be swapped between draws; it is not owned
  // and must outlive them. The stream is wrapped at first need and then kept.
  if (numbers) return *numbers;
  if (!stream_) stream_.emplace(rd::Services::Of(world()).Stream("rewards"));
  return *stream_;
}

void RewardScreen::OnPress(const rd::Handle<rd::GameObject>& button, std::function<void()> action) {
  rd::GameObject* o = button.live();
  auto* b = o ? o->GetComponent<rd::Button>() : nullptr;
  if (!b) return;
  b->clickSound.clear();  // each action plays the click it calls for
  b->onClick.AddListener(this, std::move(action));
}

void RewardScreen::Video(const char* placement, std::function<void()> watched) {
  if (AdsManager* ads = AdsManager::Existing()) ads->ShowRewarded(std::move(watched), placement, *this);
}

bool RewardScreen::CanPay(int price) {
  // A balance equal to the price is enough; a missing database counts as unable to pay.
  if (Manager::database && Manager::database->Coin() >= price) return true;
  if (Manager* m = Manager::Existing()) m->ShowMessage(ResourceManager::GetString("toast_not_enough_coins"));
  if (UIMenuManager* menu = UIMenuManager::Existing()) {
    LeaveForFreeCoins();
    menu->freeCoin.OpenPopupFreeCoin();
  }
  return false;
}

const std::vector<std::string>& CatalogueCharacterIds() {
  // Static, because the function returns a reference that must stay valid when there is no
  // manager.
  static const std::vector<std::string> none;
  Manager* m = Manager::Existing();
  return m ? m->setting.listIdCharacter : none;
}

const std::string* CharacterAt(int position) {
  const auto& ids = CatalogueCharacterIds();
  // The pointer leads into the manager's own list, so it holds only while that list is unchanged.
  return position >= 0 && position < static_cast<int>(ids.size()) ? &ids[static_cast<size_t>(position)] : nullptr;
}

void FlyInPrize(int coins, int gems) {
  constexpr int kCoinAnchor = 3, kGemAnchor = 4;
  UIMenuManager* menu = UIMenuManager::Existing();
  if (!menu) return;
  if (gems > 0) menu->CallStartEffectGem(kGemAnchor, gems);
  if (coins > 0) menu->CallStartEffectCoin(kCoinAnchor, coins);
}

void ShowCoinsBeforeFlyIn(int owedCoins) {
  UIMenuManager* menu = UIMenuManager::Existing();
  if (!menu || !Manager::database) return;
  // Only the label changes: with a balance of 3500 and 500 coins owed it reads 3000.
  SetText(menu->textCoin, std::to_string(Manager::database->Coin() - owedCoins));
}

void SetShown(const rd::Handle<rd::GameObject>& object, bool shown) {
  if (rd::GameObject* o = object.live()) o->SetActive(shown);
}

void SetText(const rd::Handle<rd::Label>& label, const std::string& text) {
  if (rd::Label* l = label.live()) l->text = text;
}

void SetInteractable(const rd::Handle<rd::GameObject>& button, bool interactable) {
  rd::GameObject* o = button.live();
  if (auto* b = o ? o->GetComponent<rd::Button>() : nullptr) b->interactable = interactable;
}

void ShowWeaponPicture(rd::Image& picture, int index) {
  const auto& pictures = RewardsCatalogue::Get().weaponPictures;
  // This path also serves a refused catalogue, whose picture list is empty. The picture's box
  // keeps the size it had.
  if (index < 0 || index >= static_cast<int>(pictures.size())) {
    Manager* m = Manager::Existing();
    picture.sprite = m ? m->GetAvatarWeapon(index).value_or("") : "";
    return;
  }
  const RewardPicture& shown = pictures[static_cast<size_t>(index)];
  picture.sprite = shown.sprite;
  if (auto* box = picture.gameObject().GetComponent<rd::RectTransform>()) box->sizeDelta = {shown.size[0], shown.size[1]};
}

std::string CharacterPicture(const std::string& id) {
  Manager* m = Manager::Existing();
  return m ? m->GetAvatarSprite(id).value_or("") : "";
}

}  // namespace game
