#pragma once
// The real HTTP client: a few worker threads run the requests (connect within 5 s, each read
// within 10 s, bodies over their cap cut off as an error), http and https only, certificates
// checked against the system's authorities, redirects not followed. The game thread collects the
// answers in DeliverFinished.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/http_client.h"

namespace httplib {
class Client;
}

namespace rd {

class DesktopHttpClient final : public HttpClient {
 public:
  explicit DesktopHttpClient(int workers = 2);
  ~DesktopHttpClient() override;  // stops what is in flight; its callbacks never run

  void PostForm(const std::string& url, const FormFields& fields, Callback done) override;
  void Get(const std::string& url, size_t maxBytes, Callback done) override;
  void DeliverFinished() override;

 private:
  struct Job {
    bool post = false;
    std::string url, body;
    size_t maxBytes = 0;
    Callback done;
  };
  struct Finished {
    HttpResponse response;
    Callback done;
  };
  void Enqueue(Job job);
  void WorkerLoop(size_t slot);
  HttpResponse Run(const Job& job, size_t slot);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> pending_;
  std::vector<Finished> finished_;
  std::vector<httplib::Client*> active_;  // per worker, so the destructor can cut it short
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Every request fails at once, without touching the network (--offline, or no service address).
class OfflineHttpClient final : public HttpClient {
 public:
  explicit OfflineHttpClient(std::string why) : why_(std::move(why)) {}
  void PostForm(const std::string&, const FormFields&, Callback done) override { Fail(std::move(done)); }
  void Get(const std::string&, size_t, Callback done) override { Fail(std::move(done)); }
  void DeliverFinished() override;

 private:
  void Fail(Callback done) { failed_.push_back(std::move(done)); }
  std::string why_;
  std::vector<Callback> failed_;
};

}  // namespace rd
