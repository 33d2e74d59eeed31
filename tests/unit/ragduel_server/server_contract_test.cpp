/*
 * Exercises the ranking service at three depths: direct calls to the request handler, the board
 * page built from hand-made records, and a live HTTP server on a local port. The handler tests
 * build a form-encoded body, pass it through one helper and read the status and the JSON that come
 * back. Those about ranking and opponents run once per kind of store, each on a fresh one. Posts
 * change the store and later reads in the same test see the result, so the order of calls matters.
 * The socket test takes the same requests through the routes, where the body limit, avatars and
 * logging are checked too.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "server/board_page.h"
#include "server/handlers.h"
#include "server/http_routes.h"
#include "tests/unit/ragduel_server/store_fixture.h"

namespace ragserver::testing {
namespace {

using Json = nlohmann::json;

// Runs one request without a socket. The base address is fixed, so picture links in the answers
// can be compared exactly, and the action and field names the handler reports for logging are
// dropped.
Answer Call(ServiceContext& context, const std::string& body) {
  std::string action, fields;
  return Handle(body, context, "http://test", &action, &fields);
}

// The contract every store keeps; a store missing on this machine is skipped.
class EveryStore : public ::testing::TestWithParam<const char*> {
 protected:
  // Opening the store here and not in a constructor lets GTEST_SKIP end the test before its body
  // runs. The reason filled in by FreshStore becomes the skip message.
  void SetUp() override {
    std::string why;
    store = FreshStore(GetParam(), &why);
    if (!store) GTEST_SKIP() << GetParam() << ": " << why;
    // The context holds a plain pointer, while the fixture keeps ownership for the whole test.
    c.store = store.get();
    c.country = "FR";
  }
  std::unique_ptr<RankingStore> store;
  ServiceContext c;
};

// The last argument names each run after its store, so results end in sqlite or postgresql instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Stores, EveryStore, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return std::string(info.param); });

TEST(HandlerTable, EveryActionChecksItsFields) {
  const std::string name64(64, 'n'), name65(65, 'n');
  std::string accents;
  // Each round adds one accented letter, which is two bytes in UTF-8. The name is thus 64
  // characters but 128 bytes, and its acceptance below shows that the limit counts characters.
  for (int i = 0; i < 64; ++i) accents += "%C3%A9";
  struct Case {
    std::string body;
    int status;
  };
  // Counts out of range are clamped, but a missing, repeated, unknown or non-numeric field is
  // refused. Wins may equal the total but not exceed it: 5 of 5 passes and 6 of 5 does not. In a
  // survival post the character may be empty, yet the field has to be there.
  const Case cases[] = {
      {"", 400},
      {"action=nope", 400},
      {"count=5", 400},
      {"action=get_opponent", 200},
      {"action=get_opponent&extra=1", 400},
      {"action=get_opponent&action=get_opponent", 400},
      {"action=get_online_new&count=50", 200},
      {"action=get_online_new&count=0", 200},      // clamped to 1
      {"action=get_online_new&count=100000", 200}, // clamped to 100
      {"action=get_online_new&count=ten", 400},
      {"action=get_online_new", 400},
      {"action=get_online_new&count=5&userID=", 400},
      {"action=post_score&userID=42&name=" + name64 + "&authen_type=fb&score=1", 200},
      {"action=post_score&userID=42&name=" + accents + "&authen_type=fb&score=1", 200},
      {"action=post_score&userID=42&name=" + name65 + "&authen_type=fb&score=1", 400},
      {"action=post_score&userID=42&name=%FF%FE&authen_type=fb&score=1", 400},   // not UTF-8
      {"action=post_score&userID=42&name=a%0Ab&authen_type=fb&score=1", 400},    // a control character
      {"action=post_score&userID=42&name=Zo%C3%AB+%26+co&authen_type=fb&score=1", 200},
      {"action=post_score&userID=42&name=a&authen_type=fb&score=-1", 400},
      {"action=post_score&userID=42&name=a&authen_type=fb&score=1.5", 400},
      {"action=post_score&userID=42&name=a&authen_type=fb&score=99999999999", 400},
      {"action=post_score&userID=42&name=a&authen_type=google&score=1", 400},
      {"action=post_score&userID=4%202&name=a&authen_type=fb&score=1", 400},
      {"action=post_score&userID=42&name=a&authen_type=fb", 400},
      {"action=post_score&userID=42&name=a&authen_type=fb&score=1&email=a%40b.c", 400},  // never stored
      {"action=post_score&userID=42&name=%G1&authen_type=fb&score=1", 400},
      {"action=post_online_mode&userID=42&total=5&totalwin=5&top_weapon=3&top_character=char_captain", 200},
      {"action=post_online_mode&userID=42&total=5&totalwin=6&top_weapon=3&top_character=char_captain", 400},
      {"action=post_online_mode&userID=42&total=5&totalwin=1&top_weapon=3&top_character=DROP%20TABLE", 400},
      {"action=post_online_mode&userID=42&total=5&totalwin=1&top_weapon=1000&top_character=c", 400},
      {"action=post_survival_mode&userID=42&maxRound=3&totalSurvival=2&top_weapon=0&top_character=", 200},
      {"action=post_survival_mode&userID=42&maxRound=3&totalSurvival=2&top_weapon=0", 400},
  };
  // One store serves all the rows, since they check how a request is judged and not what is
  // ranked.
  auto store = FreshSqliteStore();
  ServiceContext context;
  context.store = store.get();
  for (const Case& c : cases) {
    Answer a = Call(context, c.body);
    EXPECT_EQ(a.status, c.status) << c.body.substr(0, 120) << " -> " << a.body;
    if (a.status == 400) {
      // Parsing without exceptions turns a body that is not JSON into a value that contains
      // nothing, so it fails this check instead of aborting the test.
      EXPECT_TRUE(Json::parse(a.body, nullptr, false).contains("error")) << a.body;
    }
  }
  // The country comes from the context and not from the request. Once set, it is returned as bare
  // text and not as JSON.
  EXPECT_EQ(Call(context, "action=get_countrycode").status, 404) << "no country was set";
  context.country = "VN";
  EXPECT_EQ(Call(context, "action=get_countrycode").body, "VN");
}

std::string OnlinePost(const std::string& id, int total, int win, const std::string& character = "char_a") {
  return "action=post_online_mode&userID=" + id + "&total=" + std::to_string(total) + "&totalwin=" +
         std::to_string(win) + "&top_weapon=2&top_character=" + character;
}

std::string SurvivalPost(const std::string& id, int round, int runs) {
  return "action=post_survival_mode&userID=" + id + "&maxRound=" + std::to_string(round) +
         "&totalSurvival=" + std::to_string(runs) + "&top_weapon=1&top_character=char_s";
}

// The name goes into the body as given, so a caller must percent-encode anything beyond plain
// letters.
std::string ScorePost(const std::string& id, const std::string& name, int score) {
  return "action=post_score&userID=" + id + "&name=" + name + "&authen_type=fb&score=" + std::to_string(score);
}

// Joins name and rank into strings such as "Ana@1", so a single comparison checks who is listed,
// in which order and with which position. The second argument picks the field that holds the rank.
std::vector<std::string> Names(const Json& list, const char* position) {
  std::vector<std::string> out;
  for (const Json& e : list) out.push_back(e["userName"].get<std::string>() + "@" + std::to_string(e[position].get<int>()));
  return out;
}

TEST_P(EveryStore, LateAndRepeatedPostsAreHarmlessAndTiesGoToTheFirstSeen) {
  // Once all posts are in, online stands at Ana 6 of 10, Bo 6 of 8, Cy 6 of 10 and Di 3 of 4. In
  // survival Di has round 9, and Ana and Cy both have round 7 with 3 runs. Cy posts survival
  // before Ana but was first seen after her, so the tie goes to Ana on both boards.
  const std::string posts[] = {
      ScorePost("a", "Ana", 10), ScorePost("b", "Bo", 30), ScorePost("c", "Cy", 20), ScorePost("d", "Di", 5),
      OnlinePost("a", 10, 6), OnlinePost("b", 8, 6), OnlinePost("c", 10, 6),
      OnlinePost("a", 9, 9),           // late: an older total changes nothing
      OnlinePost("b", 8, 6),           // repeated
      OnlinePost("d", 4, 7 - 4),       // 3 wins
      ScorePost("b", "Bo", 12),        // a lower score keeps the best
      SurvivalPost("c", 7, 3), SurvivalPost("a", 7, 3), SurvivalPost("d", 9, 1),
      SurvivalPost("c", 2, 1),         // late: rounds and runs keep their maximum
  };
  // Late and repeated posts must also be answered with 200: they are absorbed, not reported as
  // errors.
  for (const std::string& p : posts) ASSERT_EQ(Call(c, p).status, 200) << p;
  Json r = Json::parse(Call(c, "action=get_online_new&count=3&userID=c").body);
  // 6 wins of 10 (a, c) before 6 of 8 (b); a was seen before c.
  EXPECT_EQ(Names(r["online"], "position"), (std::vector<std::string>{"Ana@1", "Cy@2", "Bo@3"}));
  EXPECT_EQ(Names(r["survival"], "position"), (std::vector<std::string>{"Di@1", "Ana@2", "Cy@3"}));
  EXPECT_EQ(r["user"]["userName"], "Cy");
  EXPECT_EQ(r["user"]["positionOnline"], 2);
  EXPECT_EQ(r["user"]["positionSurvival"], 3);
  EXPECT_EQ(r["user"]["maxRound"], 7);
  EXPECT_EQ(r["user"]["totalSurvival"], 3);
  EXPECT_EQ(r["user"]["countryCode"], "FR");
  for (const Json& e : r["online"]) EXPECT_EQ(e["userID"], "") << "other players' ids stay on the server";
  // The rate is 6 of 10 here and 6 of 8 for Bo below, so a better rate does not lift a player
  // above someone with equal wins and more games.
  EXPECT_EQ(r["online"][0]["onlineWinrate"], 60);
  EXPECT_EQ(r["online"][2]["onlineWinrate"], 75);
  // The asking player's own record comes back even when the list is cut to one entry. Bo's score
  // of 30 confirms that the later post of 12 did not replace it.
  Json bo = Json::parse(Call(c, "action=get_online_new&count=1&userID=b").body);
  EXPECT_EQ(bo["user"]["score"], 30);
  EXPECT_EQ(bo["user"]["onlineTotal"], 8);
  EXPECT_EQ(bo["user"]["positionSurvival"], 0) << "not on the survival board";
  // An unknown id is not an error: the user part comes back with an empty name and the boards are
  // still filled.
  Json stranger = Json::parse(Call(c, "action=get_online_new&count=1&userID=zz").body);
  EXPECT_EQ(stranger["user"]["userName"], "");
  EXPECT_EQ(stranger["online"].size(), 1u);
}

TEST_P(EveryStore, OpponentsAreNamedPlayersFirstThenOurOwnCast) {
  // A fixed seed makes the generated opponent the same on each run.
  c.random.seed(7);
  // Nobody has posted yet, so this opponent has to be made up. It still needs a name and a
  // two-letter country.
  Json generated = Json::parse(Call(c, "action=get_opponent").body);
  EXPECT_FALSE(generated["name"].get<std::string>().empty());
  EXPECT_EQ(generated["country"].get<std::string>().size(), 2u);
  // One named player is now enough to replace the generated cast, and the country reported for her
  // is the one the context had when she posted.
  ASSERT_EQ(Call(c, ScorePost("p1", "Pia", 1)).status, 200);
  Json named = Json::parse(Call(c, "action=get_opponent").body);
  EXPECT_EQ(named["name"], "Pia");
  EXPECT_EQ(named["country"], "FR");
  EXPECT_EQ(named["picture"], "http://test/avatar/1.png");
}

TEST(BoardPage, EscapesNamesAndShowsNoIds) {
  PlayerRecord p;
  p.userId = "secret-id-123";
  p.name = "<script>alert(1)</script>";
  p.country = "jp";
  p.onlineTotal = 4;
  p.onlineWin = 1;
  p.onlineCharacter = "char_captain";
  // The record goes in the first list and the second stays empty. The id is set only to prove that
  // it never reaches the page.
  std::string page = BoardPage({p}, {});
  EXPECT_EQ(page.find("<script>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(page.find("secret-id-123"), std::string::npos);
  EXPECT_NE(page.find("Captain"), std::string::npos);
  EXPECT_NE(page.find(">jp</span>"), std::string::npos) << "a flag without bands shows its code";
  // The record changes after the first page was built, so this check needs a second page. The rate
  // below is still read from the first one: 1 win of 4 games gives 25%.
  p.country = "FR";
  EXPECT_NE(BoardPage({p}, {}).find("title=\"FR\" style=\"background:linear-gradient(90deg,#002395 0% 33%"),
            std::string::npos);
  EXPECT_NE(page.find("25%"), std::string::npos);
}

TEST(SocketRoundTrip, ActionsBoardHealthAvatarsAndLimits) {
  auto store = FreshSqliteStore();
  ServiceContext context;
  context.store = store.get();
  std::vector<std::string> logged;
  // The server calls the log callback from its own threads, so the list of lines is guarded.
  std::mutex logMutex;
  httplib::Server server;
  AddRoutes(server, context, [&](const std::string& action, const std::string& fields, int status) {
    std::lock_guard lock(logMutex);
    logged.push_back(action + " " + fields + " " + std::to_string(status));
  });
  // Letting the system pick a free port avoids clashes with other programs or parallel runs.
  // Binding happens before the thread starts, so the port is already known and reserved when the
  // client is made.
  int port = server.bind_to_any_port("127.0.0.1");
  // listen_after_bind blocks until the server is stopped, hence a thread of its own.
  std::thread thread([&] { server.listen_after_bind(); });
  httplib::Client client("127.0.0.1", port);
  auto posted = client.Post("/", ScorePost("u1", "Zo%C3%AB", 9), "application/x-www-form-urlencoded");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 200);
  auto opponent = client.Post("/", "action=get_opponent", "application/x-www-form-urlencoded");
  ASSERT_TRUE(opponent);
  // Over a socket the base address of the picture link carries the host and port the client
  // connected to.
  EXPECT_EQ(Json::parse(opponent->body)["picture"], "http://127.0.0.1:" + std::to_string(port) + "/avatar/1.png");
  // The filler alone is kMaxBodyBytes long, so with the action in front the body is over the limit
  // and must be answered with 413.
  auto big = client.Post("/", "action=get_opponent&x=" + std::string(kMaxBodyBytes, 'x'),
                         "application/x-www-form-urlencoded");
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  auto health = client.Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  auto avatar = client.Get("/avatar/1.png");
  ASSERT_TRUE(avatar);
  EXPECT_EQ(avatar->get_header_value("Content-Type"), "image/png");
  // A PNG file starts with one non-text byte followed by the letters PNG, so the comparison starts
  // at index 1.
  EXPECT_EQ(avatar->body.substr(1, 3), "PNG");
  auto board = client.Get("/");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->status, 200);
  auto missing = client.Get("/avatar/x.png");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
  // Stopping makes the listening call return. Without it the join would wait for ever.
  server.stop();
  thread.join();
  // The log holds names of fields, never their values.
  std::lock_guard lock(logMutex);
  ASSERT_FALSE(logged.empty());
  // The first request sent its fields as action, userID, name, authen_type, score. The log lists
  // them sorted, so the line does not depend on the order a client uses.
  EXPECT_EQ(logged[0], "post_score action,authen_type,name,score,userID 200");
  // The name starts with these two letters both in its encoded and its decoded form, so either one
  // leaking into the log would be caught.
  for (const std::string& line : logged) EXPECT_EQ(line.find("Zo"), std::string::npos) << line;
}

}  // namespace
}  // namespace ragserver::testing
