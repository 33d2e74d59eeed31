#pragma once
// The command line: a sub-command, positional words and --options (with or without a value).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rd {

class Args {
 public:
  // Options listed in flags never take a value ("--headless"); those listed in valued take the
  // next word, or the text after "=" ("--seed 3", "--seed=3"). Any other --word is an error and
  // takes nothing, so a mistyped option never swallows the word after it.
  Args(int argc, char** argv, const std::vector<std::string>& flags, const std::vector<std::string>& valued);
  Args(const std::vector<std::string>& words, const std::vector<std::string>& flags,
       const std::vector<std::string>& valued);

  const std::vector<std::string>& positional() const { return positional_; }
  bool Has(const std::string& name) const;
  std::optional<std::string> Get(const std::string& name) const;
  std::string Get(const std::string& name, const std::string& fallback) const;
  // A whole number within [lo, hi]; anything else (trailing text, out of range) is an error
  // message in *error and gives the fallback.
  long GetInt(const std::string& name, long fallback, long lo, long hi, std::string* error) const;
  // A real number within [lo, hi]; NaN, infinities and trailing text are errors likewise.
  double GetNumber(const std::string& name, double fallback, double lo, double hi, std::string* error) const;
  const std::vector<std::string>& errors() const { return errors_; }
  // An error naming the first option given that a sub-command does not take; "" when none.
  std::string FirstNotIn(const std::vector<std::string>& allowed) const;

 private:
  std::vector<std::pair<std::string, std::string>> options_;
  std::vector<std::string> positional_;
  std::vector<std::string> errors_;
};

// The whole of text as one whole number; nothing for trailing text, a sign alone or overflow.
std::optional<long> ParseWholeNumber(std::string_view text);
// "A<sep>B" as two whole numbers, the whole text and nothing else ("1,2", "640x480").
std::optional<std::pair<long, long>> ParseNumberPair(std::string_view text, char separator);
// The whole of text as a finite real number.
std::optional<double> ParseFiniteNumber(std::string_view text);

}  // namespace rd
