/*
 * Reads the rewards JSON into a RewardsCatalogue and checks its values on the way. Load fills a
 * local copy through the Read functions, which share one problem list, and replaces the object
 * only if that list stays empty. Most readers go on to the next entry after a problem, so one run
 * can report several mistakes. Get does this once for the whole program; after a failure its
 * catalogue keeps the defaults, with loaded false.
 */
#include "game/rewards/rewards_catalogue.h"

#include "engine/core/assets_dir.h"
#include "engine/core/log.h"
#include "engine/services/file_resources.h"

namespace game {

namespace {

// Collects the problems of one file, each at its JSON pointer.
struct CatalogueProblems {
  // Load judges the file by this list alone, so a reader that turns a value down must also call
  // Add, or the file is accepted with a default in its place.
  std::vector<std::string> list;
  void Add(const std::string& pointer, const std::string& what) {
    list.push_back(std::string(kRewardsCataloguePath) + ": " + pointer + ": " + what);
  }
};

// The place of the name in kSlotSymbolNames becomes the enum value, so the array and SlotSymbol
// must keep the same order. Names match by exact case, and an unknown one leaves out untouched.
bool SymbolNamed(const nlohmann::json& v, SlotSymbol* out) {
  if (!v.is_string()) return false;
  for (int i = 0; i < kSlotSymbolCount; ++i)
    if (v.get<std::string>() == kSlotSymbolNames[static_cast<size_t>(i)]) return *out = static_cast<SlotSymbol>(i), true;
  return false;
}

// A missing key, a value that is not an integer and one outside the closed range all give false
// and leave out as it was; reporting is up to the caller.
bool ReadInt(const nlohmann::json& o, const char* key, int* out, int min, int max) {
  if (!o.contains(key) || !o[key].is_number_integer()) return false;
  int v = o[key].get<int>();
  if (v < min || v > max) return false;
  *out = v;
  return true;
}

// [min, max, unit]: whole numbers, 0 <= min <= max, unit >= 1.
void ReadRange(const nlohmann::json& v, const std::string& at, WholeRange* out, CatalogueProblems& p) {
  // Callers pass a null value for a missing key, which fails here, so each range is required.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
      !v[2].is_number_integer())
    return p.Add(at, "expected [min, max, unit]");
  *out = {v[0].get<int>(), v[1].get<int>(), v[2].get<int>()};
  // The limit is on the largest payout: a max of 100 with unit 10000 pays 1000000 and passes, 101
  // does not. The product is taken as long long so that it cannot overflow an int.
  if (out->min < 0 || out->max < out->min || out->unit < 1 || static_cast<long long>(out->max) * out->unit > 1000000)
    p.Add(at, "expected 0 <= min <= max and a unit of at least 1, paying at most 1000000");
}

// The ranges must cover 0 to the largest draw - 1, in order, with no gap or overlap.
void ReadReel(const nlohmann::json& v, const std::string& at, ReelRule* out, CatalogueProblems& p) {
  if (!v.is_object()) return p.Add(at, "expected an object");
  if (!ReadInt(v, "draw", &out->draw, 1, 1000)) return p.Add(at + "/draw", "expected a whole number from 1 to 1000");
  // Without a videoDraw key, a video spin draws from the same range as a coin spin.
  out->videoDraw = out->draw;
  if (v.contains("videoDraw") && !ReadInt(v, "videoDraw", &out->videoDraw, 1, 1000))
    return p.Add(at + "/videoDraw", "expected a whole number from 1 to 1000");
  const nlohmann::json* ranges = v.contains("symbols") ? &v["symbols"] : nullptr;
  if (!ranges || !ranges->is_array()) return p.Add(at + "/symbols", "expected a list of [symbol, from, to]");
  // The lowest draw not yet covered. With draw 20, the ranges 0 to 9 and 10 to 19 move it from 0
  // to 10 to 20, which is accepted; a second range starting at 11 would leave a gap and one at 9
  // would overlap, and both are refused.
  int next = 0;
  for (size_t i = 0; i < ranges->size(); ++i) {
    const auto& r = (*ranges)[i];
    std::string here = at + "/symbols/" + std::to_string(i);
    ReelRule::Range range{};
    if (!r.is_array() || r.size() != 3 || !SymbolNamed(r[0], &range.symbol) || !r[1].is_number_integer() ||
        !r[2].is_number_integer())
      return p.Add(here, "expected [symbol, from, to] with a symbol of Coin, Weapon, Gem, Character, Wing");
    range.from = r[1].get<int>();
    range.to = r[2].get<int>();
    if (range.from != next || range.to < range.from) return p.Add(here, "expected the range to start at " + std::to_string(next));
    next = range.to + 1;
    out->ranges.push_back(range);
  }
  // The ranges serve both kinds of spin, so they must reach the larger draw. With draw 20 and
  // videoDraw 25 they end at 24, and a coin spin never gets to 20 to 24.
  if (next != std::max(out->draw, out->videoDraw))
    p.Add(at + "/symbols", "the ranges end at " + std::to_string(next - 1) + ", not at the last draw " +
                               std::to_string(std::max(out->draw, out->videoDraw) - 1));
}

// {"sprite": name, "size": [w, h]} with a size above 0.
void ReadPicture(const nlohmann::json& v, size_t i, std::vector<RewardPicture>* out, CatalogueProblems& p) {
  std::string at = "/weaponPictures/" + std::to_string(i);
  if (!v.is_object() || !v.contains("sprite") || !v["sprite"].is_string() || !v.contains("size") || !v["size"].is_array() ||
      v["size"].size() != 2 || !v["size"][0].is_number() || !v["size"][1].is_number() || v["size"][0].get<float>() <= 0 ||
      v["size"][1].get<float>() <= 0)
    return p.Add(at, "expected {\"sprite\": name, \"size\": [width, height]}");
  // The place in this list is the weapon index. A rejected entry is not added and would shift
  // those after it, but its problem refuses the file, so the shifted list is never used.
  out->push_back({v["sprite"].get<std::string>(), {v["size"][0].get<float>(), v["size"][1].get<float>()}});
}

void ReadSlot(const nlohmann::json& v, SlotTable* out, CatalogueProblems& p) {
  if (!v.is_object()) return p.Add("/slotMachine", "expected an object");
  if (!ReadInt(v, "spinPrice", &out->spinPrice, 0, 1000000)) p.Add("/slotMachine/spinPrice", "expected a whole number");
  // Stands in for a missing section, so that each symbol is reported by its own pointer. It must
  // outlive the references below, which may be bound to it.
  const nlohmann::json empty = nlohmann::json::object();
  const auto& stops = v.contains("stops") ? v["stops"] : empty;
  const auto& reels = v.contains("reels") ? v["reels"] : empty;
  const auto& small = v.contains("smallPrize") ? v["smallPrize"] : empty;
  for (int i = 0; i < kSlotSymbolCount; ++i) {
    std::string name = kSlotSymbolNames[static_cast<size_t>(i)];
    if (!stops.contains(name) || !stops[name].is_number() || stops[name].get<float>() <= 0 || stops[name].get<float>() > 1)
      p.Add("/slotMachine/stops/" + name, "expected a place above 0 and up to 1");
    else
      out->stops[static_cast<size_t>(i)] = stops[name].get<float>();
    if (!reels.contains(name) || !reels[name].is_object() || !reels[name].contains("reel2") || !reels[name].contains("reel3")) {
      p.Add("/slotMachine/reels/" + name, "expected reel2 and reel3");
    } else {
      // Index 0 holds the rule of reel 2 and index 1 that of reel 3, both chosen by the symbol on
      // the first reel.
      ReadReel(reels[name]["reel2"], "/slotMachine/reels/" + name + "/reel2", &out->reels[static_cast<size_t>(i)][0], p);
      ReadReel(reels[name]["reel3"], "/slotMachine/reels/" + name + "/reel3", &out->reels[static_cast<size_t>(i)][1], p);
    }
    ReadRange(small.contains(name) ? small[name] : nlohmann::json(), "/slotMachine/smallPrize/" + name,
              &out->smallPrize[static_cast<size_t>(i)], p);
  }
  ReadRange(v.contains("coinJackpot") ? v["coinJackpot"] : nlohmann::json(), "/slotMachine/coinJackpot", &out->coinJackpot, p);
  ReadRange(v.contains("gemJackpot") ? v["gemJackpot"] : nlohmann::json(), "/slotMachine/gemJackpot", &out->gemJackpot, p);
}

}  // namespace

