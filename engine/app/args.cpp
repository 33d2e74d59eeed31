/*
 * Splits a command line into options, positional words and errors, then answers typed questions
 * about them. The constructor does all the splitting and does not stop at a bad word: it records a
 * message and goes on, so a caller has to look at errors() itself. The getters read only options_,
 * and the numeric ones build on the strict parsers, which can also be called alone.
 */
#include "engine/app/args.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace rd {

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<long> ParseWholeNumber(std::string_view text) {
  long out = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it can't use, so end must reach the end of the text:
  // "12x" leaves end on the x and gives nothing.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return out;
}

std::optional<std::pair<long, long>> ParseNumberPair(std::string_view text, char separator) {
  // Splits at the first separator, so "1,2,3" becomes "1" and "2,3" and fails on the second half.
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return std::nullopt;
  auto a = ParseWholeNumber(text.substr(0, at));
  auto b = ParseWholeNumber(text.substr(at + 1));
  if (!a || !b) return std::nullopt;
  return std::make_pair(*a, *b);
}

std::optional<double> ParseFiniteNumber(std::string_view text) {
  double out = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads "inf" and "nan" as numbers, hence the finite test.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
  return out;
}

// Skips the program name; the min keeps the range valid when argc is 0.
Args::Args(int argc, char** argv, const std::vector<std::string>& flags, const std::vector<std::string>& valued)
    : Args(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), flags, valued) {}

Args::Args(const std::vector<std::string>& words, const std::vector<std::string>& flags,
           const std::vector<std::string>& valued) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A single dash makes no option, so "-5" is positional unless the option before it takes it as
    // a value.
    if (w.rfind("--", 0) != 0) {
      positional_.push_back(w);
      continue;
    }
    std::string name = w.substr(2);
    std::optional<std::string> value;
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (Listed(flags, name)) {
      if (value) errors_.push_back("option --" + name + " takes no value");
      else options_.emplace_back(name, "");
    } else if (!Listed(valued, name)) {
      errors_.push_back("unknown option --" + name);
    } else if (value) {
      options_.emplace_back(name, *value);
    } else if (i + 1 < words.size()) {
      options_.emplace_back(name, words[++i]);
    } else {
      errors_.push_back("option --" + name + " needs a value");
    }
  }
}

bool Args::Has(const std::string& name) const {
  return std::any_of(options_.begin(), options_.end(), [&](auto& o) { return o.first == name; });
}

std::optional<std::string> Args::Get(const std::string& name) const {
  // Searched from the back, so the last of repeated options wins: "--seed 1 --seed 2" gives "2".
  for (auto it = options_.rbegin(); it != options_.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

std::string Args::Get(const std::string& name, const std::string& fallback) const {
  return Get(name).value_or(fallback);
}

long Args::GetInt(const std::string& name, long fallback, long lo, long hi, std::string* error) const {
  auto v = Get(name);
  if (!v) return fallback;
  auto number = ParseWholeNumber(*v);
  if (number && *number >= lo && *number <= hi) return *number;
  // Only the first message is kept, so one error string can go through several calls and be
  // checked once at the end.
  if (error && error->empty())
    *error = "--" + name + " expects a whole number " + std::to_string(lo) + ".." + std::to_string(hi) + ", got \"" +
             *v + "\"";
  return fallback;
}

double Args::GetNumber(const std::string& name, double fallback, double lo, double hi, std::string* error) const {
  auto v = Get(name);
  if (!v) return fallback;
  auto number = ParseFiniteNumber(*v);
  if (number && *number >= lo && *number <= hi) return *number;
  if (error && error->empty()) {
    char range[64];
    std::snprintf(range, sizeof range, "%g..%g", lo, hi);
    *error = "--" + name + " expects a number " + range + ", got \"" + *v + "\"";
  }
  return fallback;
}

std::string Args::FirstNotIn(const std::vector<std::string>& allowed) const {
  for (auto& [name, value] : options_)
    if (!Listed(allowed, name)) return "option --" + name + " does not apply here";
  return {};
}

}  // namespace rd
