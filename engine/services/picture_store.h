#pragma once
// Pictures that came over the network (avatars), decoded to RGBA pixels and kept by name (their
// address) for image widgets to draw over their designed sprite. Each stored picture gets an id
// of its own, so a drawing side can cache its texture and know when it was replaced.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rd {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
  uint64_t id = 0;            // set by the store
};

class PictureStore {
 public:
  static constexpr int kMaxSide = 1024;  // a larger picture is refused when decoding
  static constexpr size_t kMaxPictures = 64;  // the oldest go first beyond this

  // A PNG (or any format the image library reads) as RGBA; null, with the reason, when the
  // bytes are not a picture or it is larger than kMaxSide on a side.
  static std::optional<Picture> Decode(const std::string& bytes, std::string* error = nullptr);

  // Writes the picture as a PNG file: beside the path first, then renamed over it, so a killed
  // game never leaves half a picture. False, with the reason, when it cannot.
  static bool WritePng(const Picture& picture, const std::string& path, std::string* error = nullptr);

  void Put(const std::string& name, Picture picture);
  const Picture* Find(const std::string& name) const;
  bool Has(const std::string& name) const { return Find(name) != nullptr; }

 private:
  std::map<std::string, std::shared_ptr<const Picture>> pictures_;
  std::vector<std::string> order_;  // oldest first
  uint64_t nextId_ = 1;
};

}  // namespace rd
