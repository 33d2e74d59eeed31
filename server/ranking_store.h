#pragma once
// The ranking: one row per player id, fed by the game's posts and read back as two boards.
// Posts merge so that a late or repeated one changes nothing for the worse: the best score is
// kept, quick-play totals are replaced only by a total at least as large, survival figures keep
// their maximum. Boards are ordered as stated below, ties going to the player seen first, and
// numbered by ROW_NUMBER over that order.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/sql_connection.h"

namespace ragserver {

struct PlayerRecord {
  int64_t seq = 0;  // first-seen order; also the player's avatar number (never the id)
  std::string userId, name, country;
  int64_t score = 0;
  int64_t onlineTotal = 0, onlineWin = 0, onlineWeapon = 0;
  std::string onlineCharacter;
  int64_t maxRound = 0, totalSurvival = 0, survivalWeapon = 0;
  std::string survivalCharacter;
  int64_t positionOnline = 0, positionSurvival = 0;  // 0 when not on that board
  int64_t onlineWinrate() const { return onlineTotal > 0 ? onlineWin * 100 / onlineTotal : 0; }
};

// Online: most wins, then most matches. Survival: highest round, then most runs. A board lists
// only the players who have played that mode.
enum class Board { kOnline, kSurvival };

class RankingStore {
 public:
  // Creates the table and its indexes when missing. Null, with the reason, on a database error.
  static std::unique_ptr<RankingStore> Open(std::unique_ptr<SqlConnection> connection, std::string* error);

  // Each returns false, with the database's message, when it could not be stored.
  bool PostScore(const std::string& userId, const std::string& name, const std::string& country, int64_t score,
                 std::string* error);
  bool PostOnline(const std::string& userId, const std::string& country, int64_t total, int64_t win, int64_t weapon,
                  const std::string& character, std::string* error);
  bool PostSurvival(const std::string& userId, const std::string& country, int64_t maxRound, int64_t totalSurvival,
                    int64_t weapon, const std::string& character, std::string* error);

  // The first `limit` places, each with its position on that board.
  std::optional<std::vector<PlayerRecord>> Top(Board board, int64_t limit, std::string* error);
  // A player with both positions; an empty optional inside when the id is unknown.
  std::optional<std::optional<PlayerRecord>> Find(const std::string& userId, std::string* error);
  // The pick-th named player (modulo their number), for a quick-play opponent; none when no one
  // has a name yet.
  std::optional<std::optional<PlayerRecord>> NamedPlayer(uint64_t pick, std::string* error);
  // Removes every player (tests, and a fresh load test).
  bool Clear(std::string* error);

  SqlDialect dialect() const { return connection_->dialect(); }

 private:
  explicit RankingStore(std::unique_ptr<SqlConnection> connection) : connection_(std::move(connection)) {}
  bool Run(const std::string& sql, const std::vector<SqlValue>& params, std::string* error);
  std::optional<std::vector<PlayerRecord>> Players(const std::string& sql, const std::vector<SqlValue>& params,
                                                   std::string* error);
  std::optional<int64_t> PlacesAhead(Board board, const PlayerRecord& p, std::string* error);
  std::unique_ptr<SqlConnection> connection_;
};

}  // namespace ragserver
