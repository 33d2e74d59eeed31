/*
 * Checks at the end of each frame, once a scene is active, whether saving works, and shows a
 * single toast if not.
 */
#include "engine/ui/save_problem_notice.h"

#include "engine/core/world.h"
#include "engine/services/services.h"

namespace rd {

void SaveProblemNotice::EndFrame() {
  if (shown_ || world_.activeScene().empty()) return;
  Services& services = Services::Of(world_);
  if (services.savingProblem().empty() && services.prefs().saving()) return;
  shown_ = true;
  services.system().ShowToast(kText);
}

}  // namespace rd
