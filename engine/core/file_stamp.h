#pragma once
// What a file looks like from outside (its size and time of change), so a loader that keeps what
// it read can tell whether reading the file again would find anything new: the simulator builds a
// world per match, and each would otherwise parse every sprite and rig file again.
#include <map>
#include <string>
#include <string_view>

namespace rd {

// "" when the file cannot be looked at.
std::string FileStamp(const std::string& path);

// The files a loader read whole, by path, with their stamps at the time.
class LoadedFiles {
 public:
  // Read before, and looking the same now.
  bool Unchanged(const std::string& path) const;
  void Loaded(const std::string& path);
  // What was read from files of this name was replaced by other means: read them again next time.
  void Forget(std::string_view fileName);

 private:
  struct Seen {
    std::string stamp;
    std::string fileName;
  };
  std::map<std::string, Seen, std::less<>> seen_;
};

}  // namespace rd
