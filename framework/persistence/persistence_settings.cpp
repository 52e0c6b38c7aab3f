/*
 * Keeps four settings as plain, unscrambled ints in the engine preferences. Getters ask Prefs on
 * every call and supply the default when nothing is stored. Setters store the value as given,
 * without a range check, and then call Commit.
 */
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "platform/engine/prefs/prefs.h"

namespace Ferrule {

namespace Keys = Constants::SaveKeys;

int Persistence::ELang() { return engine::Prefs::GetInt(Keys::LANG, 0); }
void Persistence::SetELang(int a_value) {
  engine::Prefs::SetInt(Keys::LANG, a_value);
  Commit();
}

int Persistence::Vibration() { return engine::Prefs::GetInt(Keys::VIBRATION, 0); }
void Persistence::SetVibration(int a_value) {
  engine::Prefs::SetInt(Keys::VIBRATION, a_value);
  Commit();
}

// The default here and in BGMusic is 1, while ELang and Vibration start from 0.
int Persistence::Sounds() { return engine::Prefs::GetInt(Keys::SOUNDS, 1); }
void Persistence::SetSounds(int a_value) {
  engine::Prefs::SetInt(Keys::SOUNDS, a_value);
  Commit();
}

int Persistence::BGMusic() { return engine::Prefs::GetInt(Keys::BG_MUSIC, 1); }
void Persistence::SetBGMusic(int a_value) {
  engine::Prefs::SetInt(Keys::BG_MUSIC, a_value);
  Commit();
}

}  // namespace Ferrule
