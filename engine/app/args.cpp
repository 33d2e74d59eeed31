#include "engine/app/args.h"

#include <algorithm>
#include <charconv>

namespace rd {

Args::Args(int argc, char** argv, const std::vector<std::string>& flags)
    : Args(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), flags) {}

Args::Args(const std::vector<std::string>& words, const std::vector<std::string>& flags) {
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("--", 0) != 0) {
      positional_.push_back(w);
      continue;
    }
    std::string name = w.substr(2);
    if (auto eq = name.find('='); eq != std::string::npos) {
      options_.emplace_back(name.substr(0, eq), name.substr(eq + 1));
    } else if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
      options_.emplace_back(name, "");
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
  for (auto it = options_.rbegin(); it != options_.rend(); ++it)
    if (it->first == name) return it->second;
  return std::nullopt;
}

std::string Args::Get(const std::string& name, const std::string& fallback) const {
  return Get(name).value_or(fallback);
}

long Args::GetInt(const std::string& name, long fallback, std::string* error) const {
  auto v = Get(name);
  if (!v) return fallback;
  long out = 0;
  auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  if (ec != std::errc() || end != v->data() + v->size()) {
    if (error) *error = "--" + name + " expects a whole number, got \"" + *v + "\"";
    return fallback;
  }
  return out;
}

}  // namespace rd
