#pragma once
// The command line: a sub-command, positional words and --options (with or without a value).
#include <optional>
#include <string>
#include <vector>

namespace rd {

class Args {
 public:
  // Options listed in flags never take a value ("--headless"); every other option takes the next
  // word as its value.
  Args(int argc, char** argv, const std::vector<std::string>& flags);
  Args(const std::vector<std::string>& words, const std::vector<std::string>& flags);

  const std::vector<std::string>& positional() const { return positional_; }
  bool Has(const std::string& name) const;
  std::optional<std::string> Get(const std::string& name) const;
  std::string Get(const std::string& name, const std::string& fallback) const;
  // Parses a whole number; an unparsable value is an error message in *error.
  long GetInt(const std::string& name, long fallback, std::string* error) const;
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::pair<std::string, std::string>> options_;
  std::vector<std::string> positional_;
  std::vector<std::string> errors_;
};

}  // namespace rd
