#pragma once
// SqlitePrefsBackend: preferences in one SQLite file (the game uses <data>/prefs.sqlite).
//
// - The file is opened in WAL mode with full syncing and held locked while the backend
//   lives, so one program at a time writes it. A commit is one transaction and is on disk
//   when it returns.
// - A file that is not a readable preferences database (garbage, damaged pages, a prefs
//   table of another shape) is moved aside untouched to "<file>.broken-<UTC time>" (with
//   "-2", "-3" ... when that name is taken; its -wal and -shm files go with it), the new
//   name is logged as an error and a fresh file is made in its place.
// - A file that is locked by another program, read-only, or cannot be opened is left as it
//   is: the error is logged, the values it could still be read for are loaded, and every
//   commit of this session fails with a logged error. The store over it works in memory.
// Keys and values reach SQL only as bound parameters.

#include <filesystem>
#include <string>

#include "platform/engine/prefs/prefs_backend.h"

struct sqlite3;

namespace engine {

class SqlitePrefsBackend : public PrefsBackend {
 public:
  enum class State { Open, Locked, ReadOnly, Unavailable };

  explicit SqlitePrefsBackend(std::filesystem::path a_file);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  PrefsTable Load() override { return m_loaded; }
  bool Commit(const PrefsChanges& a_changes) override;

  State GetState() const { return m_state; }
  const std::filesystem::path& File() const { return m_file; }
  // Where an unreadable file was moved this run; empty when none was.
  const std::filesystem::path& MovedAside() const { return m_movedAside; }

 private:
  enum class Outcome { Ok, Unreadable, Locked, ReadOnly, Unavailable };

  Outcome TryOpen(std::string& o_reason);
  void ReadSnapshot();
  bool MoveAside(std::string& o_reason);
  void Close();
  void Detach(State a_state, const std::string& a_what);

  std::filesystem::path m_file;
  std::filesystem::path m_movedAside;
  sqlite3* m_db = nullptr;
  State m_state = State::Unavailable;
  std::string m_unavailableReason;
  PrefsTable m_loaded;
};

}  // namespace engine
