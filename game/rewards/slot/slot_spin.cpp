/*
 * Turns random numbers and the slot table into three reel symbols, then into a prize. DrawReels
 * picks the first symbol freely and lets it choose the rules for the other two; DecidePrize then
 * reads the finished line. Nothing here changes the profile, which is read only to find what is
 * still locked.
 */
#include "game/rewards/slot/slot_spin.h"

#include <vector>

namespace game {

namespace {

// A range of 2 to 5 with a unit of 100 and a draw of 3 gives 300.
int DrawAmount(WholeNumbers& numbers, const WholeRange& range) { return range.unit * numbers.Between(range.min, range.max); }

size_t SymbolIndex(SlotSymbol s) { return static_cast<size_t>(s); }

// Whole numbers first, first + 1, ... (count of them).
std::vector<int> Numbered(int first, size_t count) {
  std::vector<int> all(count);
  for (size_t i = 0; i < count; ++i) all[i] = first + static_cast<int>(i);
  return all;
}

// A locked item, or any of `all` when none is locked; -1 when there are none at all.
int LockedOrAny(WholeNumbers& numbers, const std::vector<int>& locked, const std::vector<int>& all) {
  if (std::optional<int> pick = PickOne(numbers, locked)) return *pick;
  return PickOne(numbers, all).value_or(-1);
}

// Gives wing numbers, not list positions: if only the second wing is locked, the result holds 2.
std::vector<int> LockedWingNumbers(const Database& profile) {
  std::vector<int> locked;
  for (size_t i = 0; i < profile.wings.size(); ++i)
    if (!profile.wings[i].isUnlock) locked.push_back(static_cast<int>(i) + 1);
  return locked;
}

}  // namespace

SlotLines DrawReels(WholeNumbers& numbers, const SlotTable& table, bool video) {
  SlotLines lines{};
  lines[0] = static_cast<SlotSymbol>(numbers.Between(0, kSlotSymbolCount - 1));
  const auto& rules = table.reels[SymbolIndex(lines[0])];
  // rules[0] serves reel 2 and rules[1] serves reel 3. Between includes its upper end, hence the
  // minus 1.
  for (size_t reel = 0; reel < 2; ++reel) {
    const ReelRule& rule = rules[reel];
    lines[reel + 1] = rule.SymbolOf(numbers.Between(0, (video ? rule.videoDraw : rule.draw) - 1));
  }
  return lines;
}

bool IsJackpot(const SlotLines& lines) { return lines[0] == lines[1] && lines[1] == lines[2]; }

SlotPrize DecidePrize(WholeNumbers& numbers, const SlotTable& table, const SlotLines& lines, const Database& profile,
                      std::span<const std::string> characterIds) {
  SlotPrize prize;
  if (!IsJackpot(lines)) {
    // The three amounts add up, so 100, 200 and 50 pay 350. The kind keeps its default of coins,
    // and the item stays -1.
    for (SlotSymbol s : lines) prize.amount += DrawAmount(numbers, table.smallPrize[SymbolIndex(s)]);
    return prize;
  }
  prize.jackpot = true;
  prize.kind = lines[0];
  switch (prize.kind) {
    case SlotSymbol::Coin: prize.amount = DrawAmount(numbers, table.coinJackpot); break;
    case SlotSymbol::Gem: prize.amount = DrawAmount(numbers, table.gemJackpot); break;
    case SlotSymbol::Weapon:
      prize.item = LockedOrAny(numbers, LockedWeaponIndexes(profile), Numbered(0, profile.weapons.size()));
      break;
    case SlotSymbol::Character:
      prize.item = LockedOrAny(numbers, LockedCharacterPositions(profile, characterIds), Numbered(0, characterIds.size()));
      break;
    case SlotSymbol::Wing:  // the shipped reels never line up three wings; a designer's may
      // The fallback list starts at 1 to match the locked wing numbers, where weapons and
      // characters start at 0.
      prize.item = LockedOrAny(numbers, LockedWingNumbers(profile), Numbered(1, profile.wings.size()));
      break;
  }
  return prize;
}

}  // namespace game
