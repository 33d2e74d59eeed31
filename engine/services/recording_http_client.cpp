/*
 * Keeps requests and callbacks in two lists that share an index; Answer moves a callback with its
 * response to a ready queue, which DeliverFinished empties.
 */
#include "engine/services/recording_http_client.h"

namespace rd {

void RecordingHttpClient::PostForm(const std::string& url, const FormFields& fields, Callback done) {
  requests_.push_back({true, url, fields, EncodeForm(fields), HttpLimits::kJsonBytes, false});
  callbacks_.push_back(std::move(done));
}

void RecordingHttpClient::Get(const std::string& url, size_t maxBytes, Callback done) {
  requests_.push_back({false, url, {}, "", maxBytes, false});
  callbacks_.push_back(std::move(done));
}

void RecordingHttpClient::Answer(size_t index, HttpResponse response) {
  if (index >= requests_.size() || requests_[index].answered) return;
  requests_[index].answered = true;
  ready_.emplace_back(std::move(callbacks_[index]), std::move(response));
}

void RecordingHttpClient::DeliverFinished() {
  // Moved out before the loop, so a callback that queues another answer fills the fresh list for
  // the next call instead of growing the one being walked.
  auto ready = std::move(ready_);
  ready_.clear();
  for (auto& [done, response] : ready)
    if (done) done(response);
}

}  // namespace rd
