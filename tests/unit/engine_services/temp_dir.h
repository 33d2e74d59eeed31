/*
 * Gives a test its own uniquely named folder under the system's temporary directory, with helpers
 * to build paths in it and to write and read whole files.
 */
#pragma once
// A scratch folder per test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace rd::testing_support {

class TempDir {
 public:
  TempDir() {
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "rd_services_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not escape a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
    std::ofstream(*this / name, std::ios::binary) << content;
  }
  // "" for anything but a readable file.
  std::string Read(const std::string& name) const {
    if (!std::filesystem::is_regular_file(*this / name)) return "";
    std::ifstream in(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string path_;
};

}  // namespace rd::testing_support
