#pragma once
// The main menu's cross-promotion banner: from the third menu start on it shows the clip of a
// randomly picked app of ours that is not installed yet, and a tap opens that app's store page.
// In every other case it hides itself. On the desktop the clip is a picture of the sprite atlas.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace rd {
class FieldReader;
class Image;
}  // namespace rd

namespace game {

class MoreGame final : public rd::Behaviour {
 public:
  static void Fields(MoreGame& m, rd::FieldReader& f);

  static constexpr const char* kCounterKey = "moregame";
  static constexpr int kFirstShowingStart = 3;

  std::vector<std::string> packageName;  // app package ids
  std::vector<std::string> path;         // the clip of each package, same order
  rd::Handle<rd::Image> videoPlayer;     // where the clip plays; unset: the image on this object

  void Start() override;
  // The banner's button.
  void OnClickBt();
  // The package on show, or "" while hidden.
  const std::string& shownPackage() const { return shown_; }

 private:
  std::string shown_;
};

}  // namespace game
