#pragma once
// Numbered jobs spread over worker processes, their results handed back in number order: the
// simulator plays its matches on every core and still prints exactly what one core would.
// Workers are forked, so each starts from the parent's state and shares nothing with the others
// afterwards (the game keeps per-process singletons; threads could not run two worlds at once).
#include <functional>
#include <string>

namespace rd {

struct JobResult {
  bool ok = true;    // false: the job failed, and no later job's result is wanted
  std::string text;  // what the job made, any bytes
};

using NumberedJob = std::function<JobResult(long index)>;
// Called in index order; returns false to stop there (the workers still running are ended).
using TakeResult = std::function<bool(long index, const JobResult& result)>;

// Runs job(0) .. job(count - 1) on `workers` processes (one worker, or one job: right here, with
// no process made). Worker w runs jobs w, w + workers, ...; after a failed job it runs no more.
// False with *error when a worker could not be started or ended before handing in a result.
bool RunNumberedJobs(long count, int workers, const NumberedJob& job, const TakeResult& take, std::string* error);

}  // namespace rd
