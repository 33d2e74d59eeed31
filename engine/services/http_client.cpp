/*
 * Turns form fields into a request body and splits a URL into the origin to connect to and the
 * path to ask for. Both are plain text work with no shared state; SplitWebAddress writes to out
 * only when it succeeds.
 */
#include "engine/services/http_client.h"

#include <cctype>

#include "engine/services/web_link.h"

namespace rd {

std::string HttpResponse::Describe() const {
  if (!error.empty()) return error;
  return "HTTP " + std::to_string(status);
}

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  // The unsigned type keeps the shift and the kHex index non-negative: byte 0xC3 gives 12 and 3,
  // so %C3.
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    AppendEncoded(out, name);
    out += '=';
    AppendEncoded(out, value);
  }
  return out;
}

bool SplitWebAddress(const std::string& url, WebAddress* out) {
  if (!IsWebLink(url)) return false;
  size_t hostStart = url.find("://") + 3;
  size_t pathStart = url.find_first_of("/?#", hostStart);
  std::string origin = url.substr(0, pathStart);
  for (size_t i = 0; i + 3 < hostStart; ++i) origin[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(origin[i])));
  std::string path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
  // A query may follow the host directly: "?q=1#top" becomes "/?q=1#top", then loses its fragment
  // and leaves "/?q=1".
  if (path.empty() || path[0] != '/') path = "/" + path;
  if (size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
  // user:password@host is not something the game sends.
  if (origin.find('@') != std::string::npos) return false;
  *out = {origin, path};
  return true;
}

}  // namespace rd
