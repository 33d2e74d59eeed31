/*
 * Answers a form body by looking its action up in one table. Handle parses the body, finds the
 * row, has FieldProblem check the fields against the row's rules, and only then calls the row's
 * function with the parsed map. Those functions rely on that order: they read required fields with
 * at() and Whole and do not check them again. What they share comes in through ServiceContext,
 * where the random generator has a lock of its own. Bad requests come back as 400 and store
 * failures as 500, both with a JSON error.
 */
#include "server/handlers.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/opponents.h"

namespace ragserver {

namespace {

using Json = nlohmann::ordered_json;

// Names the check a field's value must pass; Valid holds the check for each, so a new kind needs a
// case there.
enum class Kind { kAction, kPlayerId, kName, kAuthType, kScore, kCount, kTotal, kWeapon, kCharacter };

struct FieldRule {
  const char* name;
  Kind kind;
  // A field that is not required may be absent, but when present it must still pass its check.
  bool required = true;
};

struct Action {
  const char* name;
  std::vector<FieldRule> fields;
  // Called only after FieldProblem has found nothing wrong with the fields.
  Answer (*run)(const Fields&, ServiceContext&, const std::string& avatarBase);
};

constexpr int64_t kMaxCount = 1000000000;  // totals and rounds
constexpr int64_t kMaxScore = 2147483647;

// An empty id passes, as all_of is true for no characters.
bool IsCharacterId(const std::string& text) {
  if (text.size() > 64) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool Valid(Kind kind, const std::string& value) {
  switch (kind) {
    case Kind::kAction: return true;
    case Kind::kPlayerId: return IsPlayerId(value);
    case Kind::kName: return IsCleanText(value, 64);
    case Kind::kAuthType: return value == "fb";
    case Kind::kScore: return ParseWhole(value, 0, kMaxScore).has_value();
    // Negative counts are let through here because GetOnlineNew clamps them.
    case Kind::kCount: return ParseWhole(value, -kMaxCount, kMaxCount).has_value();
    case Kind::kTotal: return ParseWhole(value, 0, kMaxCount).has_value();
    case Kind::kWeapon: return ParseWhole(value, 0, 999).has_value();
    case Kind::kCharacter: return IsCharacterId(value);
  }
  return false;
}

// The range spans those of the numeric kinds above, so a checked field never falls back to 0. The
// field must be present, or at() throws; use it for required fields.
int64_t Whole(const Fields& f, const char* name) { return ParseWhole(f.at(name), -kMaxCount, kMaxScore).value_or(0); }

Answer Stored(bool ok, const std::string& error) {
  if (!ok) return ErrorAnswer(500, "the ranking could not be stored: " + error);
  return {200, "application/json", R"({"ok":true})"};
}

// `survival` picks which board's weapon, character and position fill the shared keys; the other
// figures are written either way. `withId` is true only for the asking player's own entry, so the
// board lists carry an empty userID.
Json EntryJson(const PlayerRecord& p, const std::string& avatarBase, bool survival, bool withId) {
  Json j;
  j["userID"] = withId ? p.userId : "";
  j["userName"] = p.name;
  j["score"] = p.score;
  j["maxRound"] = p.maxRound;
  j["totalSurvival"] = p.totalSurvival;
  j["onlineTotal"] = p.onlineTotal;
  j["onlineWinrate"] = p.onlineWinrate();
  j["topWeapon"] = survival ? p.survivalWeapon : p.onlineWeapon;
  j["topCharacter"] = survival ? p.survivalCharacter : p.onlineCharacter;
  j["positionOnline"] = p.positionOnline;
  j["positionSurvival"] = p.positionSurvival;
  j["position"] = survival ? p.positionSurvival : p.positionOnline;
  // The picture is addressed by the record's seq, so the link does not give away the user id.
  j["avatarURL"] = avatarBase + "/avatar/" + std::to_string(p.seq) + ".png";
  j["countryCode"] = p.country;
  return j;
}

Answer GetOpponent(const Fields&, ServiceContext& c, const std::string& avatarBase) {
  uint64_t pick;
  {
    // The generator changes with each draw and requests may run at once; the lock covers the draw
    // alone and is released before the store is read.
    std::lock_guard lock(c.randomMutex);
    pick = c.random();
  }
  std::string error;
  // There are two levels: an empty outer optional is a failed read, and an empty inner one means
  // there is no named player, in which case an opponent is generated from the same pick.
  auto named = c.store->NamedPlayer(pick, &error);
  if (!named) return ErrorAnswer(500, "the ranking could not be read: " + error);
  Opponent o = *named ? Opponent{(*named)->name, (*named)->country, (*named)->seq} : GeneratedOpponent(pick);
  // A stored player without a country borrows the one generated from this pick, and keeps the real
  // name and picture.
  if (o.country.empty()) o.country = GeneratedOpponent(pick).country;
  Json j;
  j["name"] = o.name;
  j["country"] = o.country;
  j["picture"] = avatarBase + "/avatar/" + std::to_string(o.avatar) + ".png";
  return {200, "application/json", j.dump()};
}

Answer GetCountryCode(const Fields&, ServiceContext& c, const std::string&) {
  if (c.country.empty()) return {404, "text/plain", "no country"};
  return {200, "text/plain", c.country};
}

Answer GetOnlineNew(const Fields& f, ServiceContext& c, const std::string& avatarBase) {
  // A count of -5 or 0 becomes 1, and 500 becomes 100.
  int64_t count = std::clamp<int64_t>(Whole(f, "count"), 1, 100);
  std::string error;
  auto online = c.store->Top(Board::kOnline, count, &error);
  // Skipped when the first read failed, so `error` still holds that failure's reason.
  auto survival = online ? c.store->Top(Board::kSurvival, count, &error) : std::nullopt;
  // Starts as "read well, nobody found", which is what a request without a userID should report.
  // Only a failed Find empties the outer optional and leads to the 500 below.
  std::optional<std::optional<PlayerRecord>> user = std::optional<PlayerRecord>();
  if (survival && f.count("userID")) user = c.store->Find(f.at("userID"), &error);
  if (!online || !survival || !user) return ErrorAnswer(500, "the ranking could not be read: " + error);
  Json j;
  Json me = EntryJson(user->value_or(PlayerRecord{}), avatarBase, false, true);
  // An unknown player is answered with two blank fields in place of a full entry of zeros.
  if (!*user) me = Json{{"userID", ""}, {"userName", ""}};
  j["user"] = me;
  j["survival"] = Json::array();
  for (const PlayerRecord& p : *survival) j["survival"].push_back(EntryJson(p, avatarBase, true, false));
  j["online"] = Json::array();
  for (const PlayerRecord& p : *online) j["online"].push_back(EntryJson(p, avatarBase, false, false));
  return {200, "application/json", j.dump()};
}

Answer PostScore(const Fields& f, ServiceContext& c, const std::string&) {
  std::string error;
  // The country stored is the server's own setting from the context, not something the form
  // supplies.
  bool ok = c.store->PostScore(f.at("userID"), f.at("name"), c.country, Whole(f, "score"), &error);
  return Stored(ok, error);
}

Answer PostOnlineMode(const Fields& f, ServiceContext& c, const std::string&) {
  int64_t total = Whole(f, "total"), win = Whole(f, "totalwin");
  // The table's rules look at one field at a time, so this comparison of two has to be made here,
  // before anything is stored.
  if (win > total) return ErrorAnswer(400, "field \"totalwin\" is larger than \"total\"");
  std::string error;
  bool ok = c.store->PostOnline(f.at("userID"), c.country, total, win, Whole(f, "top_weapon"), f.at("top_character"),
                                &error);
  return Stored(ok, error);
}

Answer PostSurvivalMode(const Fields& f, ServiceContext& c, const std::string&) {
  std::string error;
  bool ok = c.store->PostSurvival(f.at("userID"), c.country, Whole(f, "maxRound"), Whole(f, "totalSurvival"),
                                  Whole(f, "top_weapon"), f.at("top_character"), &error);
  return Stored(ok, error);
}

// Built once, on the first call, and shared afterwards, so the iterator and names Handle takes
// from it stay valid. Adding an action means adding a row here with a rule for each field it
// reads.
const std::vector<Action>& Actions() {
  static const std::vector<Action> actions = {
      {"get_opponent", {}, GetOpponent},
      {"get_countrycode", {}, GetCountryCode},
      {"get_online_new", {{"count", Kind::kCount}, {"userID", Kind::kPlayerId, false}}, GetOnlineNew},
      {"post_score",
       {{"userID", Kind::kPlayerId}, {"name", Kind::kName}, {"authen_type", Kind::kAuthType}, {"score", Kind::kScore}},
       PostScore},
      {"post_online_mode",
       {{"userID", Kind::kPlayerId},
        {"total", Kind::kTotal},
        {"totalwin", Kind::kTotal},
        {"top_weapon", Kind::kWeapon},
        {"top_character", Kind::kCharacter}},
       PostOnlineMode},
      {"post_survival_mode",
       {{"userID", Kind::kPlayerId},
        {"maxRound", Kind::kTotal},
        {"totalSurvival", Kind::kTotal},
        {"top_weapon", Kind::kWeapon},
        {"top_character", Kind::kCharacter}},
       PostSurvivalMode},
  };
  return actions;
}

// The first field of the body that the action does not take, or that fails its check.
std::optional<std::string> FieldProblem(const Action& action, const Fields& fields) {
  // The map is ordered by name, so the first problem is the first by name and not by place in the
  // body. Unknown and bad fields are reported before missing ones.
  for (const auto& [name, value] : fields) {
    if (name == "action") continue;
    auto rule = std::find_if(action.fields.begin(), action.fields.end(),
                             [&](const FieldRule& r) { return name == r.name; });
    if (rule == action.fields.end()) return "unknown field \"" + name + "\"";
    if (!Valid(rule->kind, value)) return "bad value for field \"" + name + "\"";
  }
  for (const FieldRule& rule : action.fields)
    if (rule.required && !fields.count(rule.name)) return "missing field \"" + std::string(rule.name) + "\"";
  return std::nullopt;
}

}  // namespace

Answer ErrorAnswer(int status, const std::string& why) {
  // dump throws on text that is not valid UTF-8, so `why` must be valid; field names quoted in it
  // have passed ParseForm's check.
  return {status, "application/json", Json{{"error", why}}.dump()};
}

Answer Handle(const std::string& body, ServiceContext& context, const std::string& avatarBase, std::string* action,
             std::string* fieldNames) {
  // Cleared first, so an early return leaves no text from an earlier request for the log.
  action->clear();
  fieldNames->clear();
  std::string error;
  std::optional<Fields> fields = ParseForm(body, &error);
  if (!fields) return ErrorAnswer(400, error);
  // Collected before the action is looked up, so a request refused below is still logged with its
  // field names. They come out in name order: "b=1&a=2" gives "a,b".
  for (const auto& [name, value] : *fields) *fieldNames += (fieldNames->empty() ? "" : ",") + name;
  auto named = fields->find("action");
  if (named == fields->end()) return ErrorAnswer(400, "missing field \"action\"");
  auto it = std::find_if(Actions().begin(), Actions().end(),
                         [&](const Action& a) { return named->second == a.name; });
  // `action` is set only past this point and from the table, so an unknown name sent by a client
  // is not passed on to the log.
  if (it == Actions().end()) return ErrorAnswer(400, "unknown action");
  *action = it->name;
  if (auto problem = FieldProblem(*it, *fields)) return ErrorAnswer(400, *problem);
  return it->run(*fields, context, avatarBase);
}

}  // namespace ragserver
