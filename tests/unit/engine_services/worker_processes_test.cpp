// Jobs on worker processes come back in number order whatever the number of workers, stop after
// a failed job exactly where one process would, and a worker that dies is reported, not waited on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/services/worker_processes.h"

namespace rd {
namespace {

struct JobsRun {
  bool ok;
  std::string error;
  std::vector<std::string> taken;
};

// Job i makes "job i" and a tail of its own length, with a newline and a NUL so any bytes must survive.
JobsRun RunJobs(long count, int workers, long failAt = -1, long crashAt = -1) {
  JobsRun run;
  auto job = [&](long i) {
    if (i == crashAt) ::_exit(3);
    return JobResult{i != failAt, "job " + std::to_string(i) + "\n" + std::string(1, '\0') + std::string(size_t(i * 997), 'x')};
  };
  auto take = [&](long i, const JobResult& r) {
    run.taken.push_back(std::to_string(i) + (r.ok ? ":" : ":failed:") + std::to_string(r.text.size()));
    return true;
  };
  run.ok = RunNumberedJobs(count, workers, job, take, &run.error);
  return run;
}

TEST(WorkerProcesses, ResultsMatchOneProcessWhateverTheWorkers) {
  struct Case {
    long count, failAt;
  } cases[] = {{0, -1}, {1, -1}, {7, -1}, {40, -1}, {9, 4}, {9, 0}, {9, 8}};
  for (const Case& c : cases) {
    const JobsRun alone = RunJobs(c.count, 1, c.failAt);
    ASSERT_TRUE(alone.ok);
    for (int workers : {2, 3, 8, 64}) {
      const JobsRun spread = RunJobs(c.count, workers, c.failAt);
      EXPECT_TRUE(spread.ok) << spread.error;
      EXPECT_EQ(spread.taken, alone.taken) << c.count << " jobs, failing at " << c.failAt << ", " << workers << " workers";
    }
  }
  EXPECT_EQ(RunJobs(9, 3, 4).taken.back(), "4:failed:3995") << "nothing is taken after a failed job";
}

TEST(WorkerProcesses, TakingCanStopEarly) {
  std::vector<long> taken;
  auto job = [](long i) { return JobResult{true, std::to_string(i)}; };
  auto take = [&](long i, const JobResult&) {
    taken.push_back(i);
    return i < 2;
  };
  std::string error;
  EXPECT_TRUE(RunNumberedJobs(100, 4, job, take, &error)) << error;
  EXPECT_EQ(taken, (std::vector<long>{0, 1, 2}));
}

TEST(WorkerProcesses, AWorkerThatDiesIsReported) {
  const JobsRun run = RunJobs(10, 3, -1, 5);
  EXPECT_FALSE(run.ok);
  EXPECT_NE(run.error.find("job 5"), std::string::npos) << run.error;
  EXPECT_EQ(run.taken.size(), 5u) << "the results before it still arrive";
}

}  // namespace
}  // namespace rd
