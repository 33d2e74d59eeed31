#pragma once
// The server's HTTP face: POST / (the game's actions), GET / (the public board), GET /health
// (the game's network probe) and GET /avatar/<n>.png. Bodies over 16 KiB are refused with 413.
#include <functional>
#include <string>

#include "server/handlers.h"

namespace httplib {
class Server;
}

namespace ragserver {

constexpr size_t kMaxBodyBytes = 16 * 1024;

// One line a request for the log: the action, the field names and the status.
using RequestLogger = std::function<void(const std::string& action, const std::string& fields, int status)>;

void AddRoutes(httplib::Server& server, ServiceContext& context, RequestLogger log);

}  // namespace ragserver
