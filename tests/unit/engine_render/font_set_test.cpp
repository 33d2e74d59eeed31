#include "engine/render/font_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rd {
namespace {

// A damaged font file is named once, however many labels and sizes ask for it, and gives no font.
TEST(FontSet, ADamagedFontIsReportedOnceNamingTheFile) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rd_fonts_XXXXXX").string();
  std::string dir = mkdtemp(pattern.data());
  std::ofstream(dir + "/NotoSans-Regular.ttf") << std::string(2048, 'x');
  std::string error;
  auto fonts = FontSet::Open({dir}, &error);
  ASSERT_TRUE(fonts) << error;
  ::testing::internal::CaptureStderr();
  for (int frame = 0; frame < 50; ++frame)
    for (int size : {12, 18, 24}) EXPECT_EQ(fonts->Get(Script::kLatin, size, frame % 2 == 0), nullptr);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find(dir + "/NotoSans-Regular.ttf"), std::string::npos) << log;
  fonts.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rd
