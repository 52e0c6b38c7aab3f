/*
 * Moves record texts between the preferences and their scrambled form, and sets aside those that
 * cannot be read. A save scrambles the JSON with CryptoKey, stores it under the suffixed key and
 * then drops the plain form; a read tries the plain form first and the scrambled one after it. The
 * failure paths of a read go through KeepUnreadable, so reading can write and commit too. Commit
 * consults s_batchDepth, the count of living SaveBatch objects, and leaves the saving to the
 * outermost one while it is above zero.
 */
#include <fmt/format.h>

#include "framework/persistence/cipher_key_settings.h"
#include "framework/persistence/persistence.h"
#include "framework/persistence/save_keys.h"
#include "framework/persistence/xor_encryption.h"
#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs.h"
#include "platform/engine/random/global_random.h"

namespace Ferrule {
namespace {

constexpr std::string_view kScrambledSuffix = "_cr";
constexpr std::string_view kUnreadableSuffix = "_unreadable";
// Kept texts per record. A record that keeps failing after every save (a form its reader
// refuses) must not grow the preferences without end.
constexpr int kMaxKeptTexts = 4;

std::string ScrambledKey(std::string_view a_key) { return fmt::format("{}{}", a_key, kScrambledSuffix); }

// The first copy has no number: for "A" the keys are "A_unreadable", "A_unreadable_2" and so on.
std::string KeptKey(std::string_view a_key, int a_index) {
  return a_index == 1 ? fmt::format("{}{}", a_key, kUnreadableSuffix)
                      : fmt::format("{}{}_{}", a_key, kUnreadableSuffix, a_index);
}

}  // namespace

Persistence::SaveBatch::SaveBatch() { ++s_batchDepth; }

Persistence::SaveBatch::~SaveBatch() {
  // With nested batches the inner one takes the depth from 2 to 1 and saves nothing; the outer one
  // reaches 0 and saves.
  if (--s_batchDepth == 0) engine::Prefs::Save();
}

// Inside a batch this is true without touching the disk.
bool Persistence::Commit() { return s_batchDepth > 0 || engine::Prefs::Save(); }

std::string Persistence::CryptoKey() {
  const std::string_view idKey = Constants::SaveKeys::USER_KEY;
  std::string id;
  if (engine::Prefs::HasKey(idKey)) {
    id = engine::Prefs::GetString(idKey);
  } else {
    // Made only when the key is absent. Replacing an existing identifier would change the cipher
    // key and leave the records already scrambled with it unreadable.
    id = engine::GlobalRandom::Get().NewGuid();
    engine::Prefs::SetString(idKey, id);
    Commit();
  }
  return id + std::string(kCipherKeyPiece);
}

bool Persistence::SaveRecordText(std::string_view a_key, const std::string& a_json) {
  if (a_json.empty()) return false;
  const std::string scrambled = XOREncryption::Encrypt(a_json, CryptoKey());
  if (scrambled.empty()) return false;
  engine::Prefs::SetString(ScrambledKey(a_key), scrambled);
  // Reads prefer the plain form, so one left behind would hide the record just written. It goes
  // only after the new text is set.
  if (engine::Prefs::HasKey(a_key)) engine::Prefs::DeleteKey(a_key);
  return Commit();
}

StoredRead Persistence::ReadRecordText(std::string_view a_key, const ParseText& a_parse) {
  std::string error;
  const std::string legacy = engine::Prefs::GetString(a_key);
  if (!legacy.empty()) {
    // The plain form stays where it is after a read, so a damaged one is tried again each time;
    // KeepUnreadable then finds its copy and only logs.
    if (a_parse(legacy, &error)) return StoredRead::Loaded;
    // A save since may have written the scrambled form; read it rather than lose it.
    KeepUnreadable(a_key, legacy, fmt::format("its plain form: {}", error));
  }
  const std::string scrambledKey = ScrambledKey(a_key);
  // A plain text that failed to parse was still something stored, so the result is Unreadable even
  // without a scrambled form.
  if (!engine::Prefs::HasKey(scrambledKey)) return legacy.empty() ? StoredRead::Missing : StoredRead::Unreadable;
  const std::string scrambled = engine::Prefs::GetString(scrambledKey);
  // A save never writes an empty text, so an empty one is damage, not a record never stored.
  if (scrambled.empty()) {
    KeepUnreadable(a_key, scrambled, "its stored text is empty");
    return StoredRead::Unreadable;
  }
  const std::optional<std::string> json = XOREncryption::Decrypt(scrambled, CryptoKey(), &error);
  // Decryption and parsing both report through error, so the reason logged below belongs to
  // whichever step failed.
  if (json && a_parse(*json, &error)) return StoredRead::Loaded;
  KeepUnreadable(a_key, scrambled, error);
  return StoredRead::Unreadable;
}

bool Persistence::GetEncryptedFlag(std::string_view a_key) {
  std::int32_t value = 0;
  if (ReadEncrypted(a_key, value) != StoredRead::Loaded) return false;
  // A stored 2 parses as a number but is no flag, so it is refused here and reads as off.
  if (value == 0 || value == 1) return value == 1;
  KeepRefusedRecord(a_key, fmt::format("a flag cannot hold {}", value));
  return false;
}

void Persistence::KeepRefusedRecord(std::string_view a_key, std::string_view a_reason) {
  KeepUnreadable(a_key, engine::Prefs::GetString(ScrambledKey(a_key)), a_reason);
}

// Slots are tried in order, and a slot holding the same text ends the search. If text X fills the
// first slot and Y the second, a later failure on X stops at the first and adds nothing, so
// repeated reads of one damaged record use one slot.
void Persistence::KeepUnreadable(std::string_view a_key, std::string_view a_storedText, std::string_view a_reason) {
  for (int index = 1; index <= kMaxKeptTexts; ++index) {
    const std::string kept = KeptKey(a_key, index);
    // Asks for the key rather than for a text, because a kept text can itself be empty.
    if (!engine::Prefs::HasKey(kept)) {
      engine::Prefs::SetString(kept, a_storedText);
      Commit();
      engine::Log::Error(fmt::format(
          "Stored record \"{}\" cannot be read ({}); its stored text is kept under \"{}\"",
          a_key, a_reason, kept));
      return;
    }
    if (engine::Prefs::GetString(kept) == a_storedText) {
      engine::Log::Error(fmt::format(
          "Stored record \"{}\" cannot be read ({}); its stored text is already kept under \"{}\"",
          a_key, a_reason, kept));
      return;
    }
  }
  // Reached only when every slot holds a different text; the earlier copies are left as they are.
  engine::Log::Error(fmt::format(
      "Stored record \"{}\" cannot be read ({}); {} earlier unreadable texts are kept already, so this one is not "
      "and will be replaced by the record's next save",
      a_key, a_reason, kMaxKeptTexts));
}

}  // namespace Ferrule
