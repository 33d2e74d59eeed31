/*
 * Turns the command line into a ServerOptions, starting from the defaults and overwriting them
 * option by option. Parsing stops at the first mistake and returns its reason, so a caller gets
 * either a complete set or none. Values are checked for form and range only; files, addresses and
 * ports are first tried by the code that uses them.
 */
#include "server/server_options.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "server/form_fields.h"

namespace ragserver {

const char* const kServerUsage =
    "usage: ragduel server [--db FILE|postgresql://...] [--host H] [--port N|0] [--port-file F]\n"
    "                      [--country CC] [--seed N] [--max-seconds T] [--request-log F]\n"
    "  --db           the ranking: a SQLite file (ranking.sqlite3 by default) or a PostgreSQL address\n"
    "  --host         the address to listen on (127.0.0.1; 0.0.0.0 for every interface)\n"
    "  --port         the port (8080); 0 picks a free one, written to --port-file\n"
    "  --country      the two-letter code answered to get_countrycode\n"
    "  --seed         the seed of the opponent draw\n"
    "  --max-seconds  stop after this long\n"
    "  --request-log  one line a request: action, field names and status, never values\n";

namespace {

// Upper-cases the code in place, so "us" is stored as "US". The unsigned char casts are needed
// because isalpha and toupper are undefined for negative char values.
bool TwoLetters(std::string& code) {
  if (code.size() != 2) return false;
  for (char& c : code) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return true;
}

std::optional<double> ParseSeconds(const std::string& text) {
  try {
    size_t used = 0;
    double value = std::stod(text, &used);
    // stod stops at the first character it cannot use, so "10s" reads 2 of 3 characters and is
    // refused. NaN would pass both range comparisons, hence isfinite.
    if (used != text.size() || !std::isfinite(value) || value < 0 || value > 1e7) return std::nullopt;
    return value;
  } catch (...) {
    // stod throws on text without a number and on values out of range.
    return std::nullopt;
  }
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string* error) {
  ServerOptions o;
  // Sets the reason and yields the empty result, so each check below can fail in one return.
  auto bad = [&](const std::string& why) -> std::optional<ServerOptions> {
    *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      // Parsing goes on, so a bad option after --help is still reported as an error.
      o.help = true;
      continue;
    }
    static const std::vector<std::string> kValued = {"--db",   "--host",        "--port",       "--port-file",
                                                     "--country", "--seed",     "--max-seconds", "--request-log"};
    // Tested before the value is looked for, so a misspelt last option is called unknown instead
    // of incomplete.
    if (std::find(kValued.begin(), kValued.end(), name) == kValued.end()) return bad("unknown option \"" + name + "\"");
    if (i + 1 >= args.size()) return bad(name + " expects a value");
    // Takes the next argument whatever it looks like, and moves i past it. A repeated option
    // simply overwrites the earlier value.
    std::string value = args[++i];
    if (name == "--db") {
      if (value.empty()) return bad("--db expects a file or a postgresql:// address");
      o.db = value;
    } else if (name == "--host") {
      if (value.empty()) return bad("--host expects an address");
      o.host = value;
    } else if (name == "--port") {
      auto port = ParseWhole(value, 0, 65535);
      if (!port) return bad("--port expects 0..65535, got \"" + value + "\"");
      o.port = static_cast<int>(*port);
    } else if (name == "--port-file") {
      o.portFile = value;
    } else if (name == "--country") {
      if (!TwoLetters(value)) return bad("--country expects two letters, got \"" + value + "\"");
      o.country = value;
    } else if (name == "--seed") {
      auto seed = ParseWhole(value, 0, INT64_MAX);
      if (!seed) return bad("--seed expects a whole number, got \"" + value + "\"");
      o.seed = static_cast<uint64_t>(*seed);
      o.seeded = true;
    } else if (name == "--max-seconds") {
      auto seconds = ParseSeconds(value);
      if (!seconds) return bad("--max-seconds expects seconds, got \"" + value + "\"");
      o.maxSeconds = *seconds;
    } else {
      // Only --request-log is left here. A new name in kValued needs its own branch above, or its
      // value would land in this field.
      o.requestLog = value;
    }
  }
  return o;
}

}  // namespace ragserver
