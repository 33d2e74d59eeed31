#pragma once
// One running game per data folder. Each instance saves its whole profile, so a second one on the
// same folder would undo the first one's progress with its next save. The lock is an flock on a
// file in the folder: the system releases it when the process ends, however it ends, so a killed
// game never leaves the folder locked.
#include <memory>
#include <string>

namespace rd {

class DataDirLock {
 public:
  // The lock on dataDir (which must exist). Null when it is not taken: *inUse tells whether
  // another process holds it; otherwise *error says why the lock file could not be used.
  static std::unique_ptr<DataDirLock> Acquire(const std::string& dataDir, bool* inUse, std::string* error);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

  static constexpr const char* kFileName = "ragduel.lock";

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rd
