#include "game/strings_sound/strings_sound_types.h"

#include "engine/audio/install.h"
#include "engine/core/registry.h"
#include "game/strings_sound/audio_control.h"
#include "game/strings_sound/match_volume.h"
#include "game/strings_sound/resource_manager.h"
#include "game/strings_sound/sound_manager.h"

namespace game {

namespace {

void ReadSoundManager(SoundManager& s, rd::FieldReader& f) {
  f.Ref("sourceBG", &s.sourceBG).Ref("sourceButton", &s.sourceButton).Ref("sourceCoin", &s.sourceCoin);
  std::pair<const char*, std::string*> clips[] = {
      {"clipClickButton", &s.clipClickButton},
      {"clipClickButtonBack", &s.clipClickButtonBack},
      {"clipClickButtonWeapon", &s.clipClickButtonWeapon},
      {"clipClickButtonCharacter", &s.clipClickButtonCharacter},
      {"clipBGMenu", &s.clipBGMenu},
      {"clipBGGameplay", &s.clipBGGameplay},
      {"clipBGSlotMachine", &s.clipBGSlotMachine},
      {"clipRunSlotMachine", &s.clipRunSlotMachine},
      {"clipRewardSlotMachine", &s.clipRewardSlotMachine},
      {"clipRewardFalseSlotMachine", &s.clipRewardFalseSlotMachine}};
  for (auto& [key, field] : clips) f.String(key, field);
}

}  // namespace

void RegisterStringsSoundTypes() {
  rd::RegisterAudioTypes();
  auto& types = rd::ComponentRegistry::Global();
  types.Register<SoundManager>("SoundManager", ReadSoundManager);
  types.Register<Sound>("Sound", [](Sound& s, rd::FieldReader& f) { f.Ref("source", &s.source); });
  types.Register<SoundMusic>("SoundMusic", [](SoundMusic& s, rd::FieldReader& f) {
    f.Ref("source", &s.source).Float("VolumexD", &s.VolumexD);
  });
  types.Register<ResourceManager>("ResourceManager",
                                  [](ResourceManager& r, rd::FieldReader& f) { f.String("debugIsoCode", &r.debugIsoCode); });
  types.Register<AudioControl>("AudioControl");
  types.Register<buttongSoundControl>("buttongSoundControl", [](buttongSoundControl& b, rd::FieldReader& f) {
    f.String("sprOn", &b.sprOn).String("sprOff", &b.sprOff);
  });
}

}  // namespace game
