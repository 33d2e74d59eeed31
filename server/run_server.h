#pragma once
// Runs the reference web service until --max-seconds pass or SIGINT / SIGTERM arrive. Exit
// codes: 0 after a clean stop, 1 when the store or the port cannot be used, 2 for bad options.
#include <string>
#include <vector>

namespace ragserver {

int ServerMain(const std::vector<std::string>& args);

}  // namespace ragserver
