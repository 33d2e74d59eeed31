#pragma once
// The HTTP client of tests (and the default of a fresh world): it sends nothing and remembers
// every request; the test answers them, in any order, and the answers reach their callbacks on
// the next DeliverFinished, as the real client's do.
#include <vector>

#include "engine/services/http_client.h"

namespace rd {

class RecordingHttpClient final : public HttpClient {
 public:
  struct Request {
    bool post = false;
    std::string url;
    FormFields fields;  // a POST's fields as the caller gave them
    std::string body;   // and as they go on the wire
    size_t maxBytes = 0;
    bool answered = false;
  };

  void PostForm(const std::string& url, const FormFields& fields, Callback done) override;
  void Get(const std::string& url, size_t maxBytes, Callback done) override;
  void DeliverFinished() override;

  const std::vector<Request>& requests() const { return requests_; }
  // Queues the answer to request `index` (each is answered once; a second answer is ignored).
  void Answer(size_t index, HttpResponse response);
  void AnswerOk(size_t index, std::string body) { Answer(index, {200, std::move(body), ""}); }
  void Fail(size_t index, std::string error) { Answer(index, {0, "", std::move(error)}); }
  void Clear() { requests_.clear(), callbacks_.clear(), ready_.clear(); }

 private:
  std::vector<Request> requests_;
  std::vector<Callback> callbacks_;
  std::vector<std::pair<Callback, HttpResponse>> ready_;
};

}  // namespace rd
