/*
 * Builds the ranking page as one string, with its style sheet inside it. BoardPage frames two
 * tables, and Table writes a row for each player in the order given, through PlayerCells and Cell.
 * Cell inserts its text as it stands, so whatever comes from a record as text must go through
 * EscapeHtml first; FlagBadge does that itself and returns finished markup. Nothing is sorted, cut
 * short or kept here: the caller chooses the players.
 */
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
    "tr:nth-child(even) td{background:#202633}.empty{color:#9aa4b2}"
    ".flag{display:inline-block;width:30px;height:20px;border-radius:3px;border:1px solid #0d1017;"
    "vertical-align:middle;font-size:11px;font-weight:700;line-height:20px;text-align:center;"
    "background:#3a4352;color:#f4f5f8}";

// Flags made of straight bands draw in plain CSS, so the page needs no pictures and no emoji
// font; other countries show their code on a plain badge.
struct BandFlag {
  // Compared exactly with the player's country, so a lower-case code gets the plain badge.
  const char* code;
  // True for bands standing side by side, false for bands stacked from top to bottom.
  bool vertical;
  const char* colours[3];  // the third may be null
};
constexpr BandFlag kBandFlags[] = {
    {"FR", true, {"#002395", "#fff", "#ed2939"}},  {"IT", true, {"#009246", "#fff", "#ce2b37"}},
    {"IE", true, {"#169b62", "#fff", "#ff883e"}},  {"BE", true, {"#000", "#fdda24", "#ef3340"}},
    {"RO", true, {"#002b7f", "#fcd116", "#ce1126"}}, {"NG", true, {"#008751", "#fff", "#008751"}},
    {"PE", true, {"#d91023", "#fff", "#d91023"}},  {"DE", false, {"#000", "#dd0000", "#ffce00"}},
    {"NL", false, {"#ae1c28", "#fff", "#21468b"}}, {"RU", false, {"#fff", "#0039a6", "#d52b1e"}},
    {"AT", false, {"#ed2939", "#fff", "#ed2939"}}, {"HU", false, {"#ce2939", "#fff", "#477050"}},
    {"BG", false, {"#fff", "#00966e", "#d62612"}}, {"EE", false, {"#0072ce", "#000", "#fff"}},
    {"LT", false, {"#fdb913", "#006a44", "#c1272d"}}, {"PL", false, {"#fff", "#dc143c", nullptr}},
    {"UA", false, {"#0057b7", "#ffd700", nullptr}}, {"ID", false, {"#ff0000", "#fff", nullptr}},
};

// Gives a striped badge for a country in the table, a badge with the escaped code for another one,
// and nothing for an empty country.
std::string FlagBadge(const std::string& country) {
  std::string code = EscapeHtml(country);
  for (const BandFlag& f : kBandFlags) {
    if (country != f.code) continue;
    // A null third colour means two bands, and the loop below then never reads it.
    int bands = f.colours[2] ? 3 : 2;
    std::string stops;
    for (int i = 0; i < bands; ++i) {
      // Whole percentages: three bands run 0-33, 33-66 and 66-100, two run 0-50 and 50-100. Each
      // band starts where the last one ended, which makes the edge between colours sharp instead
      // of a blend.
      int from = 100 * i / bands, to = 100 * (i + 1) / bands;
      stops += std::string(i ? "," : "") + f.colours[i] + " " + std::to_string(from) + "% " + std::to_string(to) + "%";
    }
    return std::string("<span class=\"flag\" title=\"") + code + "\" style=\"background:linear-gradient(" +
           (f.vertical ? "90deg," : "180deg,") + stops + ")\"></span>";
  }
  return country.empty() ? "" : "<span class=\"flag\">" + code + "</span>";
}

// "char_captain" reads "Captain".
std::string CharacterName(const std::string& id) {
  // The prefix is dropped only at the very start. An id without it is kept whole, so "iron_fist"
  // reads "Iron fist"; an empty id, or "char_" alone, ends as "-".
  std::string name = id.rfind("char_", 0) == 0 ? id.substr(5) : id;
  for (char& c : name)
    if (c == '_') c = ' ';
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // may hold.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name.empty() ? "-" : name;
}

// `text` is markup, not plain text: it is not escaped here, so that a flag's span can pass
// through. `number` aligns the cell to the right.
std::string Cell(const std::string& text, bool number = false) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + text + "</td>";
}

// Makes the three cells both boards begin with; a player without a name is shown as "Player".
std::string PlayerCells(int64_t place, const PlayerRecord& p) {
  std::string name = p.name.empty() ? "Player" : p.name;
  return Cell(std::to_string(place), true) + Cell(FlagBadge(p.country)) + Cell(EscapeHtml(name));
}

// `online` picks the heading and the figures together, so a column added to one must be added to
// the other in the same order.
std::string Table(const std::vector<PlayerRecord>& players, bool online) {
  std::string out = online ? "<tr><th>#</th><th></th><th>Player</th><th>Character</th><th>Wins</th>"
                             "<th>Matches</th><th>Win rate</th></tr>"
                           : "<tr><th>#</th><th></th><th>Player</th><th>Character</th><th>Best round</th>"
                             "<th>Runs</th></tr>";
  if (players.empty()) return out + "<tr><td colspan=\"7\" class=\"empty\">No one yet: play a match!</td></tr>";
  // Places are counted from the row order, starting at 1, and not taken from the record's stored
  // positions; players with equal figures still get different places.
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

// Works in one pass over the input, so the "&" of an entity it has just written is not escaped
// again: "a<b" becomes "a&lt;b". Bytes of multi-byte UTF-8 characters pass through unchanged.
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

// The note names kBoardPlaces whatever the lists hold, so callers should ask the store for that
// many.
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
