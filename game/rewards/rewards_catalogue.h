#pragma once
// The reward screens' data (assets/catalogue/rewards.json): the prize pictures of the weapons
// and the slot machine's reel tables, stop places and prize ranges. A file with any error is
// refused whole; the slot machine then offers no spin.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

inline constexpr const char* kRewardsCataloguePath = "catalogue/rewards.json";

// The reel symbols and prize kinds, in their stored order.
enum class SlotSymbol { Coin = 0, Weapon = 1, Gem = 2, Character = 3, Wing = 4 };
inline constexpr int kSlotSymbolCount = 5;
inline constexpr std::array<const char*, kSlotSymbolCount> kSlotSymbolNames = {"Coin", "Weapon", "Gem", "Character", "Wing"};

// How one reel maps its draw r (0 to draw - 1) onto symbols: consecutive closed ranges.
struct ReelRule {
  struct Range {
    SlotSymbol symbol;
    int from, to;
  };
  int draw = 20;       // r is drawn from 0 to draw - 1 on a coin spin...
  int videoDraw = 20;  // ...and from 0 to videoDraw - 1 on a video spin
  std::vector<Range> ranges;

  SlotSymbol SymbolOf(int r) const;
};

struct WholeRange {
  int min = 0, max = 0, unit = 1;  // unit times a whole number from min to max
};

struct SlotTable {
  int spinPrice = 2000;
  std::array<float, kSlotSymbolCount> stops{};         // where each symbol's place sits on its strip (0..1]
  std::array<std::array<ReelRule, 2>, kSlotSymbolCount> reels;  // by the first reel's symbol: reels 2 and 3
  WholeRange coinJackpot, gemJackpot;
  std::array<WholeRange, kSlotSymbolCount> smallPrize;  // what each reel adds when there is no jackpot
};

// A weapon's prize picture: the sprite and the box it is drawn in. Weapon drawings leave room
// round them for the hand that holds them, so each box is sized to show the weapon itself inside
// a clipped frame, as the collection's tiles do.
struct RewardPicture {
  std::string sprite;
  std::array<float, 2> size{0, 0};  // reference pixels
};

struct RewardsCatalogue {
  std::vector<RewardPicture> weaponPictures;  // by weapon index
  SlotTable slot;
  bool loaded = false;

  bool Load(const nlohmann::json& doc, std::vector<std::string>* errors);
  // The game's: read from the assets folder the first time it is asked for; its errors are logged.
  static const RewardsCatalogue& Get();
};

}  // namespace game
