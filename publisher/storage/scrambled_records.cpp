/*
 * Keeps JSON values as scrambled text preferences. Write goes from value to JSON text to scrambled
 * Base64 to the preference; Read takes the same path backwards and stops at the first step that
 * fails. Both ask for the current settings' key on each call.
 */
#include "publisher/storage/scrambled_records.h"

#include <fmt/format.h>

#include <string>

#include "framework/json/json_reader.h"
#include "framework/json/json_writer.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "publisher/settings/korvid_custom_settings.h"
#include "publisher/storage/xor_encryption.h"

namespace publisher {

std::optional<Ferrule::Json> ScrambledRecords::Read(std::string_view a_prefKey) {
  if (!engine::Prefs::HasKey(a_prefKey)) return std::nullopt;
  const std::string stored = engine::Prefs::GetString(a_prefKey);
  if (stored.empty()) return std::nullopt;
  const std::string& key = KorvidCustomSettings::Current().recordScramblingKey;
  // Checked apart from Decrypt, which gives none for an empty key as well as for bad Base64; the
  // log would otherwise blame the stored text.
  if (key.empty()) {
    engine::Log::Error(fmt::format("[Korvid] No record key is set; the stored record {} cannot be read.", a_prefKey));
    return std::nullopt;
  }
  const std::optional<std::string> text = XOREncryption::Decrypt(stored, key);
  if (!text) {
    engine::Log::Error(fmt::format("[Korvid] The stored record {} is damaged (not Base64); it is read as no record.", a_prefKey));
    return std::nullopt;
  }
  Ferrule::Json json;
  // A record written under another key usually ends here, since its Base64 is still valid but the
  // bytes no longer form JSON.
  if (!Ferrule::ParseJson(*text, json)) {
    engine::Log::Error(fmt::format("[Korvid] The stored record {} is damaged (not JSON); it is read as no record.", a_prefKey));
    return std::nullopt;
  }
  return json;
}

bool ScrambledRecords::Write(std::string_view a_prefKey, const Ferrule::Json& a_value) {
  const std::optional<std::string> scrambled =
      XOREncryption::Encrypt(Ferrule::WriteJson(a_value), KorvidCustomSettings::Current().recordScramblingKey);
  // Encrypt fails only for an empty key. The preference keeps its earlier value in that case.
  if (!scrambled) {
    engine::Log::Error(fmt::format("[Korvid] No record key is set; the record {} is not stored.", a_prefKey));
    return false;
  }
  engine::Prefs::SetString(a_prefKey, *scrambled);
  return true;
}

}  // namespace publisher
