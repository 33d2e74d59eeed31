/*
 * Keeps one row per player and builds both boards from it with SQL. Each post first makes sure the
 * row exists, then merges its figures in a second statement. Reads go through Players, which turns
 * rows into records by column position, so the select lists and RecordOf must agree. Positions are
 * not stored: Top numbers the rows it lists, while Find counts the players ahead. Open must
 * succeed first, as it creates the table and indexes the rest relies on.
 */
#include "server/ranking_store.h"

namespace ragserver {

namespace {

// The columns every query reads, in PlayerRecord order, then the two positions.
constexpr const char* kColumns =
    "seq, user_id, name, country, score, online_total, online_win, online_weapon, online_character, "
    "max_round, total_survival, survival_weapon, survival_character";

// The unique seq at the end leaves no ties, so places are the same on every read. PlacesAhead
// spells out these same orders as conditions; change both together, along with the indexes made in
// Open.
const char* kOnlineOrder = "online_win DESC, online_total DESC, seq ASC";
const char* kSurvivalOrder = "max_round DESC, total_survival DESC, seq ASC";

// Only the seq column differs between the databases. AUTOINCREMENT makes SQLite keep its counter
// in sqlite_sequence, which Clear relies on. An existing table is left as it is, so a column added
// here does not reach a database made earlier.
std::string Schema(SqlDialect dialect) {
  std::string seq = dialect == SqlDialect::kSqlite ? "seq INTEGER PRIMARY KEY AUTOINCREMENT"
                                                   : "seq BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
  return "CREATE TABLE IF NOT EXISTS players (" + seq +
         ", user_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '', "
         "score BIGINT NOT NULL DEFAULT 0, online_total BIGINT NOT NULL DEFAULT 0, "
         "online_win BIGINT NOT NULL DEFAULT 0, online_weapon BIGINT NOT NULL DEFAULT 0, "
         "online_character TEXT NOT NULL DEFAULT '', max_round BIGINT NOT NULL DEFAULT 0, "
         "total_survival BIGINT NOT NULL DEFAULT 0, survival_weapon BIGINT NOT NULL DEFAULT 0, "
         "survival_character TEXT NOT NULL DEFAULT '')";
}

// Null, non-numeric and out-of-range text all become 0, because stoll throws for the last two and
// the catch takes both.
int64_t Number(const std::optional<std::string>& text) {
  if (!text) return 0;
  try {
    return std::stoll(*text);
  } catch (...) {
    return 0;
  }
}

// Indexes follow kColumns: 0 to 12 are its columns, 13 and 14 the two positions that each query
// appends. A column inserted in the middle shifts every later index here. Short rows and nulls
// read as empty text or 0.
PlayerRecord RecordOf(const SqlRow& row) {
  auto text = [&](size_t i) { return i < row.size() && row[i] ? *row[i] : std::string(); };
  auto number = [&](size_t i) { return i < row.size() ? Number(row[i]) : 0; };
  PlayerRecord p;
  p.seq = number(0);
  p.userId = text(1);
  p.name = text(2);
  p.country = text(3);
  p.score = number(4);
  p.onlineTotal = number(5);
  p.onlineWin = number(6);
  p.onlineWeapon = number(7);
  p.onlineCharacter = text(8);
  p.maxRound = number(9);
  p.totalSurvival = number(10);
  p.survivalWeapon = number(11);
  p.survivalCharacter = text(12);
  p.positionOnline = number(13);
  p.positionSurvival = number(14);
  return p;
}

// A player's row is made on their first post; the country is the one the server knows for them,
// kept once set.
constexpr const char* kInsertPlayer =
    "INSERT INTO players (user_id, country) VALUES ($1, $2) ON CONFLICT (user_id) DO UPDATE SET "
    "country = CASE WHEN players.country = '' THEN excluded.country ELSE players.country END";

}  // namespace

std::unique_ptr<RankingStore> RankingStore::Open(std::unique_ptr<SqlConnection> connection, std::string* error) {
  // The opener has already put its reason in *error, so it is passed on untouched.
  if (!connection) return nullptr;
  std::unique_ptr<RankingStore> store(new RankingStore(std::move(connection)));
  const std::string statements[] = {
      Schema(store->dialect()),
      "CREATE INDEX IF NOT EXISTS players_online ON players (online_win DESC, online_total DESC, seq)",
      "CREATE INDEX IF NOT EXISTS players_survival ON players (max_round DESC, total_survival DESC, seq)",
  };
  // Every statement says IF NOT EXISTS, so opening a store that is already set up changes nothing.
  for (const std::string& sql : statements)
    if (!store->Run(sql, {}, error)) return nullptr;
  return store;
}

bool RankingStore::Run(const std::string& sql, const std::vector<SqlValue>& params, std::string* error) {
  return connection_->Query(sql, params, error).has_value();
}

bool RankingStore::PostScore(const std::string& userId, const std::string& name, const std::string& country,
                             int64_t score, std::string* error) {
  // The insert guarantees a row for the UPDATE to find. The name is replaced by each post, but the
  // score only rises: with 500 stored, a post of 300 still renames the player and leaves 500.
  return Run(kInsertPlayer, {userId, country}, error) &&
         Run("UPDATE players SET name = $2, score = CASE WHEN $3 > score THEN $3 ELSE score END WHERE user_id = $1",
             {userId, name, score}, error);
}

bool RankingStore::PostOnline(const std::string& userId, const std::string& country, int64_t total, int64_t win,
                              int64_t weapon, const std::string& character, std::string* error) {
  // An older total (a late or repeated post) leaves the newer figures.
  return Run(kInsertPlayer, {userId, country}, error) &&
         Run("UPDATE players SET online_total = $2, online_win = $3, online_weapon = $4, online_character = $5 "
             "WHERE user_id = $1 AND online_total <= $2",
             {userId, total, win, weapon, character}, error);
}

bool RankingStore::PostSurvival(const std::string& userId, const std::string& country, int64_t maxRound,
                                int64_t totalSurvival, int64_t weapon, const std::string& character,
                                std::string* error) {
  // The right-hand sides all see the row as it was before the UPDATE, so total_survival can be
  // compared and set in one statement. With round 12, total 40 and weapon 3 stored, a post of
  // round 9, total 41 and weapon 5 leaves 12, 41 and 5. An equal total also replaces weapon and
  // character.
  return Run(kInsertPlayer, {userId, country}, error) &&
         Run("UPDATE players SET max_round = CASE WHEN $2 > max_round THEN $2 ELSE max_round END, "
             "survival_weapon = CASE WHEN $3 >= total_survival THEN $4 ELSE survival_weapon END, "
             "survival_character = CASE WHEN $3 >= total_survival THEN $5 ELSE survival_character END, "
             "total_survival = CASE WHEN $3 > total_survival THEN $3 ELSE total_survival END WHERE user_id = $1",
             {userId, maxRound, totalSurvival, weapon, character}, error);
}

std::optional<std::vector<PlayerRecord>> RankingStore::Players(const std::string& sql,
                                                               const std::vector<SqlValue>& params,
                                                               std::string* error) {
  auto rows = connection_->Query(sql, params, error);
  // A failed query stays distinct from an empty result, which comes back as an empty vector.
  if (!rows) return std::nullopt;
  std::vector<PlayerRecord> out;
  for (const SqlRow& row : *rows) out.push_back(RecordOf(row));
  return out;
}

std::optional<std::vector<PlayerRecord>> RankingStore::Top(Board board, int64_t limit, std::string* error) {
  bool online = board == Board::kOnline;
  std::string order = online ? kOnlineOrder : kSurvivalOrder;
  std::string where = online ? "online_total > 0" : "total_survival > 0";
  // Numbering happens after WHERE and before LIMIT, so places count only players who have played
  // this mode and start at 1.
  std::string position = "ROW_NUMBER() OVER (ORDER BY " + order + ")";
  // The board not asked for gets a literal 0, which keeps both positions in the columns RecordOf
  // expects.
  std::string sql = std::string("SELECT ") + kColumns + ", " + (online ? position + ", 0" : "0, " + position) +
                    " FROM players WHERE " + where + " ORDER BY " + order + " LIMIT $1";
  return Players(sql, {limit}, error);
}

// One player's place is 1 + the players ahead of them in the board's order, counted on the
// board's index: the same number the board's ROW_NUMBER gives, without numbering every row.
std::optional<int64_t> RankingStore::PlacesAhead(Board board, const PlayerRecord& p, std::string* error) {
  bool online = board == Board::kOnline;
  // Three index ranges (better figure, same figure and more games, same both and seen earlier)
  // rather than one OR, which PostgreSQL can only answer by reading the whole table.
  std::string played = online ? "online_total > 0" : "total_survival > 0";
  // These names are pasted into the SQL, which is possible only because they are fixed here; the
  // player's figures go as parameters.
  std::string first = online ? "online_win" : "max_round", second = online ? "online_total" : "total_survival";
  auto count = [&](const std::string& where) {
    return "(SELECT COUNT(*) FROM players WHERE " + played + " AND " + where + ")";
  };
  // The three ranges do not overlap, so their sum counts nobody twice. For a player with 5 wins, 9
  // matches and seq 4, others at 7 wins, at 5 wins with 12 matches, and at 5 and 9 with seq 2 add
  // 1 + 1 + 1 = 3, and Find makes that place 4.
  std::string sql = "SELECT " + count(first + " > $1") + " + " + count(first + " = $1 AND " + second + " > $2") +
                    " + " + count(first + " = $1 AND " + second + " = $2 AND seq < $3");
  std::vector<SqlValue> params = online ? std::vector<SqlValue>{p.onlineWin, p.onlineTotal, p.seq}
                                        : std::vector<SqlValue>{p.maxRound, p.totalSurvival, p.seq};
  auto rows = connection_->Query(sql, params, error);
  if (!rows) return std::nullopt;
  return rows->empty() || rows->front().empty() ? 0 : Number(rows->front()[0]);
}

// The outer optional is empty on a database error, the inner one when no such player exists, so
// callers must test both in that order.
std::optional<std::optional<PlayerRecord>> RankingStore::Find(const std::string& userId, std::string* error) {
  auto players = Players(std::string("SELECT ") + kColumns + ", 0, 0 FROM players WHERE user_id = $1", {userId}, error);
  if (!players) return std::nullopt;
  if (players->empty()) return std::optional<PlayerRecord>();
  PlayerRecord p = players->front();
  struct Place {
    Board board;
    bool on;
    int64_t* position;
  };
  // The position pointers lead into the local p, which is why it is copied out of the vector first
  // and returned only after the loop.
  for (Place place : {Place{Board::kOnline, p.onlineTotal > 0, &p.positionOnline},
                      Place{Board::kSurvival, p.totalSurvival > 0, &p.positionSurvival}}) {
    // A mode never played keeps the 0 selected above, the mark for not being on that board.
    if (!place.on) continue;
    auto ahead = PlacesAhead(place.board, p, error);
    if (!ahead) return std::nullopt;
    *place.position = *ahead + 1;
  }
  return std::optional<PlayerRecord>(p);
}

std::optional<std::optional<PlayerRecord>> RankingStore::NamedPlayer(uint64_t pick, std::string* error) {
  auto count = connection_->Query("SELECT COUNT(*) FROM players WHERE name <> ''", {}, error);
  if (!count) return std::nullopt;
  int64_t named = count->empty() ? 0 : Number(count->front().at(0));
  // Also keeps the modulo below from dividing by zero.
  if (named <= 0) return std::optional<PlayerRecord>();
  // With 5 named players, pick 17 gives offset 2, the third of them by seq.
  int64_t offset = static_cast<int64_t>(pick % static_cast<uint64_t>(named));
  auto players = Players(std::string("SELECT ") + kColumns + ", 0, 0 FROM players WHERE name <> '' ORDER BY seq "
                                                             "LIMIT 1 OFFSET $1",
                         {offset}, error);
  if (!players) return std::nullopt;
  // The count and the read are separate statements, so the row may be gone by now; that counts as
  // no player, not as an error.
  if (players->empty()) return std::optional<PlayerRecord>();
  return std::optional<PlayerRecord>(players->front());
}

// Numbering starts over too, so a cleared store hands out the same avatar numbers as a new one.
bool RankingStore::Clear(std::string* error) {
  // TRUNCATE can reset the identity itself. SQLite needs its counter row deleted as a second step.
  if (dialect() == SqlDialect::kPostgres) return Run("TRUNCATE players RESTART IDENTITY", {}, error);
  return Run("DELETE FROM players", {}, error) && Run("DELETE FROM sqlite_sequence WHERE name = 'players'", {}, error);
}

}  // namespace ragserver
