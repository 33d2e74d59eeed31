#include "game/rewards/slot/reel_strip.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace game {

void ReelStrip::Fields(ReelStrip& r, rd::FieldReader& f) {
  f.RefList("symbols", &r.symbols).FloatList("places", &r.places).Float("cellHeight", &r.cellHeight, 1, 10000);
  if (r.places.size() != r.symbols.size()) f.Error("places", "expected one place for each symbol");
  for (float p : r.places)
    if (p < 0 || p > 1) f.Error("places", "expected places from 0 to 1");
}

void ReelStrip::SetOffset(float turns) {
  offset_ = turns;
  if (places.empty()) return;
  // A whole loop is as many cells as there are symbols; each symbol sits at its place less the
  // offset, wrapped into the half turn on either side of the window's middle.
  float loop = cellHeight * static_cast<float>(places.size());
  for (size_t i = 0; i < symbols.size() && i < places.size(); ++i) {
    rd::GameObject* symbol = symbols[i].live();
    auto* box = symbol ? symbol->GetComponent<rd::RectTransform>() : nullptr;
    if (!box) continue;
    float from = turns - places[i];
    from -= std::floor(from + 0.5f);  // into [-0.5, 0.5)
    box->anchoredPosition.y = from * loop;
  }
}

}  // namespace game
