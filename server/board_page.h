#pragma once
// The public board: the best quick-play and survival players as a small HTML page that needs no
// script, with their flags, characters and figures; never an id or an e-mail.
#include <string>
#include <vector>

#include "server/ranking_store.h"

namespace ragserver {

constexpr int kBoardPlaces = 50;

std::string BoardPage(const std::vector<PlayerRecord>& online, const std::vector<PlayerRecord>& survival);
// Text made safe inside HTML elements and attribute values.
std::string EscapeHtml(const std::string& text);

}  // namespace ragserver
