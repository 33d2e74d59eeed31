#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/services/sqlite_pref_store.h"
#include "temp_dir.h"

namespace rd {
namespace {

// A profile-sized text that names the counter it was written with, so a torn write shows.
std::string ProfileFor(int n) {
  std::string text = "{\"n\":" + std::to_string(n) + ",\"pad\":\"";
  text.append(20000 + n % 977, static_cast<char>('a' + n % 26));
  return text + "\"}";
}

// Writes ever larger counters and profiles, reporting each number on fd once both are committed.
[[noreturn]] void WriteForever(const std::string& path, int fd) {
  std::string error;
  auto store = SqlitePrefStore::Open(path, &error);
  if (!store) _exit(3);
  for (int n = 1;; ++n) {
    store->SetInt("counter", n);
    store->SetString("profile", ProfileFor(n));
    if (write(fd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

TEST(PrefDurability, KillDuringWritesLeavesTheLastCommittedValues) {
  testing_support::TempDir dir;
  const std::string path = dir / "prefs.sqlite3";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    WriteForever(path, pipeFds[1]);
  }
  close(pipeFds[1]);
  int last = 0, n = 0;
  while (last < 40 && read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
  kill(child, SIGKILL);
  // Reports already in the pipe were committed before the kill.
  while (read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
  ASSERT_GE(last, 40);

  std::string error;
  auto store = SqlitePrefStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  // The kill may land after a commit but before its report: one step ahead is allowed.
  int counter = store->GetInt("counter", -1);
  EXPECT_TRUE(counter == last || counter == last + 1) << counter << " after report " << last;
  std::string profile = store->GetString("profile");
  EXPECT_TRUE(profile == ProfileFor(counter) || (counter == last + 1 && profile == ProfileFor(last)))
      << "profile of " << profile.size() << " bytes does not match counter " << counter;
}

}  // namespace
}  // namespace rd
