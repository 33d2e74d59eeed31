/*
 * Looks up files by relative path in a scratch asset folder, with or without their extension,
 * while a second folder beside it holds a text that no path may reach.
 */
#include <gtest/gtest.h>

#include "engine/services/file_resources.h"
#include "temp_dir.h"

namespace rd {
namespace {

class FileResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    outside.Write("secret.txt", "outside");
    assets.Write("Strings/strings.xml", "<strings/>");
    assets.Write("Strings/strings", "bare");
    assets.Write("tables/rounds.json", "[1]");
    assets.Write("..hidden", "dots in a name");
    std::filesystem::create_directory(assets / "folder");
  }
  testing_support::TempDir outside;
  testing_support::TempDir assets;
  // Declared after assets because members are built in order and this needs its path. SetUp writes
  // the files later, so a lookup has to go by the disk as it stands at the call.
  FileResources resources{assets.path()};
};

TEST_F(FileResourcesTest, ReadsByPathWithOrWithoutExtension) {
  struct Case {
    const char* path;
    std::optional<std::string> text;
  } cases[] = {
      {"Strings/strings", "bare"},  // an exact name wins over a guessed extension
      {"Strings/strings.xml", "<strings/>"},
      {"tables/rounds", "[1]"},
      {"./tables/rounds.json", "[1]"},
      {"..hidden", "dots in a name"},
      {"tables/missing", std::nullopt},
      {"folder", std::nullopt},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resources.ReadText(c.path), c.text);
  }
}

TEST_F(FileResourcesTest, PathsLeavingTheFolderFindNothing) {
  std::string up = "../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt";
  ASSERT_TRUE(std::filesystem::exists(assets / up)) << "the escape must be real for the case to mean anything";
  // Dropping the first three characters removes the leading "../", so the second case climbs out
  // from inside tables. The last case gives its length, 9, to keep the NUL inside the string
  // instead of ending it there.
  for (std::string path : {up, "tables/../../" + up.substr(3), outside / "secret.txt", std::string("..")
      , std::string("tables/.."), std::string(""), std::string("tables\0/x", 9)}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(resources.ReadText(path), std::nullopt);
    EXPECT_EQ(resources.FullPath(path), "");
  }
}

TEST_F(FileResourcesTest, FullPathNamesTheFileFound) {
  EXPECT_EQ(resources.FullPath("tables/rounds"), assets / "tables/rounds.json");
  // Nothing exists at this path, yet it is still resolved inside the folder instead of coming back
  // empty.
  EXPECT_EQ(resources.FullPath("new/file.png"), assets / "new/file.png");
}

}  // namespace
}  // namespace rd
