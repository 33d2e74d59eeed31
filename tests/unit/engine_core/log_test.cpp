/*
 * Checks the text that the logging functions write to stderr and which lines the current level
 * lets through. Captured() redirects stderr around a callable and returns what was written, so
 * expectations cover the prefix, the line endings and also silence. The log level is global state;
 * tests that set none rely on kInfo, which the fixture's destructor restores.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace rd {
namespace {

// Each test sets the level it needs and puts the default back, so no other test loses its lines.
class LogTest : public ::testing::Test {
 protected:
  ~LogTest() override { SetLogLevel(LogLevel::kInfo); }

  // Takes a callable because the output must occur between the start and end of the capture.
  // Googletest allows one stderr capture at a time, so calls must not be nested.
  template <class Say>
  static std::string Captured(Say say) {
    ::testing::internal::CaptureStderr();
    say();
    return ::testing::internal::GetCapturedStderr();
  }
};

// Names match exactly: case, abbreviations and trailing spaces all matter, and anything else, the
// empty string included, gives nullopt instead of a fallback level.
TEST_F(LogTest, NamesOnTheCommandLine) {
  struct Case {
    const char* name;
    std::optional<LogLevel> level;
  } cases[] = {
      {"error", LogLevel::kError}, {"warning", LogLevel::kWarning}, {"info", LogLevel::kInfo},
      {"", std::nullopt},          {"Info", std::nullopt},          {"warn", std::nullopt},
      {"info ", std::nullopt},     {"debug", LogLevel::kDebug}, {"Debug", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLogLevel(c.name), c.level) << '"' << c.name << '"';
}

TEST_F(LogTest, ALevelShowsItselfAndWhatIsMoreImportant) {
  struct Case {
    LogLevel set;
    LogLevel line;
    bool shown;
  } cases[] = {
      {LogLevel::kInfo, LogLevel::kInfo, true},       {LogLevel::kInfo, LogLevel::kError, true},
      {LogLevel::kWarning, LogLevel::kInfo, false},   {LogLevel::kWarning, LogLevel::kWarning, true},
      {LogLevel::kWarning, LogLevel::kError, true},   {LogLevel::kError, LogLevel::kWarning, false},
      {LogLevel::kError, LogLevel::kInfo, false},     {LogLevel::kError, LogLevel::kError, true},
      // The debug trace is hidden at the default level and shows when asked for.
      {LogLevel::kInfo, LogLevel::kDebug, false},     {LogLevel::kDebug, LogLevel::kDebug, true},
      {LogLevel::kDebug, LogLevel::kInfo, true},
  };
  for (const Case& c : cases) {
    SetLogLevel(c.set);
    std::string said = Captured([&] { Log(c.line, "area", "line %d", 7); });
    EXPECT_EQ(said, c.shown ? "area: line 7\n" : "") << int(c.set) << " / " << int(c.line);
    // LogShows must agree with what Log really prints, so callers can use it to decide beforehand
    // whether a line would appear.
    EXPECT_EQ(LogShows(c.line), c.shown);
  }
}

TEST_F(LogTest, OneLineEachWithoutAnEmptyOneAfterAMessageThatEndsItsOwn) {
  // The final newline arrives through %s, so the check for it must look at the formatted text, not
  // the format string. The inner newline stays and gets no second prefix.
  EXPECT_EQ(Captured([] { Log(LogLevel::kError, "ragduel", "broken:\n%s", "at /0: bad\n"); }),
            "ragduel: broken:\nat /0: bad\n");
  // A long message is not cut at some buffer's size.
  std::string longText(5000, 'x');
  EXPECT_EQ(Captured([&] { Log(LogLevel::kInfo, "a", "%s", longText.c_str()); }), "a: " + longText + "\n");
  // An empty message still produces its line, with the prefix and a newline.
  EXPECT_EQ(Captured([] { Log(LogLevel::kInfo, "a", "%s", ""); }), "a: \n");
}

TEST_F(LogTest, DetailsGoIndentedUnderTheirHeadline) {
  EXPECT_EQ(Captured([] { LogWithDetails(LogLevel::kError, "ragduel", "the scene did not load:", {"one", "two"}); }),
            "ragduel: the scene did not load:\n  one\n  two\n");
  // Details share the level of their headline: with kWarning set, the kInfo headline and its
  // indented lines vanish together.
  SetLogLevel(LogLevel::kWarning);
  EXPECT_EQ(Captured([] { LogWithDetails(LogLevel::kInfo, "ragduel", "hidden:", {"one"}); }), "");
}

// Area and message together form the key: nine calls leave three lines, since the same text under
// another area counts as new. They appear in the order of first use.
TEST_F(LogTest, WarnOnceSaysEachMessageOfEachAreaOnce) {
  std::string said = Captured([] {
    for (int i = 0; i < 3; ++i) {
      WarnOnce("log-test", "missing sprite \"a\"");
      WarnOnce("log-test", "missing sprite \"b\"");
      WarnOnce("log-test-other", "missing sprite \"a\"");
    }
  });
  EXPECT_EQ(said,
            "log-test: missing sprite \"a\"\n"
            "log-test: missing sprite \"b\"\n"
            "log-test-other: missing sprite \"a\"\n");
}

}  // namespace
}  // namespace rd
