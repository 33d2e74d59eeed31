/*
 * Connects HTTP requests to the code that answers them. AddRoutes registers the handlers: a POST
 * passes its body to Handle and sends back the Answer, while the board and avatar pages are built
 * from the store and from the number in the path. The error handler fills in a JSON body for
 * failures that have none. Game requests and the board are logged once answered; health checks and
 * pictures are not.
 */
#include "server/http_routes.h"

#include <httplib.h>

#include <regex>

#include "server/avatar_png.h"
#include "server/board_page.h"

namespace ragserver {

namespace {

// The address the player reached us by, for the avatar links we hand out; anything odd in the
// Host header falls back to the address we were started with.
std::string AvatarBase(const httplib::Request& req, const ServiceContext& context) {
  static const std::regex kHost(R"(^[A-Za-z0-9.\-]{1,253}(:[0-9]{1,5})?$|^\[[0-9A-Fa-f:.]{2,45}\](:[0-9]{1,5})?$)");
  std::string host = req.get_header_value("Host");
  if (!host.empty() && std::regex_match(host, kHost)) return "http://" + host;
  return context.avatarBase;
}

void Send(httplib::Response& res, const Answer& answer) {
  res.status = answer.status;
  res.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace

// The handlers keep a reference to `context`, which must outlive the server; `log` is copied and
// may be empty.
void AddRoutes(httplib::Server& server, ServiceContext& context, RequestLogger log) {
  server.set_payload_max_length(kMaxBodyBytes);
  // Answers are small: sent at once, not held back waiting to fill a packet.
  server.set_tcp_nodelay(true);
  server.Post("/", [&context, log](const httplib::Request& req, httplib::Response& res) {
    std::string action, fields;
    Answer answer = Handle(req.body, context, AvatarBase(req, context), &action, &fields);
    Send(res, answer);
    if (log) log(action, fields, answer.status);
  });
  server.Get("/health", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  server.Get("/", [&context, log](const httplib::Request&, httplib::Response& res) {
    std::string error;
    auto online = context.store->Top(Board::kOnline, kBoardPlaces, &error);
    auto survival = online ? context.store->Top(Board::kSurvival, kBoardPlaces, &error) : std::nullopt;
    if (!online || !survival) Send(res, ErrorAnswer(500, "the ranking could not be read"));
    else res.set_content(BoardPage(*online, *survival), "text/html; charset=utf-8");
    // A status of -1 means no handler has set one yet, which is the case after a page was built;
    // it is logged as 200.
    if (log) log("board", "", res.status == -1 ? 200 : res.status);
  });
  server.Get(R"(/avatar/(\d{1,12})\.png)", [](const httplib::Request& req, httplib::Response& res) {
    // The route admits at most 12 digits, so stoll cannot overflow.
    int64_t number = std::stoll(req.matches[1].str());
    res.set_content(EncodePng(kAvatarSide, kAvatarSide, DrawAvatar(number)), "image/png");
    // A picture depends on its number alone, so browsers may keep it for a day (86400 seconds).
    res.set_header("Cache-Control", "public, max-age=86400");
  });
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Checked before the body, so an oversized request gets this reason; other errors that already
    // carry a body, such as Handle's, are left as they are.
    if (res.status == 413) return Send(res, ErrorAnswer(413, "request body larger than 16 KiB"));
    if (res.body.empty()) Send(res, ErrorAnswer(res.status, "not found"));
  });
}

}  // namespace ragserver
