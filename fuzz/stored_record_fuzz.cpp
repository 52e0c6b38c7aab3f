// The decoder of stored records: the stored text of a record, read the way the game reads
// it at start (unscrambled with the install's key, then its JSON parsed), and the date texts
// the persistence layer keeps.

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"
#include "framework/persistence/base64.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/xor_encryption.h"
#include "fuzz/fuzz_support.h"
#include "platform/engine/clock/date_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
  fuzz::QuietLogs();
  const std::string_view text = fuzz::AsText(a_data, a_size);
  const std::optional<std::string> json = Ferrule::XOREncryption::Decrypt(text, "3f2a9c1e-5b7d-4e8f-a0c6-d9b4e2f71a35q7Rv2LmX9tB");
  if (json) {
    Ferrule::Json value;
    if (Ferrule::ParseJson(*json, value)) {
      // What is read is written back the same way: big integers stay exact.
      Ferrule::Json again;
      if (!Ferrule::ParseJson(Ferrule::WriteJson(value), again) || again != value) __builtin_trap();
    }
  }
  // The plain text itself, as a legacy record, a Base64 text and a date.
  Ferrule::Json value;
  Ferrule::ParseJson(text, value);
  if (const std::optional<std::string> bytes = Ferrule::DecodeBase64(text)) {
    if (Ferrule::EncodeBase64(*bytes) != text) __builtin_trap();
  }
  engine::ParseIsoText(text);
  Ferrule::Persistence::GetTimeFromPersist(text, false);
  Ferrule::Persistence::GetTimeFromPersist(text, true);
  return 0;
}
