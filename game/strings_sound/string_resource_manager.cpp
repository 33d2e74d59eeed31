/*
 * Reads string tables from XML text and answers lookups from one merged map. LoadStrings finds a
 * text and LoadTable lays its entries over the map; LoadComposites then adds strings whose
 * references are expanded from what the map holds at that moment, so it must run after the tables
 * it draws on. Escapes are resolved while loading, but placeholders are converted only at lookup.
 */
#include "game/strings_sound/string_resource_manager.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "game/strings_sound/unescape.h"

namespace game {

namespace {

constexpr const char* kBasePath = "Strings/strings";
constexpr const char* kCompositesPath = "Strings/composites";

// All the text inside an element, nested elements' text included.
std::string InnerText(const pugi::xml_node& node) {
  // Pieces are joined in document order, so "a<b>c</b>d" gives "acd".
  std::string text;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    else if (child.type() == pugi::node_element) text += InnerText(child);
  }
  return text;
}

// Visits each child of the root that is an element with a name; warns about the others.
template <class Fn>
void ForEachNamed(const pugi::xml_document& doc, const std::string& path, Fn fn) {
  for (pugi::xml_node child : doc.document_element().children()) {
    // For a missing attribute pugixml returns an empty one whose value is "", so name is never
    // null and can be tested by its first character.
    const char* name = child.attribute("name").value();
    if (child.type() != pugi::node_element || !*name) {
      rd::WarnOnce("ragduel", path + ": skipped a child of the root that is not an element with a \"name\"");
      continue;
    }
    fn(std::string(name), Unescape(InnerText(child)));
  }
}

bool Parse(pugi::xml_document& doc, const std::string& path, const std::string& text, std::string& error) {
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result) {
    error = path + ": not readable XML (" + result.description() + " at byte " + std::to_string(result.offset) + ")";
  } else if (!doc.document_element()) {
    error = path + ": no root element";
  }
  if (!error.empty()) rd::WarnOnce("ragduel", error);
  return error.empty();
}

}  // namespace

StringResourceManager::StringResourceManager(TextReader read) : read_(std::move(read)) {}

std::string StringResourceManager::PathFor(const std::string& code) {
  return code.empty() ? kBasePath : std::string(kBasePath) + "-" + code;
}

bool StringResourceManager::LoadStrings(const std::string& langIsoCode, bool loadComposites) {
  std::string code = langIsoCode;
  std::optional<std::string> text;
  // With "pt-rBR" and no such table, the dash at 2 cuts the code to "pt" and the loop reads again.
  // If that is missing too, there is no dash left and the load fails; it does not go on to the
  // base table.
  while (!(text = read_(PathFor(code)))) {
    size_t dash = code.rfind('-');
    if (code.empty() || dash == std::string::npos) return false;
    code.resize(dash);
    loadComposites = true;
  }
  if (!LoadTable(PathFor(code), *text)) return false;
  // Missing or unreadable composites do not make the load fail, since the table itself is already
  // in place.
  if (loadComposites) LoadComposites();
  return true;
}

bool StringResourceManager::LoadTable(const std::string& path, const std::string& text) {
  // Must come before Parse, which judges success by this string being empty: an old error would
  // make a good table look bad.
  lastError_.clear();
  pugi::xml_document doc;
  if (!Parse(doc, path, text, lastError_)) return false;
  std::vector<std::string> keys;
  ForEachNamed(doc, path, [&](std::string name, std::string value) {
    // The name is copied as the map key before it is moved into keys, so these two lines cannot be
    // swapped. A name that occurs twice keeps its last value but is listed twice in keys.
    strings_[name] = std::move(value);
    keys.push_back(std::move(name));
  });
  stringKeys_ = std::move(keys);
  return true;
}

void StringResourceManager::LoadComposites() {
  auto text = read_(kCompositesPath);
  pugi::xml_document doc;
  if (!text || !Parse(doc, kCompositesPath, *text, lastError_)) return;
  ForEachNamed(doc, kCompositesPath, [&](const std::string& name, const std::string& value) {
    // Stored at once, so a composite can use those listed before it. A reference to a later one
    // finds either nothing or the value left by an earlier load.
    strings_[name] = ResolveReferences(value, name);
  });
}

// Replaces each "{{name}}" by the stored value of name; an unknown name stays as written.
std::string StringResourceManager::ResolveReferences(const std::string& text, const std::string& where) const {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find("{{", i);
    size_t close = open == std::string::npos ? open : text.find('}', open + 2);
    // Refuses a reference that is unclosed, empty or closed by a single brace.
    if (close == std::string::npos || close == open + 2 || text.compare(close, 2, "}}") != 0) {
      // After a refusal only one brace is copied and the search resumes right behind it. In "{{a}
      // {{b}}" the first reference is refused, yet "{{b}}" is still found.
      size_t upto = open == std::string::npos ? text.size() : open + 1;
      out.append(text, i, upto - i);
      i = upto;
      continue;
    }
    std::string name = text.substr(open + 2, close - open - 2);
    out.append(text, i, open - i);
    if (auto it = strings_.find(name); it != strings_.end()) {
      // The inserted value is not scanned again, so references inside it stay as text and a string
      // that names itself cannot loop.
      out += it->second;
    } else {
      rd::WarnOnce("ragduel",
                   std::string(kCompositesPath) + ": \"" + where + "\" refers to the unknown string \"" + name + "\"");
      out.append(text, open, close + 2 - open);
    }
    i = close + 2;
  }
  return out;
}

void StringResourceManager::ClearStrings() {
  // The cached list of provided codes stays, as it depends on which resources exist and not on
  // what is loaded.
  strings_.clear();
  stringKeys_.reset();
}

const std::vector<std::string>* StringResourceManager::GetStringKeys() const {
  return stringKeys_ ? &*stringKeys_ : nullptr;
}

bool StringResourceManager::ContainsString(const std::string& key) const { return strings_.count(key) > 0; }

std::string StringResourceManager::GetString(const std::string& key) const {
  auto it = strings_.find(key);
  // Converting here lets the map keep raw text, so "%1$s" inside a part reaches a composite
  // unchanged and is converted with the whole.
  return it == strings_.end() ? "[" + key + "]" : game::ConvertPlaceHolders(it->second);
}

std::string StringResourceManager::GetString(const std::string& key, const std::vector<FormatArg>& args) const {
  return Format(GetString(key), args);
}

const std::vector<std::string>& StringResourceManager::GetProvidedIsoCodes() {
  if (providedIsoCodes_) return *providedIsoCodes_;
  std::vector<std::string> codes{""};
  for (int i = 0; i < kLanguageCount; ++i) {
    std::string code = game::GetISOCodeFromLanguage(SystemLanguage(i));
    // Two languages share the code "zh", hence the search for duplicates. It comes first so that a
    // code already accepted is not read a second time.
    if (std::find(codes.begin(), codes.end(), code) == codes.end() && read_(PathFor(code)))
      codes.push_back(code);
  }
  providedIsoCodes_ = std::move(codes);
  return *providedIsoCodes_;
}

}  // namespace game
