#pragma once
// The fixed part of the cipher key of stored records: the key is the per-install
// identifier (SaveKeys::USER_KEY) followed by this piece.
//
// This scrambling is obfuscation, not protection. It keeps stored values from being read or
// edited at a glance, nothing more: the whole key can be rebuilt from the preferences file
// and this build, so never store a secret (a password, a token) through it.
//
// The one place the piece is set. Keep its value the same in every build: another value
// makes every scrambled record of every existing install unreadable.

#include <cstddef>
#include <string_view>

namespace Ferrule {

inline constexpr std::string_view kCipherKeyPiece = "q7Rv2LmX9tB";
static_assert(kCipherKeyPiece.size() == 11, "stored records of existing installs use an 11-character piece");

}  // namespace Ferrule
