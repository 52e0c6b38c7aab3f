#pragma once
// Persistence: how the game keeps its records, settings and dates in the engine's
// preferences between runs.
//
// Stored records (SaveEncrypted, GetEncrypted, ReadEncrypted) are any value with a JSON form
// (stored_json.h). A record is kept as its compact JSON text, XOR-scrambled with the cipher
// key and written as Base64 under its key + "_cr". An older plain JSON form under the bare
// key is still read first, and the record's next save deletes it.
//
// Rules callers rely on:
// - Saves are durable: each one is committed to disk before it returns. To write several
//   records as one transaction, keep a SaveBatch alive around them.
// - A record that was never stored reads as the caller's default, silently.
// - A stored record that cannot be read (the install key lost or changed, damaged text, a
//   form that no longer fits the type) reads as the default too, but never silently and
//   never at the cost of the stored text: the error names the record, and the text is copied
//   under key + "_unreadable" (then "_unreadable_2" ...) before any later save can replace it.
// - The cipher key starts with a per-install identifier, so scrambled records read only on
//   the install that wrote them. The scrambling is obfuscation, not protection: store no
//   secret with it (cipher_key_settings.h).
// - Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/persistence/stored_json.h"
#include "platform/engine/clock/date_time.h"

namespace Ferrule {

// What a read of a stored record found.
enum class StoredRead {
  Missing,     // nothing stored: the target is untouched
  Loaded,      // the target holds the stored record
  Unreadable,  // something stored that could not be read: logged, kept aside, target untouched
};

class Persistence {
 public:
  // Writes a_data under a_key + "_cr" and deletes a legacy value under a_key. True once the
  // record is committed (or, inside a SaveBatch, set for the batch's commit).
  template <class T>
  static bool SaveEncrypted(std::string_view a_key, const T& a_data);

  // Reads the record into o_value, which keeps what it held unless the result is Loaded.
  // Members missing from the stored text keep the values of a freshly made T.
  template <class T>
  static StoredRead ReadEncrypted(std::string_view a_key, T& o_value);

  // The stored record, or a_defaultValue when there is none or it cannot be read.
  template <class T>
  static T GetEncrypted(std::string_view a_key, T a_defaultValue = T{});

  // A stored on/off flag: the record holds 1 or 0. Any other stored value is damage: it is
  // kept aside and logged like an unreadable record, and reads as off.
  static bool GetEncryptedFlag(std::string_view a_key);
  static bool SaveEncryptedFlag(std::string_view a_key, bool a_on) { return SaveEncrypted<std::int32_t>(a_key, a_on ? 1 : 0); }

  // Groups saves into one transaction: while a batch lives, saves change the preferences
  // without committing; when the outermost batch ends, everything is committed at once.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  // Date texts, culture-invariant and without a zone: "MM/dd/yyyy HH:mm", or with
  // a_saveSeconds "MM/dd/yyyy HH:mm:ss".
  //
  // The date of the text in the chosen form, kind unspecified. Empty text gives the empty
  // date (DateTime{}) silently; text of another form logs "Error parsing Time!" and gives
  // the empty date.
  static engine::DateTime GetTimeFromPersist(std::string_view a_dtString, bool a_saveSeconds = false);
  // The same on the string preference under a_key.
  static engine::DateTime GetTimeFromPersistByKey(std::string_view a_key, bool a_saveSeconds = false);
  // Stores the date text of a_dt under a_key. True once committed.
  static bool SaveTimeToPersist(std::string_view a_key, const engine::DateTime& a_dt, bool a_saveSeconds = false);

  // The local time of the last counted visit, to the minute; the empty date before the first.
  static engine::DateTime GetLastActiveTime();
  // True until the first counted visit has stored the last active time.
  static bool IsFirstTimePlaying();
  // Counts a visit in the hour of a_time, unless the last counted visit lies less than 30
  // minutes before the current local time; a counted visit also becomes the last active
  // time (the current local time). Called when the game comes back to the foreground.
  static void AddVisitedTime(const engine::DateTime& a_time);
  // The hour (0..23) with the most counted visits, the earliest on a tie; 11 when nothing
  // usable is stored.
  static int GetMostVisitedTime();

  // Plain int settings; each set is committed.
  static int ELang();  // the chosen language as an ELang number, 0 (none) by default
  static void SetELang(int a_value);
  static int Vibration();  // 0 by default
  static void SetVibration(int a_value);
  static int Sounds();  // 1 by default
  static void SetSounds(int a_value);
  static int BGMusic();  // 1 by default
  static void SetBGMusic(int a_value);

  // Copies a stored text that cannot be read under a_key + "_unreadable" (or the first free
  // numbered variant) and logs an error naming a_key and a_reason. A text already kept
  // there is not copied again. For owners of plain stored values as well as records.
  static void KeepUnreadable(std::string_view a_key, std::string_view a_storedText, std::string_view a_reason);
  // The same for a stored record that read but whose reader refuses what it holds: its
  // stored text is kept.
  static void KeepRefusedRecord(std::string_view a_key, std::string_view a_reason);

 private:
  using ParseText = std::function<bool(std::string_view a_json, std::string* o_error)>;

  static bool SaveRecordText(std::string_view a_key, const std::string& a_json);
  static StoredRead ReadRecordText(std::string_view a_key, const ParseText& a_parse);
  // The per-install identifier (made and stored on first use) + the fixed piece.
  static std::string CryptoKey();
  // Prefs::Save, unless a SaveBatch defers it.
  static bool Commit();
  static void SetLastActiveTime();

  static inline int s_batchDepth = 0;
};

template <class T>
bool Persistence::SaveEncrypted(std::string_view a_key, const T& a_data) {
  return SaveRecordText(a_key, stored_json::ToText(a_data));
}

template <class T>
StoredRead Persistence::ReadEncrypted(std::string_view a_key, T& o_value) {
  return ReadRecordText(a_key, [&o_value](std::string_view a_json, std::string* o_error) {
    return stored_json::FromText(a_json, o_value, o_error);
  });
}

template <class T>
T Persistence::GetEncrypted(std::string_view a_key, T a_defaultValue) {
  ReadEncrypted(a_key, a_defaultValue);
  return a_defaultValue;
}

}  // namespace Ferrule
