// The interface's parts as prefabs name them; each reads its designer fields in its own Fields.
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace rd {

void RegisterUiTypes(ComponentRegistry& types) {
  types.Register<Canvas>("Canvas");
  types.Register<RectTransform>("RectTransform");
  types.Register<GridLayout>("GridLayout");
  types.Register<Image>("Image");
  types.Register<Label>("Label");
  types.Register<Button>("Button");
  types.Register<Toggle>("Toggle");
  types.Register<Slider>("Slider");
  types.Register<RectMask>("RectMask");
  types.Register<ScrollView>("ScrollView");
  types.Register<Popup>("Popup");
}

}  // namespace rd
