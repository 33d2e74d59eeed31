/*
 * Holds an flock on a file in the data folder for as long as the DataDirLock lives; a second
 * process that asks for it is refused at once instead of waiting.
 */
#include "engine/services/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rd {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::string& dataDir, bool* inUse, std::string* error) {
  *inUse = false;
  std::string path = dataDir + "/" + kFileName;
  // O_CLOEXEC keeps a program started with exec from inheriting the descriptor and with it the
  // lock.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    *inUse = errno == EWOULDBLOCK;
    *error = path + ": " + std::strerror(errno);
    // errno is read before this, because close may change it.
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() { close(fd_); }

}  // namespace rd
