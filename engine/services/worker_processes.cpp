#include "engine/services/worker_processes.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

namespace rd {

namespace {

struct Worker {
  pid_t pid = -1;
  int fd = -1;  // the read end of its results pipe
};

// Moves all of size bytes through fd, whatever the pipe takes or gives at a time.
template <class Buffer, class Io>
bool Whole(int fd, Buffer* data, size_t size, Io io) {
  auto* at = reinterpret_cast<std::conditional_t<std::is_const_v<Buffer>, const char, char>*>(data);
  while (size > 0) {
    ssize_t n = io(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= size_t(n);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) { return Whole(fd, data, size, ::write); }
bool ReadAll(int fd, void* data, size_t size) { return Whole(fd, data, size, ::read); }

// A result on the pipe: the ok flag, the text's length, the text.
bool SendResult(int fd, const JobResult& r) {
  const uint8_t ok = r.ok ? 1 : 0;
  const uint64_t size = r.text.size();
  return WriteAll(fd, &ok, 1) && WriteAll(fd, &size, sizeof size) && WriteAll(fd, r.text.data(), r.text.size());
}

bool ReceiveResult(int fd, JobResult& r) {
  uint8_t ok = 0;
  uint64_t size = 0;
  if (!ReadAll(fd, &ok, 1) || !ReadAll(fd, &size, sizeof size)) return false;
  r.ok = ok != 0;
  r.text.resize(size);
  return ReadAll(fd, r.text.data(), size);
}

[[noreturn]] void RunWorker(int first, long count, int workers, int fd, const NumberedJob& job) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the parent that reads the results
  for (long i = first; i < count; i += workers) {
    JobResult r = job(i);
    if (!SendResult(fd, r) || !r.ok) break;
  }
  ::close(fd);
  std::fflush(stderr);
  ::_exit(0);  // not exit(): the parent's buffers and destructors are the parent's
}

// Starts the workers; on a failure ends the ones already started.
bool StartWorkers(long count, int workers, const NumberedJob& job, std::vector<Worker>& out, std::string* error) {
  std::fflush(nullptr);  // nothing buffered may be written twice
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    pid_t pid = -1;
    if (::pipe(fds) == 0) {
      pid = ::fork();
      if (pid == 0) {
        ::close(fds[0]);
        for (const Worker& other : out) ::close(other.fd);
        RunWorker(w, count, workers, fds[1], job);
      }
      ::close(fds[1]);
      if (pid < 0) ::close(fds[0]);
    }
    if (pid < 0) {
      if (error) *error = std::string("cannot start a worker process: ") + std::strerror(errno);
      return false;
    }
    out.push_back({pid, fds[0]});
  }
  return true;
}

void EndWorkers(std::vector<Worker>& workers, bool kill) {
  for (Worker& w : workers) {
    if (kill) ::kill(w.pid, SIGKILL);
    ::close(w.fd);
  }
  for (Worker& w : workers)
    while (::waitpid(w.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool RunNumberedJobs(long count, int workers, const NumberedJob& job, const TakeResult& take, std::string* error) {
  workers = int(std::clamp<long>(workers, 1, std::max<long>(count, 1)));
  if (workers == 1) {
    for (long i = 0; i < count; ++i)
      if (JobResult r = job(i); !take(i, r) || !r.ok) break;
    return true;
  }
  std::vector<Worker> pool;
  if (!StartWorkers(count, workers, job, pool, error)) {
    EndWorkers(pool, true);
    return false;
  }
  bool stoppedEarly = false, ok = true;
  for (long i = 0; i < count && !stoppedEarly; ++i) {
    JobResult r;
    if (!ReceiveResult(pool[size_t(i % workers)].fd, r)) {
      if (error) *error = "the worker process of job " + std::to_string(i) + " ended before handing in its result";
      ok = false;
      break;
    }
    stoppedEarly = !take(i, r) || !r.ok;
  }
  EndWorkers(pool, stoppedEarly || !ok);
  return ok;
}

}  // namespace rd
