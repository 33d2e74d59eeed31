/*
 * Registers the round's set-up components, two of them with reader functions that bind prefab
 * field names to members. The readers only fill in values and references; nothing of the round is
 * started here.
 */
#include "game/duel/register_round_types.h"

#include "engine/core/registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/arenas/arena_table.h"
#include "game/duel/articulation.h"
#include "game/duel/camera_dual_joystick.h"
#include "game/duel/game_begin.h"

namespace game {

namespace {

void ReadGameBegin(GameBegin& g, rd::FieldReader& f) {
  f.Ref("rbjoueur1", &g.rbjoueur1).Ref("rbjoueur2", &g.rbjoueur2);
  // MapSelection and minMap share the arena table's first and last numbers as bounds, so a change
  // to those constants moves both ranges together.
  f.Int("count", &g.count, 0, 100000).Int("MapSelection", &g.MapSelection, kSurvivalArena, kUnboundedArenaNumber).Int("minMap", &g.minMap, kSurvivalArena, kUnboundedArenaNumber);
  f.Ref("NuageSystem", &g.NuageSystem).Ref("Soleil", &g.Soleil).Ref("SwordCharge", &g.SwordCharge);
  f.RefList("LimiteDeLaMap", &g.LimiteDeLaMap);
  f.Ref("BarreGauche", &g.BarreGauche).Ref("BarreDroite", &g.BarreDroite);
  f.Ref("ScoreGauche", &g.ScoreGauche).Ref("ScoreDroite", &g.ScoreDroite);
  f.Ref("Player1", &g.Player1).Ref("Player2", &g.Player2).Ref("TwoPLayer", &g.TwoPLayer);
  // The prefab calls this field camScript although the member is background; keep the string when
  // renaming the member.
  f.Ref("camScript", &g.background);
}

void ReadCamera(cameraDualJoystick& c, rd::FieldReader& f) {
  f.Ref("cam", &c.cam).Ref("Joueur", &c.Joueur).Ref("Joueur2", &c.Joueur2);
  f.Ref("player", &c.player).Ref("enemy", &c.enemy).Ref("BG", &c.BG);
  // The bounds of tailleCamera, like those of zoomOthor below, start at 0.5, which keeps zero and
  // negative sizes out of the range. The delay has no bounds.
  f.Float("tailleCamera", &c.tailleCamera, 0.5f, 200).Float("delay", &c.delay);
  f.Float("TwoPlayerFocusValue", &c.TwoPlayerFocusValue, 0, 200);
  f.Float("zoomOthor", &c.zoomOthor, 0.5f, 200).Float("timeZoom", &c.timeZoom, 0, 60);
  f.Float("xMofify", &c.xMofify).Float("yMofify", &c.yMofify);
}

}  // namespace

void RegisterRoundTypes(rd::ComponentRegistry& types) {
  types.Register<GameBegin>("GameBegin", ReadGameBegin);
  types.Register<cameraDualJoystick>("cameraDualJoystick", ReadCamera);
  // Registered without a reader function, unlike the two above.
  types.Register<Articulation>("Articulation");
}

}  // namespace game
