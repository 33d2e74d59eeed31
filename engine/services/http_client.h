#pragma once
// Talking to the game's web service and fetching pictures: requests run off the game thread and
// their answers are handed back on it (DeliverFinished, called once a frame by the services), so
// game code never waits and never sees another thread. No request is retried.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rd {

struct HttpResponse {
  int status = 0;       // the HTTP status; 0 when no answer came
  std::string body;
  std::string error;    // why the request failed; empty when an answer came
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
  // "HTTP 404", or the network error: what a log line says of a failure.
  std::string Describe() const;
};

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
  static constexpr int kConnectSeconds = 5;
  static constexpr int kReadSeconds = 10;
  static constexpr size_t kJsonBytes = 256 * 1024;     // an answer of the web service
  static constexpr size_t kPictureBytes = 1024 * 1024; // a downloaded picture
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  // POSTs the fields, form-encoded in their order, to url; the answer's body is capped at
  // HttpLimits::kJsonBytes.
  virtual void PostForm(const std::string& url, const FormFields& fields, Callback done) = 0;
  // GETs url, its body capped at maxBytes.
  virtual void Get(const std::string& url, size_t maxBytes, Callback done) = 0;
  // Runs the callbacks of the requests finished since the last call, on the caller's thread.
  virtual void DeliverFinished() = 0;
};

// application/x-www-form-urlencoded, fields kept in their order: every byte outside A-Z a-z 0-9
// and "-._~" is percent-encoded (UTF-8 stays byte for byte, a space becomes %20).
std::string EncodeForm(const FormFields& fields);

// An http or https URL split into what a connection needs; false for anything else.
struct WebAddress {
  std::string origin;  // scheme://host[:port]
  std::string path;    // "/" when the URL has none; with its query
};
bool SplitWebAddress(const std::string& url, WebAddress* out);

}  // namespace rd
