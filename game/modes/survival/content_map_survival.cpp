/*
 * Fills a piece's enemy spawn points and item places from the data fields named here.
 */
#include "game/modes/survival/content_map_survival.h"

#include "engine/core/field_reader.h"

namespace game {

void ContentMapSurvival::Fields(ContentMapSurvival& c, rd::FieldReader& f) {
  f.RefList("listPosCreateAI", &c.listPosCreateAI).Ref("posItemHeal", &c.posItemHeal).Ref("posItemShield", &c.posItemShield);
}

}  // namespace game
