#pragma once
// The chest's stored cool-down record: the moment it was written and the seconds that were left.
// The moment is written as ISO-8601 UTC ("2026-12-26T02:48:47Z"); older saves wrote the phone's
// general date-time text ("12/26/2026 2:48:47 AM", or day-first with a 24-hour clock), which is
// still read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

constexpr int kChestCooldownSeconds = 10800;  // three hours

std::string ChestTimeText(int64_t utcSeconds);
// The stored moment in UTC seconds; nothing when the text is not a date and time.
std::optional<int64_t> ReadChestTime(std::string_view text);
// The seconds left now: the stored remainder less the time since it was written. A clock set back
// takes nothing off; the result stays within 0 and the cool-down.
int ChestRemainder(int storedRemainder, int64_t storedAt, int64_t now);

}  // namespace game
