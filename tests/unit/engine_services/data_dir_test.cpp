/*
 * Exercises how the data folder is picked and then made: one table feeds ResolveDataDir a flag, an
 * XDG value and a home value as plain arguments, so the cases need no environment change, and a
 * second test lets EnsureDirectory work in a scratch folder.
 */
#include <gtest/gtest.h>

#include "engine/services/data_dir.h"
#include "temp_dir.h"

namespace rd {
namespace {

TEST(DataDir, ResolutionOrder) {
  struct Case {
    const char* flag;
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/d", "/xdg", "/home/p", "/d"},
      {"rel/d", nullptr, nullptr, "rel/d"},
      {"", "/xdg", "/home/p", "/xdg/ragduel"},
      {"", "/xdg/", "/home/p", "/xdg/ragduel"},
      {"", "", "/home/p", "/home/p/.local/share/ragduel"},
      {"", "relative", "/home/p", "/home/p/.local/share/ragduel"},  // XDG paths must be absolute
      {"", nullptr, "/home/p", "/home/p/.local/share/ragduel"},
      {"", nullptr, "", ""},
      {"", nullptr, nullptr, ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.flag) + "|" + (c.xdg ? c.xdg : "unset") + "|" + (c.home ? c.home : "unset"));
    EXPECT_EQ(ResolveDataDir(c.flag, c.xdg, c.home), c.expected);
  }
}

TEST(DataDir, FolderIsMadeWithItsParentsOnlyWhereItCanBe) {
  testing_support::TempDir dir;
  std::string error;
  EXPECT_TRUE(EnsureDirectory(dir / "a/b/ragduel", &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/ragduel"));
  EXPECT_TRUE(EnsureDirectory(dir / "a/b/ragduel", &error)) << "an existing folder is fine";
  dir.Write("file", "x");
  // The path exists but is a plain file, so existing isn't enough for success: it has to be a
  // folder. The next call fails because a file can't have children.
  EXPECT_FALSE(EnsureDirectory(dir / "file", &error));
  EXPECT_FALSE(EnsureDirectory(dir / "file/sub", &error));
  EXPECT_NE(error.find(dir / "file/sub"), std::string::npos) << error;
}

}  // namespace
}  // namespace rd
