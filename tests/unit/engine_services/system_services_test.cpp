/*
 * Tests how the desktop build reaches outside itself: which links count as web links, how a
 * program is started, and how the system services use both. Real child processes are run, with a
 * scratch folder collecting what they received. Because children run alongside the test, it has to
 * wait for their output before checking it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/services/desktop_system_services.h"
#include "engine/services/spawn_program.h"
#include "engine/services/web_link.h"
#include "temp_dir.h"

namespace rd {
namespace {

TEST(WebLink, OnlyWholeHttpLinksAreOpened) {
  struct Case {
    std::string url;
    bool accepted;
  } cases[] = {
      {"https://example.com", true},
      {"http://example.com/a?b=c#d", true},
      {"HTTPS://Example.com/", true},
      {"https://example.com/a;b&c|d$(e)", true},  // harmless without a shell
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"market://details?id=com.game", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nsecond", false},
      {"https://example.com/\x7f", false},
      {"https://example.com/" + std::string(3000, 'a'), false},
  };
  for (auto& c : cases) EXPECT_EQ(IsWebLink(c.url), c.accepted) << c.url;
}

TEST(SpawnProgram, ArgumentsArriveUnchangedWithoutAShell) {
  testing_support::TempDir dir;
  const std::string out = dir / "args";
  // Holds a command separator, an ampersand, a command substitution and both kinds of quotes. If a
  // shell parsed this text, "touch" could create the "pwned" file.
  const std::string tricky = "https://x/?a=1;touch " + (dir / "pwned") + "&b=$(id)'\"";
  std::string error;
  // The words after the script become $0, $1 and $2, so the second "sh" only fills $0, the tricky
  // text is $1 and the output path is $2.
  pid_t pid = SpawnProgram({"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", tricky, out}, &error);
  ASSERT_GT(pid, 0) << error;
  int status = 0;
  // Waiting for the child to exit makes sure the file is fully written before it is read.
  waitpid(pid, &status, 0);
  EXPECT_EQ(dir.Read("args"), tricky);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
}

TEST(SpawnProgram, AMissingProgramIsAnError) {
  std::string error;
  // The failure has to be reported by the call itself, not left to the exit status of a child.
  EXPECT_EQ(SpawnProgram({"ragduel-no-such-program"}, &error), -1);
  EXPECT_NE(error.find("ragduel-no-such-program"), std::string::npos) << error;
}

TEST(DesktopSystemServices, OpensWebLinksThroughTheLauncherAndRefusesOthers) {
  testing_support::TempDir dir;
  dir.Write("launcher", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened\"\n");
  std::filesystem::permissions(dir / "launcher", std::filesystem::perms::owner_all);
  DesktopSystemServices system(true, dir / "launcher");
  system.OpenLink("market://details?id=com.game");
  // The space makes this an invalid link despite its https scheme.
  system.OpenLink("https://example.com/?q=a b");
  system.OpenLink("https://example.com/rate");
  // The launcher runs on its own, so poll for its output, for about 5 seconds at most (500 waits
  // of 10 ms).
  for (int i = 0; i < 500 && dir.Read("opened").empty(); ++i) usleep(10000);
  EXPECT_EQ(dir.Read("opened"), "https://example.com/rate\n");
}

TEST(DesktopSystemServices, ReachableUnlessStartedOffline) {
  EXPECT_FALSE(DesktopSystemServices(false).InternetReachable());
  EXPECT_TRUE(DesktopSystemServices(true).InternetReachable());
}

TEST(DesktopSystemServices, ToastsGoToTheHandlerOnceSet) {
  DesktopSystemServices system(true);
  std::vector<std::string> shown;
  system.ShowToast("before");  // stderr: nothing to record yet
  system.SetToastHandler([&](const std::string& text) { shown.push_back(text); });
  system.ShowToast("Not enough coins!");
  // The handler gets only toasts shown after it was set; the earlier one is not replayed.
  EXPECT_EQ(shown, std::vector<std::string>{"Not enough coins!"});
}

}  // namespace
}  // namespace rd
