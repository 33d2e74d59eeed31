/*
 * Judges a link by its length, scheme, first host character and bytes, without parsing the rest.
 */
#include "engine/services/web_link.h"

#include <algorithm>
#include <cctype>

namespace rd {
namespace {

constexpr size_t kMaxLength = 2048;

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

}  // namespace

bool IsWebLink(const std::string& url) {
  if (url.size() > kMaxLength) return false;
  size_t hostStart;
  if (StartsWithNoCase(url, "https://"))
    hostStart = 8;
  else if (StartsWithNoCase(url, "http://"))
    hostStart = 7;
  else
    return false;
  if (hostStart >= url.size() || std::string("/?#").find(url[hostStart]) != std::string::npos) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

}  // namespace rd
