#pragma once
// Each player's colour (an index into the fighter colour table) and accessory in the match
// configuration, stepped with wrap-around; every step asks the in-scene menu to refresh. The
// plain names are player 1's (blue), the "Red" ones player 2's.
namespace game {

class GameManager;

inline constexpr int kAccessoryCount = 30;

void OnColorNext(GameManager& config);
void OnColorPrev(GameManager& config);
void OnColorNextRed(GameManager& config);
void OnColorPrevRed(GameManager& config);
// Also shows the panel's lock markers ("Verrou Bleu" / "Verrou Rouge") exactly when the
// preference "LockFace" followed by the new accessory index is 1.
void OnCustomNext(GameManager& config);
void OnCustomPrev(GameManager& config);
void OnCustomNextRed(GameManager& config);
void OnCustomPrevRed(GameManager& config);

// The in-scene menu's previews: the accessory preview matching the choice is shown (accessory 1
// in the player's colour), and the weapon preview matching the weapon number.
void ChangeSkinsPlayer1(GameManager& config);
void ChangeSkinsPlayer2(GameManager& config);
void ChangeWeaponPlayer1(GameManager& config);
void ChangeWeaponPlayer2(GameManager& config);

}  // namespace game