SlotSymbol ReelRule::SymbolOf(int r) const {
  // A draw that no range holds takes the last range's symbol, and a rule without ranges, as in a
  // default SlotTable, gives Coin.
  for (const Range& range : ranges)
    if (r >= range.from && r <= range.to) return range.symbol;
  return ranges.empty() ? SlotSymbol::Coin : ranges.back().symbol;
}

bool RewardsCatalogue::Load(const nlohmann::json& doc, std::vector<std::string>* errors) {
  CatalogueProblems p;
  // Filled apart from this object, so a failed load leaves the earlier contents whole.
  RewardsCatalogue read;
  if (!doc.is_object()) p.Add("", "expected an object");
  else {
    if (!doc.contains("weaponPictures") || !doc["weaponPictures"].is_array()) p.Add("/weaponPictures", "expected a list of pictures");
    else
      for (size_t i = 0; i < doc["weaponPictures"].size(); ++i) ReadPicture(doc["weaponPictures"][i], i, &read.weaponPictures, p);
    ReadSlot(doc.contains("slotMachine") ? doc["slotMachine"] : nlohmann::json(), &read.slot, p);
  }
  // Problems are added after those already in the caller's list; errors may be null when only the
  // result matters.
  if (errors) errors->insert(errors->end(), p.list.begin(), p.list.end());
  if (!p.list.empty()) return false;
  read.loaded = true;
  *this = std::move(read);
  return true;
}

const RewardsCatalogue& RewardsCatalogue::Get() {
  // The language runs this initializer once, even if several threads ask together, so a file
  // changed later is not read again.
  static const RewardsCatalogue catalogue = [] {
    RewardsCatalogue c;
    std::vector<std::string> errors;
    auto text = rd::FileResources(rd::AssetsPath()).ReadText(kRewardsCataloguePath);
    if (!text) errors.push_back(std::string(kRewardsCataloguePath) + ": missing");
    else {
      // The last two arguments make a syntax error give a discarded value instead of an exception,
      // and allow comments in the file.
      auto doc = nlohmann::json::parse(*text, nullptr, false, true);
      if (doc.is_discarded()) errors.push_back(std::string(kRewardsCataloguePath) + ": not valid JSON");
      else c.Load(doc, &errors);
    }
    for (const auto& e : errors) rd::Log(rd::LogLevel::kError, "rewards", "%s", e.c_str());
    return c;
  }();
  return catalogue;
}

}  // namespace game
