/*
 * Covers the web side from the form text up to the decoded picture: encoding and address splitting
 * as plain tables, the recording and offline clients without a network, and the desktop client
 * against a server on the loopback address. The clients share one contract: a request returns at
 * once and its callback runs later, inside DeliverFinished. Tests therefore start a request, pump
 * DeliverFinished and only then check. The picture tests make their own PNG bytes and feed them to
 * PictureStore.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <httplib.h>

#include <thread>

#include "engine/services/desktop_http_client.h"
#include "engine/services/picture_store.h"
#include "engine/services/recording_http_client.h"

namespace rd {
namespace {

TEST(FormBody, EveryValueIsEncodedAndFieldsKeepTheirOrder) {
  struct Case {
    FormFields fields;
    const char* body;
  };
  // A space becomes %20 and a real plus becomes %2B, so the two can't be confused. Escaping works
  // on UTF-8 bytes: ë is C3 AB and gives %C3%AB.
  const Case cases[] = {
      {{{"action", "post_score"}, {"userID", "42"}}, "action=post_score&userID=42"},
      {{{"name", "Tom & Jerry"}}, "name=Tom%20%26%20Jerry"},
      {{{"name", "a=b+c"}}, "name=a%3Db%2Bc"},
      {{{"name", "Zoë 李"}}, "name=Zo%C3%AB%20%E6%9D%8E"},
      {{{"name", ""}, {"score", "7"}}, "name=&score=7"},
      // httplib's Params would sort these; the service reads them in the order sent.
      {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
      {{{"safe", "A-z_0.9~"}}, "safe=A-z_0.9~"},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeForm(c.fields), c.body);
}

TEST(WebAddressSplit, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
    const char* origin;
    const char* path;
  };
  // An accepted address comes out with a lower-case scheme, no fragment and a path that starts
  // with a slash: a bare ?x=1 after the host becomes /?x=1.
  const Case cases[] = {
      {"http://127.0.0.1:8080/", true, "http://127.0.0.1:8080", "/"},
      {"HTTPS://example.org", true, "https://example.org", "/"},
      {"http://host/api/v1?x=1#frag", true, "http://host", "/api/v1?x=1"},
      {"http://host?x=1", true, "http://host", "/?x=1"},
      {"ftp://host/", false, "", ""},
      {"file:///etc/passwd", false, "", ""},
      {"http://user:pw@host/", false, "", ""},
      {"http:///path", false, "", ""},
      {"http://host/a b", false, "", ""},
      {"", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WebAddress a;
    ASSERT_EQ(SplitWebAddress(c.url, &a), c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(a.origin, c.origin);
    EXPECT_EQ(a.path, c.path);
  }
}

TEST(RecordingClient, AnswersReachTheirOwnCallbacksInTheOrderGiven) {
  RecordingHttpClient http;
  std::vector<std::string> seen;
  http.PostForm("http://s/", {{"action", "a"}}, [&](const HttpResponse& r) { seen.push_back("a:" + r.body); });
  http.PostForm("http://s/", {{"action", "b"}}, [&](const HttpResponse& r) { seen.push_back("b:" + r.body); });
  http.Get("http://s/p.png", 10, [&](const HttpResponse& r) { seen.push_back("p:" + r.error); });
  ASSERT_EQ(http.requests().size(), 3u);
  EXPECT_EQ(http.requests()[1].body, "action=b");
  // Answers are given by request index, 2 then 1 then 0, and delivery follows that order rather
  // than the order of sending.
  http.Fail(2, "timed out");
  http.AnswerOk(1, "second");
  http.AnswerOk(0, "first");
  http.AnswerOk(0, "again");  // answered once only
  EXPECT_TRUE(seen.empty()) << "answers wait for the game loop";
  http.DeliverFinished();
  EXPECT_EQ(seen, (std::vector<std::string>{"p:timed out", "b:second", "a:first"}));
}

TEST(OfflineClient, FailsOnTheNextFrameWithoutSending) {
  OfflineHttpClient http("offline");
  std::vector<HttpResponse> seen;
  http.PostForm("http://127.0.0.1:1/", {{"action", "get_opponent"}}, [&](const HttpResponse& r) { seen.push_back(r); });
  EXPECT_TRUE(seen.empty());
  http.DeliverFinished();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].ok());
  EXPECT_EQ(seen[0].error, "offline");
}

// One real socket round trip per case against a local server.
class DesktopClientTest : public ::testing::Test {
 protected:
  DesktopClientTest() {
    server.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
      lastBody = req.body;
      lastType = req.get_header_value("Content-Type");
      res.set_content(R"({"name":"Ana"})", "application/json");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(HttpLimits::kJsonBytes + 1, 'x'), "text/plain");
    });
    // Binding before the thread starts gives the port its value first, so Url can be used as soon
    // as the constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~DesktopClientTest() override {
    // The stop has to come first: it ends the listening loop, and join would otherwise wait on it
    // forever.
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
  HttpResponse Wait(DesktopHttpClient& http, bool& done, HttpResponse& out) {
    // Up to 2000 rounds of 5 ms give the answer about ten seconds. The callback writes the
    // caller's variables that done and out refer to, so the loop sees the change right after
    // DeliverFinished.
    for (int i = 0; i < 2000 && !done; ++i) {
      http.DeliverFinished();
      if (!done) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
    return out;
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::string lastBody, lastType;
};

TEST_F(DesktopClientTest, PostsTheFormAndDeliversTheAnswer) {
  DesktopHttpClient http;
  bool done = false;
  HttpResponse got;
  http.PostForm(Url("/"), {{"action", "get_opponent"}, {"name", "a&b"}}, [&](const HttpResponse& r) {
    got = r;
    done = true;
  });
  Wait(http, done, got);
  EXPECT_TRUE(got.ok()) << got.Describe();
  EXPECT_EQ(got.body, R"({"name":"Ana"})");
  EXPECT_EQ(lastBody, "action=get_opponent&name=a%26b");
  EXPECT_EQ(lastType, "application/x-www-form-urlencoded");
}

TEST_F(DesktopClientTest, FailuresAreDeliveredAsErrors) {
  struct Case {
    std::string url;
    size_t cap;
    int status;
  };
  // Status is 0 when no complete answer was taken: the oversized body counts as no answer though
  // the server did reply, while a 404 is kept as a real status.
  const Case cases[] = {
      {Url("/big"), HttpLimits::kJsonBytes, 0},   // over the cap
      {Url("/missing"), HttpLimits::kJsonBytes, 404},
      {"http://127.0.0.1:1/", HttpLimits::kJsonBytes, 0},  // nobody listens
      {"gopher://127.0.0.1/", HttpLimits::kJsonBytes, 0},
  };
  DesktopHttpClient http;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    bool done = false;
    HttpResponse got;
    http.Get(c.url, c.cap, [&](const HttpResponse& r) {
      got = r;
      done = true;
    });
    Wait(http, done, got);
    EXPECT_FALSE(got.ok());
    EXPECT_EQ(got.status, c.status);
    EXPECT_FALSE(got.Describe().empty());
  }
}

std::string PngOf(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  std::string bytes;
  std::vector<char> buffer(1 << 20);
  // The memory stream starts at 0 and isn't freed by the save, so its position afterwards is the
  // length of the PNG. The 1 MiB buffer limits how large a picture can be encoded here.
  SDL_RWops* mem = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(s, mem, 0);
  bytes.assign(buffer.data(), static_cast<size_t>(SDL_RWtell(mem)));
  SDL_RWclose(mem);
  SDL_FreeSurface(s);
  return bytes;
}

TEST(Pictures, DecodedToRgbaOrRefused) {
  std::string error;
  auto picture = PictureStore::Decode(PngOf(3, 2), &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  ASSERT_EQ(picture->rgba.size(), 24u);
  EXPECT_EQ(picture->rgba[0], 10);
  EXPECT_EQ(picture->rgba[3], 255);
  // 40 bytes keep the PNG signature and header, 33 bytes together, but cut off the image data. The
  // last picture is a complete PNG, refused for being one pixel too wide.
  for (const std::string& bad : {std::string(), std::string("<html>404</html>"), PngOf(3, 2).substr(0, 40),
                                 PngOf(PictureStore::kMaxSide + 1, 1)})
    EXPECT_FALSE(PictureStore::Decode(bad, &error)) << bad.size();
}

TEST(Pictures, EachPutGetsANewIdAndTheOldestGoFirst) {
  PictureStore store;
  store.Put("a", {1, 1, {0, 0, 0, 0}});
  uint64_t first = store.Find("a")->id;
  store.Put("a", {1, 1, {1, 1, 1, 1}});
  EXPECT_NE(store.Find("a")->id, first);
  // With "a" already in the store, this puts one picture more than the limit, so only the oldest,
  // "a", has to go and "p0" stays.
  for (size_t i = 0; i < PictureStore::kMaxPictures; ++i) store.Put("p" + std::to_string(i), {1, 1, {0, 0, 0, 0}});
  EXPECT_FALSE(store.Has("a"));
  EXPECT_TRUE(store.Has("p0"));
}

}  // namespace
}  // namespace rd
