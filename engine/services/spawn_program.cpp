/*
 * Starts a child process straight from an argument list and turns a failed start into -1 plus a
 * readable reason.
 */
#include "engine/services/spawn_program.h"

#include <spawn.h>

#include <cstring>

extern char** environ;

namespace rd {

pid_t SpawnProgram(const std::vector<std::string>& argv, std::string* error) {
  if (argv.empty()) {
    *error = "no program given";
    return -1;
  }
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(const_cast<char*>(a.c_str()));
  pointers.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp returns its error code instead of setting errno, so rc is what strerror gets.
  int rc = posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ);
  if (rc != 0) {
    *error = "cannot start " + argv[0] + ": " + std::strerror(rc);
    return -1;
  }
  return pid;
}

}  // namespace rd
