#pragma once
// Starting a helper program directly, never through a shell, so its arguments are passed as they
// are whatever characters they hold.
#include <sys/types.h>

#include <string>
#include <vector>

namespace rd {

// Starts argv[0] (looked up on PATH) with argv; the child's id, or -1 with the reason in *error.
pid_t SpawnProgram(const std::vector<std::string>& argv, std::string* error);

}  // namespace rd
