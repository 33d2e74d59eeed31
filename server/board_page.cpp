#include "server/board_page.h"

#include <cctype>

namespace ragserver {

namespace {

constexpr const char* kStyle =
    "body{font-family:system-ui,sans-serif;background:#10141c;color:#f4f5f8;margin:0;padding:24px}"
    "h1{margin:0 0 4px;font-size:28px}p.note{color:#9aa4b2;margin:0 0 20px}"
    ".boards{display:flex;flex-wrap:wrap;gap:24px}section{flex:1 1 420px;background:#1a1f29;"
    "border-radius:16px;padding:16px}h2{margin:0 0 12px;font-size:20px}"
    "table{width:100%;border-collapse:collapse}th,td{padding:6px 8px;text-align:left}"
    "th{color:#9aa4b2;font-weight:600;border-bottom:1px solid #2c3442}td.n{text-align:right}"
    "tr:nth-child(even) td{background:#202633}.flag{font-size:20px}.empty{color:#9aa4b2}";

// "char_captain" reads "Captain".
std::string CharacterName(const std::string& id) {
  std::string name = id.rfind("char_", 0) == 0 ? id.substr(5) : id;
  for (char& c : name)
    if (c == '_') c = ' ';
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name.empty() ? "-" : name;
}

std::string Cell(const std::string& text, bool number = false) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + text + "</td>";
}

std::string PlayerCells(int64_t place, const PlayerRecord& p) {
  std::string name = p.name.empty() ? "Player" : p.name;
  return Cell(std::to_string(place), true) + "<td class=\"flag\">" + FlagEmoji(p.country) + "</td>" +
         Cell(EscapeHtml(name));
}

std::string Table(const std::vector<PlayerRecord>& players, bool online) {
  std::string out = online ? "<tr><th>#</th><th></th><th>Player</th><th>Character</th><th>Wins</th>"
                             "<th>Matches</th><th>Win rate</th></tr>"
                           : "<tr><th>#</th><th></th><th>Player</th><th>Character</th><th>Best round</th>"
                             "<th>Runs</th></tr>";
  if (players.empty()) return out + "<tr><td colspan=\"7\" class=\"empty\">No one yet: play a match!</td></tr>";
  int64_t place = 0;
  for (const PlayerRecord& p : players) {
    out += "<tr>" + PlayerCells(++place, p);
    if (online) {
      out += Cell(EscapeHtml(CharacterName(p.onlineCharacter))) + Cell(std::to_string(p.onlineWin), true) +
             Cell(std::to_string(p.onlineTotal), true) + Cell(std::to_string(p.onlineWinrate()) + "%", true);
    } else {
      out += Cell(EscapeHtml(CharacterName(p.survivalCharacter))) + Cell(std::to_string(p.maxRound), true) +
             Cell(std::to_string(p.totalSurvival), true);
    }
    out += "</tr>";
  }
  return out;
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string FlagEmoji(const std::string& country) {
  if (country.size() != 2) return "";
  std::string out;
  for (char c : country) {
    auto u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    if (u < 'A' || u > 'Z') return "";
    uint32_t code = 0x1F1E6 + (u - 'A');  // regional indicator symbol
    out += static_cast<char>(0xF0);
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

std::string BoardPage(const std::vector<PlayerRecord>& online, const std::vector<PlayerRecord>& survival) {
  return std::string("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                     "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                     "<title>ragduel ranking</title><style>") +
         kStyle + "</style></head><body><h1>ragduel ranking</h1><p class=\"note\">The top " +
         std::to_string(kBoardPlaces) + " fighters of quick play and survival.</p><div class=\"boards\">" +
         "<section><h2>Quick play</h2><table>" + Table(online, true) + "</table></section>" +
         "<section><h2>Survival</h2><table>" + Table(survival, false) + "</table></section></div></body></html>\n";
}

}  // namespace ragserver
