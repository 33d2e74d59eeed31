#pragma once
// The game's actions, one table: which fields each takes (and which it needs), how each is
// checked, and what it answers. Everything a request can do goes through Handle.
#include <functional>
#include <mutex>
#include <random>
#include <string>

#include "server/form_fields.h"
#include "server/ranking_store.h"

namespace ragserver {

struct Answer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

struct ServiceContext {
  RankingStore* store = nullptr;
  std::string country;     // what get_countrycode answers; "" when the host set none
  std::string avatarBase;  // "http://host:port": avatar addresses when a request names no usable host
  std::mt19937_64 random{0};
  std::mutex randomMutex;
};

// Answers one form body; avatar addresses start with avatarBase. `action` receives the action's
// name ("" when there is none) and `fieldNames` the names the body held, comma-separated, for the
// request log.
Answer Handle(const std::string& body, ServiceContext& context, const std::string& avatarBase, std::string* action,
              std::string* fieldNames);

// {"error": why} with the status.
Answer ErrorAnswer(int status, const std::string& why);

}  // namespace ragserver
