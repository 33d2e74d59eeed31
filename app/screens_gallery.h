#pragma once
// The "screens" gallery section: every screen and popup of the game as a player meets it (menu,
// settings, collection tabs, free coins, rating, gift, no internet, loading, the fight's HUD,
// pause, end screens of every mode, ad cards), played through the real scenes in the language
// the game runs in, each named <screen>_<lang>.png.
#include <string>

// The languages the game ships (the string tables under assets/Strings).
inline constexpr const char* kScreenLanguages[] = {"en", "de", "es", "fr", "pt", "ru", "vi"};

// Registers the section; before the game installs, so its start-up goes straight to the menu.
void RegisterScreensGallery(const std::string& lang);
