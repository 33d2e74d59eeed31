/*
 * Fills one ranking row from a player record. Init copies the record into data, sets the texts and
 * sprites, then leaves weapon, place and picture to their own steps. The picture may arrive later
 * through ServicesManager, so data also serves to check that the row still shows the same player.
 * Widgets that are not set are skipped.
 */
#include "game/online/ui_ranking_item.h"

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager.h"
#include "game/online/services_manager.h"

namespace game {

void UIRankingItem::Fields(UIRankingItem& item, rd::FieldReader& f) {
  f.Ref("imgAvatar", &item.imgAvatar)
      .Ref("textName", &item.textName)
      .Ref("textTotal", &item.textTotal)
      .Ref("textWinrate", &item.textWinrate)
      .Ref("textIndexRanking", &item.textIndexRanking)
      .Ref("imgFlag", &item.imgFlag)
      .Ref("imgTopCharacter", &item.imgTopCharacter)
      .Ref("imgTopWeapon", &item.imgTopWeapon)
      .Ref("indexRanking", &item.indexRanking);
}

namespace {

void SetText(const rd::Handle<rd::Label>& label, std::string text) {
  if (rd::Label* l = label.live()) l->text = std::move(text);
}

// No sprite hides the image's object, so a reused row does not keep the last player's sprite.
void SetSprite(const rd::Handle<rd::Image>& image, const std::optional<std::string>& sprite) {
  rd::Image* i = image.live();
  if (!i) return;
  i->gameObject().SetActive(sprite.has_value());
  if (sprite) i->sprite = *sprite;
}

}  // namespace

// Medals count from 0 and places from 1: place 2 gives medal 1 and no label, place 4 gives medal
// -1 and "4", and place 0 gives medal -1 and no label.
UIRankingItem::Place UIRankingItem::PlaceOf(int place) {
  if (place >= 1 && place <= kMedals) return {place - 1, ""};
  if (place > kMedals) return {-1, std::to_string(place)};
  return {};
}

void UIRankingItem::Init(const FacebookUser& user, bool isOnline, bool isUser) {
  data = user;
  SetText(textName, data.userName);
  SetText(textTotal, std::to_string(isOnline ? data.onlineTotal : data.maxRound));
  SetText(textWinrate, isOnline ? std::to_string(data.onlineWinrate) + "%" : std::to_string(data.totalSurvival));
  // An empty country code leaves the flag image as it is, while an unknown one shows the neutral
  // flag.
  if (!data.countryCode.empty()) SetSprite(imgFlag, ServicesManager::FlagSprite(data.countryCode));
  // Without a Manager there is no source for character and weapon sprites, and both images are
  // hidden.
  Manager* manager = Manager::Existing();
  SetSprite(imgTopCharacter, manager ? manager->GetAvatarSprite(data.topCharacter) : std::nullopt);
  ShowWeapon(manager ? manager->GetWeaponPicture(data.topWeapon) : nullptr);
  // For the player's own row the board picks the field: positionOnline or positionSurvival.
  ShowPlace(!isUser ? data.position : isOnline ? data.positionOnline : data.positionSurvival);
  ShowPicture();
}

// The weapon sits in its frame (the image's parent) as it does in the collection's tiles.
void UIRankingItem::ShowWeapon(const WeaponPicture* picture) {
  rd::Image* image = imgTopWeapon.live();
  if (!image) return;
  image->gameObject().SetActive(picture != nullptr);
  if (!picture) return;
  image->sprite = picture->sprite;
  rd::GameObject* frame = image->gameObject().parent();
  auto* frameRect = frame ? frame->GetComponent<rd::RectTransform>() : nullptr;
  auto* rect = image->gameObject().GetComponent<rd::RectTransform>();
  if (!frameRect || !rect) return;
  // Centre and size are scaled by the frame's width alone, so the weapon keeps its proportions: in
  // a frame 120 wide, a size of 0.5 becomes 60 and a centre offset of 0.1 becomes 12.
  float side = frameRect->sizeDelta.x;
  rect->SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, picture->center * side, picture->size * side);
}

void UIRankingItem::ShowPlace(int place) {
  Place shown = PlaceOf(place);
  SetText(textIndexRanking, shown.label);
  rd::GameObject* medals = indexRanking.live();
  if (!medals) return;
  const auto& children = medals->children();
  // Every child is set, on or off, so a medal from an earlier Init goes out. The index is cast to
  // int so that medal -1 matches no child and hides them all.
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) == shown.medal);
}

// The designed picture stays until the player's own comes; one that never comes leaves it.
void UIRankingItem::ShowPicture() {
  // A record that already names a downloaded picture needs no request.
  if (!data.avatar.empty()) {
    if (rd::Image* image = imgAvatar.live()) image->picture = data.avatar;
    return;
  }
  if (data.avatarURL.empty()) return;
  rd::Handle<UIRankingItem> self(this);
  ServicesManager::Instance()->LoadImgEnumerator(data.avatarURL, [self, url = data.avatarURL](const std::string& picture) {
    UIRankingItem* item = self.live();
    // Init may have given the row to another player during the download; comparing addresses drops
    // the late picture.
    if (!item || item->data.avatarURL != url) return;
    // Keeping the store name in data lets a record copied from this row show its picture without
    // asking again.
    item->data.avatar = picture;
    if (rd::Image* image = item->imgAvatar.live()) image->picture = picture;
  });
}

}  // namespace game
