/*
 * Shows one child picture by its index and switches the others off. The chosen number is kept in
 * picture, which Awake applies when the object starts.
 */
#include "game/arenas/arena_background.h"

#include <string>

#include "engine/core/field_reader.h"
#include "engine/core/game_object.h"

namespace game {

void ArenaBackground::Awake() { ShowOnly(picture); }

void ArenaBackground::ChangeBG(int number) {
  if (number < 0 || number >= pictureCount()) return;  // an unknown picture keeps the current one
  picture = number;
  ShowOnly(number);
}

// Switches off the parent and leaves the children's own states alone, so a later ChangeBG alters
// the choice without bringing the background back.
void ArenaBackground::HideBG() { gameObject().SetActive(false); }

int ArenaBackground::pictureCount() const { return static_cast<int>(gameObject().children().size()); }

void ArenaBackground::ShowOnly(int number) {
  auto& pictures = gameObject().children();
  for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(static_cast<int>(i) == number);
}

void ArenaBackground::Fields(ArenaBackground& b, rd::FieldReader& f) {
  f.Int("picture", &b.picture, 0, 4);
}

}  // namespace game
