/*
 * Runs web requests on worker threads and hands their answers back on the thread that calls
 * DeliverFinished. A request goes from Enqueue into pending_, a worker takes it through Run, and
 * the response waits in finished_ beside its callback. One mutex guards both queues, stopping_ and
 * the table of running clients, and is not held while a request is on the network or a callback
 * runs. The offline client needs no threads: it stores callbacks and fails them at the next
 * delivery.
 */
#include "engine/services/desktop_http_client.h"

#include <httplib.h>

namespace rd {

DesktopHttpClient::DesktopHttpClient(int workers) {
  active_.assign(static_cast<size_t>(workers), nullptr);
  for (size_t slot = 0; slot < active_.size(); ++slot) workers_.emplace_back([this, slot] { WorkerLoop(slot); });
}

DesktopHttpClient::~DesktopHttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.clear();
    for (httplib::Client* client : active_)
      if (client) client->stop();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void DesktopHttpClient::PostForm(const std::string& url, const FormFields& fields, Callback done) {
  Enqueue({true, url, EncodeForm(fields), HttpLimits::kJsonBytes, std::move(done)});
}

void DesktopHttpClient::Get(const std::string& url, size_t maxBytes, Callback done) {
  Enqueue({false, url, "", maxBytes, std::move(done)});
}

void DesktopHttpClient::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DesktopHttpClient::DeliverFinished() {
  std::vector<Finished> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets callbacks run unlocked: one that sends another request takes
    // mutex_ again in Enqueue, which would deadlock if it were still held.
    ready.swap(finished_);
  }
  for (Finished& f : ready)
    if (f.done) f.done(f.response);
}

void DesktopHttpClient::WorkerLoop(size_t slot) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
      if (stopping_) return;
      job = std::move(pending_.front());
      pending_.pop_front();
    }
    HttpResponse response = Run(job, slot);
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    finished_.push_back({std::move(response), std::move(job.done)});
  }
}

namespace {

std::string ErrorText(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "cannot connect";
    case httplib::Error::ConnectionTimeout: return "connection timed out";
    case httplib::Error::Read: return "read failed or timed out";
    case httplib::Error::Canceled: return "answer too large";
    case httplib::Error::SSLConnection: return "TLS connection failed";
    case httplib::Error::SSLServerVerification: return "server certificate not trusted";
    default: return "request failed (" + httplib::to_string(error) + ")";
  }
}

}  // namespace

HttpResponse DesktopHttpClient::Run(const Job& job, size_t slot) {
  HttpResponse out;
  WebAddress address;
  if (!SplitWebAddress(job.url, &address)) {
    out.error = "not an http or https address";
    return out;
  }
  httplib::Client client(address.origin);
  client.set_connection_timeout(HttpLimits::kConnectSeconds, 0);
  client.set_read_timeout(HttpLimits::kReadSeconds, 0);
  client.set_write_timeout(HttpLimits::kReadSeconds, 0);
  client.enable_server_certificate_verification(true);
  client.set_follow_location(false);
  client.set_tcp_nodelay(true);  // a form post goes out as headers then body: no wait between them
  {
    // Registration and the stopping_ check share one lock with the destructor, so either it finds
    // this client in active_ or this worker sees stopping_ and sends nothing. The blank response
    // is then dropped by WorkerLoop.
    std::lock_guard lock(mutex_);
    if (stopping_) return out;
    active_[slot] = &client;
  }
  httplib::Request request;
  request.method = job.post ? "POST" : "GET";
  request.path = address.path;
  if (job.post) {
    request.body = job.body;
    request.set_header("Content-Type", "application/x-www-form-urlencoded");
  }
  bool tooLarge = false;
  std::string body;
  request.content_receiver = [&](const char* data, size_t size, uint64_t, uint64_t) {
    // Checked before appending, so body never grows past the cap: with maxBytes 262144 and 262000
    // bytes held, a piece of 144 still fits and one of 145 ends the request.
    if (body.size() + size > job.maxBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, size);
    return true;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  bool sent = client.send(request, response, error);
  {
    // The client dies when Run returns, so its pointer must leave active_ first, under the lock,
    // or the destructor could call stop on a dead object.
    std::lock_guard lock(mutex_);
    active_[slot] = nullptr;
  }
  if (tooLarge) {
    out.error = "answer larger than " + std::to_string(job.maxBytes) + " bytes";
  } else if (!sent) {
    out.error = ErrorText(error);
  } else {
    out.status = response.status;
    out.body = std::move(body);
  }
  return out;
}

void OfflineHttpClient::DeliverFinished() {
  std::vector<Callback> failed;
  // Emptied first, so a request made inside a callback waits for the next call instead of growing
  // the list being walked.
  failed.swap(failed_);
  HttpResponse response;
  response.error = why_;
  for (Callback& done : failed)
    if (done) done(response);
}

}  // namespace rd
