/*
 * Signs the player in under a local identity, an id and a name kept in one JSON file, and builds
 * the profile from it. Init reads the file; a login reuses that identity, takes the preset name or
 * asks for consent, and a new sign-in is then written out. Without Init a saved identity is not
 * seen, and a login may make a new one. Results go to the caller through Later. A failed write is
 * only logged: identity_ stays set, so the player remains signed in for this run.
 */
#include "engine/services/desktop_social_login.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/log.h"

namespace rd {

namespace {

constexpr size_t kMaxNameCharacters = 64;  // what the web service takes

void Warn(const std::string& text) { Log(LogLevel::kWarning, "social login", "%s", text.c_str()); }

// The length in code points of well-formed UTF-8 without control characters; 0 for anything else.
size_t NameCharacters(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return 0;
    // The lead byte's top bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one
    // follows; 0xE2 >> 4 is 14, so two. The value 4 marks a byte that cannot start a character.
    size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : 4;
    if (extra == 4 || i + extra >= text.size()) return 0;  // not a lead byte, or cut short
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return 0;
    i += extra + 1;
  }
  return count;
}

std::string RandomId() {
  std::random_device device;
  char id[32];
  std::snprintf(id, sizeof id, "local-%08x%08x", device(), device());
  return id;
}

// FNV-1a: the same avatar for an id on every machine.
uint64_t IdNumber(const std::string& id) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : id) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace

bool IsSocialName(const std::string& name) {
  size_t characters = NameCharacters(name);
  // The limit counts code points, not bytes: 64 letters of two bytes each, 128 bytes, pass.
  // NameCharacters gives 0 for malformed text, which the lower bound refuses along with empty
  // text.
  return characters > 0 && characters <= kMaxNameCharacters;
}

std::string SystemUserName() {
  const char* user = std::getenv("USER");
  std::string name = user ? user : "";
  // The account database is asked only when USER is unset or empty; a USER that fails IsSocialName
  // goes straight to "Player".
  if (name.empty())
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) name = entry->pw_name;
  return IsSocialName(name) ? name : "Player";
}

std::string DesktopSocialLogin::AvatarAddress(const std::string& serviceUrl, const std::string& id) {
  if (serviceUrl.empty() || id.empty()) return "";
  std::string base = serviceUrl.back() == '/' ? serviceUrl : serviceUrl + "/";
  // The hash is cut to 0 to 999999 without padding, so one ending in 000042 gives avatar/42.png,
  // and two ids can share a picture.
  return base + "avatar/" + std::to_string(IdNumber(id) % 1000000) + ".png";
}

std::string DesktopSocialLogin::IdentityPath() const {
  return (std::filesystem::path(settings_.dataDir) / kIdentityFile).string();
}

void DesktopSocialLogin::Init(InitDone done) {
  if (!initialized_) {
    initialized_ = true;
    ReadIdentity();
  }
  if (done) Later(std::move(done));
}

void DesktopSocialLogin::ReadIdentity() {
  if (settings_.dataDir.empty()) return;
  std::ifstream in(IdentityPath(), std::ios::binary);
  if (!in) return;  // nobody has signed in on this computer yet
  // Parsing without exceptions turns broken JSON into a discarded value, which is not an object,
  // so read stays empty and the check below catches it.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  Identity read;
  if (j.is_object() && j.value("id", nlohmann::json()).is_string() && j.value("name", nlohmann::json()).is_string()) {
    read = {j["id"].get<std::string>(), j["name"].get<std::string>()};
  }
  if (read.id.empty() || !IsSocialName(read.name)) {
    unreadableFile_ = true;
    return Warn(IdentityPath() + " is not a sign-in this game wrote; it is left as it is");
  }
  identity_ = std::move(read);
}

void DesktopSocialLogin::LogInWithReadPermissions(const std::vector<std::string>&, LoginDone done) {
  auto finish = [this, done = std::move(done)](bool accepted) {
    SocialLoginResult result;
    result.loggedIn = accepted && IsLoggedIn();
    result.cancelled = !accepted;
    if (done) Later([done, result] { done(result); });
  };
  // A saved identity wins over acceptedName, so a later run keeps its id even when another name is
  // given.
  if (identity_) return finish(true);
  if (!settings_.acceptedName.empty()) {
    SignIn(settings_.acceptedName);
    return finish(true);
  }
  if (!asker_) {
    Warn("no screen to ask the player's consent on");
    return finish(false);
  }
  // The answer may come after this call has returned and it uses this, so the login object must
  // outlive the question.
  asker_(settings_.defaultName, [this, finish](bool accepted) {
    if (accepted) SignIn(settings_.defaultName);
    finish(accepted);
  });
}

void DesktopSocialLogin::SignIn(const std::string& name) {
  identity_ = Identity{RandomId(), name};
  WriteIdentity();
}

// Written beside and renamed over, so a killed game never leaves half a file. A file we could not
// read is someone's data: it is moved aside first.
void DesktopSocialLogin::WriteIdentity() {
  if (settings_.dataDir.empty() || !settings_.persist) return;
  std::error_code ec;
  std::string path = IdentityPath();
  if (unreadableFile_) {
    std::filesystem::rename(path, path + ".unreadable", ec);
    if (ec) return Warn("cannot move " + path + " aside: " + ec.message() + "; this sign-in lasts this run only");
    unreadableFile_ = false;
  }
  nlohmann::json j = {{"id", identity_->id}, {"name", identity_->name}};
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << j.dump(1) << "\n";
    // Flushed and checked before the rename, so a full disk is noticed while the old file is still
    // in place.
    if (!out.flush()) return Warn("cannot write " + temporary + "; this sign-in lasts this run only");
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) Warn("cannot write " + path + ": " + ec.message() + "; this sign-in lasts this run only");
}

void DesktopSocialLogin::RequestProfile(const std::string&, ProfileDone done) {
  SocialProfileResult result;
  if (!identity_) {
    result.error = "nobody is signed in";
  } else {
    result.fields = {{"id", identity_->id}, {"name", identity_->name}};
    std::string picture = AvatarAddress(settings_.serviceUrl, identity_->id);
    if (!picture.empty()) result.fields["picture"] = {{"data", {{"url", picture}}}};
  }
  if (done) Later([done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace rd
