#pragma once
// Prefs: the game's key-value preferences, one static store for the whole program.
//
// Rules callers rely on:
// - The first use opens <data folder>/prefs.sqlite (see DataFolder); set the data folder
//   before that. Tests install an in-memory store first (UseMemoryStore).
// - Set and Delete change the values at once but reach the file only on Save; a Save writes
//   every change since the last one as one transaction and is on disk when it returns true.
//   The app saves when it quits; values set after the last Save are lost if it dies.
// - Save returns false and logs the reason whenever the changes could not be stored, also
//   for a whole session whose file could not be opened (the values then live in memory).
// - A getter of another type than the key holds returns its default.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/prefs/prefs_store.h"

namespace engine {

class Prefs {
 public:
  static void SetInt(std::string_view a_key, int a_value) { Store().SetInt(a_key, a_value); }
  static void SetFloat(std::string_view a_key, float a_value) { Store().SetFloat(a_key, a_value); }
  static void SetString(std::string_view a_key, std::string_view a_value) { Store().SetString(a_key, a_value); }
  static int GetInt(std::string_view a_key, int a_default = 0) { return Store().GetInt(a_key, a_default); }
  static float GetFloat(std::string_view a_key, float a_default = 0.0f) { return Store().GetFloat(a_key, a_default); }
  static std::string GetString(std::string_view a_key, std::string_view a_default = {}) {
    return Store().GetString(a_key, a_default);
  }
  static bool HasKey(std::string_view a_key) { return Store().HasKey(a_key); }
  static void DeleteKey(std::string_view a_key) { Store().DeleteKey(a_key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static bool Save() { return Store().Save(); }

  // The store in use, opening the default file on first use.
  static PrefsStore& Store();
  // Replaces the store; unsaved changes of the old one are dropped (Save first to keep them).
  // An empty pointer makes the next use open the default file again.
  static void UseStore(std::unique_ptr<PrefsStore> a_store);
  // A fresh, empty in-memory store (tests).
  static void UseMemoryStore();
  // The default file: <data folder>/prefs.sqlite.
  static std::filesystem::path DefaultFile();
};

}  // namespace engine
