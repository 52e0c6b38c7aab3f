#pragma once
// The framework's fixed preference keys. Their texts are part of every install's stored
// data: never change one, or what was stored under it is no longer found.

#include <string_view>

namespace Ferrule::Constants::SaveKeys {

// The per-install identifier that the cipher key of stored records starts with.
inline constexpr std::string_view USER_KEY = "Ferrule_UserKey";

// Plain settings (ints).
inline constexpr std::string_view LANG = "LANG";
inline constexpr std::string_view VIBRATION = "VibrOnOff";
inline constexpr std::string_view SOUNDS = "SFXOnOff";
inline constexpr std::string_view BG_MUSIC = "BGMusicOnOff";

// Plain texts: the last counted visit ("MM/dd/yyyy HH:mm") and the visit-hour histogram.
inline constexpr std::string_view LAST_ACTIVE_TIME = "LAST_ACTIVE_TIME";
inline constexpr std::string_view VISITED_TIME = "VISITED_TIME";

// Stored records of the framework's own modules.
inline constexpr std::string_view QUESTS = "QUESTS";

}  // namespace Ferrule::Constants::SaveKeys
