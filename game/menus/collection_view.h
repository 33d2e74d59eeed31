#pragma once
// Small null-safe helpers the collection screen's pieces share: a missing scene object is skipped.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/character_db.h"
#include "game/menus/collection_tile.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

// A click of the sound front, when there is one.
inline void PlayClick(TypeSoundClick type) {
  if (SoundManager* s = SoundManager::Existing()) s->PlaySoundClickButton(type);
}

inline void ShowObject(const rd::Handle<rd::GameObject>& object, bool shown) {
  if (rd::GameObject* o = object.live()) o->SetActive(shown);
}

// Calls fn on each press of the button on the object; an object without one is skipped.
inline void OnButtonClick(const rd::Handle<rd::GameObject>& target, rd::Object* owner, std::function<void()> fn) {
  rd::GameObject* o = target.live();
  if (!o) return;
  if (auto* button = o->GetComponent<rd::Button>()) button->onClick.AddListener(owner, std::move(fn));
}

// The same for a tile or a widget: the press of the button on its object.
inline void OnClick(rd::GameObject* object, rd::Object* owner, std::function<void()> fn) {
  if (!object) return;
  if (auto* button = object->GetComponent<rd::Button>()) button->onClick.AddListener(owner, std::move(fn));
}

template <class T>
void OnClick(const rd::Handle<T>& target, rd::Object* owner, std::function<void()> fn) {
  T* t = target.live();
  if constexpr (std::is_same_v<T, rd::GameObject>) OnClick(t, owner, std::move(fn));
  else if (t) OnClick(&t->gameObject(), owner, std::move(fn));
}

// The live tile at a position of a tab's tiles; null outside them.
template <class T>
T* TileAt(const std::vector<rd::Handle<T>>& tiles, int index) {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
  return tiles[static_cast<size_t>(index)].live();
}

inline void SetLabel(const rd::Handle<rd::Label>& label, const std::string& text) {
  if (rd::Label* l = label.live()) l->text = text;
}

inline void SetSprite(const rd::Handle<rd::Image>& image, const std::string& sprite) {
  if (rd::Image* i = image.live()) i->sprite = sprite;
}

// A tile's lock mark follows its record; a tile with no record shows no lock.
inline void ShowLockFor(const rd::Handle<rd::GameObject>& uiLock, const CharacterDB* record) {
  ShowObject(uiLock, record && !record->isUnlock);
}

// The unlock buttons and price labels of one tab; a tab without an offer leaves its handle empty.
struct OfferButtons {
  rd::Handle<rd::GameObject> tryVideo, coin, gem, video, shop;
  rd::Handle<rd::Label> coinText, gemText, videoText;
};

void HideOffers(const OfferButtons& b);
// Shows the buttons the tile offers, with its prices and the record's video count.
void ShowOffers(const CollectionTile& tile, const CharacterDB& record, const OfferButtons& b);

}  // namespace game
