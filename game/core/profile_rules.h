#pragma once
// How a profile is made from the catalogue, brought up to date with a larger catalogue after a
// load, and readied for storing.
#include <string>

#include "game/core/database.h"
#include "game/core/setting.h"

namespace game {

// A new player's profile: the default character and the first weapons unlocked, all wings
// locked, the starting currencies (counted as gained), the two-hand scheme.
Database NewProfile(const Setting& setting);

// Appends a locked entry for every catalogue character, weapon and wing the profile lacks, at
// the end and in catalogue order. Characters are matched by id, so a stored list whose order no
// longer matches the catalogue still gains exactly the missing ones; a repeated id keeps its
// first entry. Rebuilds `characters` from the pairs.
void GrowProfile(Database& db, const Setting& setting);

// Holds the stored selections inside the lists: weapon positions, weapon numbers (0 stays random)
// and wing numbers; an unknown player-1 character falls back to the default one.
void ClampSelections(Database& db, const Setting& setting);

// A negative stored coin or gem balance (edited by hand, or wrapped by an older build) reads as 0.
void ClampBalances(Database& db);

// Copies the player's control scheme (not a two-player match's override) into the profile, refreshes the stored pairs from the map,
// and returns the stored text.
std::string PrepareForSave(Database& db);

}  // namespace game
