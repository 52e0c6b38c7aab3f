#include "platform/engine/prefs/sqlite_prefs_backend.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace engine {
namespace {

// How long an open or a save waits for another program's lock before giving up.
constexpr int kBusyTimeoutMs = 250;

// Stored kind of a value; the numbers are on disk, never renumber them.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
// The value column has no declared type, so SQLite keeps every value as it was bound.
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* a_db, const char* a_sql) { m_rc = sqlite3_prepare_v2(a_db, a_sql, -1, &m_statement, nullptr); }
  ~Statement() { sqlite3_finalize(m_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int PrepareResult() const { return m_rc; }
  sqlite3_stmt* Get() const { return m_statement; }

 private:
  sqlite3_stmt* m_statement = nullptr;
  int m_rc = SQLITE_OK;
};

std::string ErrorOf(sqlite3* a_db, int a_rc) {
  if (a_db) return sqlite3_errmsg(a_db);
  return sqlite3_errstr(a_rc);
}

// Runs statements without parameters and results.
int Exec(sqlite3* a_db, const char* a_sql) { return sqlite3_exec(a_db, a_sql, nullptr, nullptr, nullptr); }

// Runs a statement and gives the first column of its first row as text.
int QueryText(sqlite3* a_db, const char* a_sql, std::string& o_text) {
  Statement statement(a_db, a_sql);
  if (statement.PrepareResult() != SQLITE_OK) return statement.PrepareResult();
  const int rc = sqlite3_step(statement.Get());
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
    o_text = text ? text : "";
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnString(sqlite3_stmt* a_statement, int a_column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(a_statement, a_column));
  const int bytes = sqlite3_column_bytes(a_statement, a_column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

// The value of a row, or none when the row does not hold what its kind says.
std::optional<PrefValue> RowValue(sqlite3_stmt* a_statement) {
  const sqlite3_int64 kind = sqlite3_column_int64(a_statement, 1);
  const int type = sqlite3_column_type(a_statement, 2);
  if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(a_statement, 2);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return PrefValue(static_cast<int>(value));
  }
  if (kind == static_cast<int>(Kind::Float)) {
    // SQLite stores a NaN as NULL.
    if (type == SQLITE_NULL) return PrefValue(std::numeric_limits<float>::quiet_NaN());
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) return std::nullopt;
    const double value = sqlite3_column_double(a_statement, 2);
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
    return PrefValue(static_cast<float>(value));
  }
  if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) return PrefValue(ColumnString(a_statement, 2));
  return std::nullopt;
}

// Reads every row into o_values; rows that do not fit are skipped with a warning.
int ReadRows(sqlite3* a_db, const std::filesystem::path& a_file, PrefsTable& o_values) {
  Statement statement(a_db, kSelectAll);
  if (statement.PrepareResult() != SQLITE_OK) return statement.PrepareResult();
  int rc;
  while ((rc = sqlite3_step(statement.Get())) == SQLITE_ROW) {
    std::string key = ColumnString(statement.Get(), 0);
    if (std::optional<PrefValue> value = RowValue(statement.Get())) {
      o_values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      Log::Warning(fmt::format("Preference \"{}\" in {} holds an unreadable value and is ignored", key, a_file.string()));
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Bind(sqlite3_stmt* a_statement, std::string_view a_key) {
  return sqlite3_bind_text(a_statement, 1, a_key.data(), static_cast<int>(a_key.size()), SQLITE_TRANSIENT);
}

int BindValue(sqlite3_stmt* a_statement, const PrefValue& a_value) {
  struct Binder {
    sqlite3_stmt* statement;
    int operator()(int a_int) const {
      const int rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
      return rc != SQLITE_OK ? rc : sqlite3_bind_int(statement, 3, a_int);
    }
    int operator()(float a_float) const {
      const int rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
      return rc != SQLITE_OK ? rc : sqlite3_bind_double(statement, 3, static_cast<double>(a_float));
    }
    int operator()(const std::string& a_text) const {
      const int rc = sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
      return rc != SQLITE_OK ? rc
                             : sqlite3_bind_text(statement, 3, a_text.data(), static_cast<int>(a_text.size()), SQLITE_TRANSIENT);
    }
  };
  return std::visit(Binder{a_statement}, a_value);
}

// Runs a bound statement once and makes it ready for the next binding.
int StepOnce(sqlite3_stmt* a_statement) {
  const int rc = sqlite3_step(a_statement);
  sqlite3_reset(a_statement);
  sqlite3_clear_bindings(a_statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// True for a missing or empty file (a new database) and for one that starts with the
// header every SQLite database starts with.
bool LooksLikeDatabase(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  if (!in) return true;  // missing, or not readable: SQLite will say which
  static constexpr char kHeader[] = "SQLite format 3";  // with its closing NUL, 16 bytes
  char start[sizeof kHeader] = {};
  in.read(start, sizeof start);
  if (in.gcount() == 0) return true;
  return in.gcount() == static_cast<std::streamsize>(sizeof start) && std::memcmp(start, kHeader, sizeof start) == 0;
}

// A path in the form SQLite's file: names take, with the characters they reserve escaped.
std::string UriPath(const std::filesystem::path& a_file) {
  std::string result;
  for (const char c : std::filesystem::absolute(a_file).string()) {
    if (c == '%' || c == '?' || c == '#') {
      result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      result += c;
    }
  }
  return result;
}

std::filesystem::path WithSuffix(const std::filesystem::path& a_file, std::string_view a_suffix) {
  std::filesystem::path result = a_file;
  result += std::string(a_suffix);
  return result;
}

}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::filesystem::path a_file) : m_file(std::move(a_file)) {
  std::string reason;
  Outcome outcome = TryOpen(reason);
  if (outcome == Outcome::Unreadable) {
    Close();
    std::string moveReason;
    if (!MoveAside(moveReason)) {
      Detach(State::Unavailable,
             fmt::format("Preferences file {} cannot be read ({}) and could not be moved aside ({})", m_file.string(), reason,
                         moveReason));
      return;
    }
    Log::Error(fmt::format("Preferences file {} cannot be read ({}); it was kept as {} and new preferences were started",
                           m_file.string(), reason, m_movedAside.string()));
    outcome = TryOpen(reason);
  }
  switch (outcome) {
    case Outcome::Ok:
      m_state = State::Open;
      break;
    case Outcome::Locked:
      Detach(State::Locked, fmt::format("Preferences file {} is locked by another program ({})", m_file.string(), reason));
      break;
    case Outcome::ReadOnly:
      Detach(State::ReadOnly, fmt::format("Preferences file {} is read-only ({})", m_file.string(), reason));
      break;
    case Outcome::Unreadable:
      Detach(State::Unavailable, fmt::format("Preferences file {} cannot be read ({})", m_file.string(), reason));
      break;
    case Outcome::Unavailable:
      Detach(State::Unavailable, fmt::format("Preferences file {} cannot be opened ({})", m_file.string(), reason));
      break;
  }
}

SqlitePrefsBackend::~SqlitePrefsBackend() { Close(); }

void SqlitePrefsBackend::Close() {
  sqlite3_close_v2(m_db);
  m_db = nullptr;
}

SqlitePrefsBackend::Outcome SqlitePrefsBackend::TryOpen(std::string& o_reason) {
  const auto classify = [&](int a_rc) {
    o_reason = ErrorOf(m_db, a_rc);
    switch (a_rc & 0xff) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
        return Outcome::Unreadable;
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
        return Outcome::Locked;
      case SQLITE_READONLY:
        return Outcome::ReadOnly;
      default:
        return Outcome::Unavailable;
    }
  };

  std::error_code ignored;
  if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ignored);

  // SQLite drops the journal files of a file it cannot read as a database when it closes
  // it; those may hold the last saves, so such a file is refused before SQLite sees it.
  if (!LooksLikeDatabase(m_file)) {
    o_reason = "file is not a database";
    return Outcome::Unreadable;
  }

  int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return classify(rc);
  sqlite3_extended_result_codes(m_db, 1);
  sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
  // Until the file has passed the checks, closing it must not fold its WAL into it.
  sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (sqlite3_db_readonly(m_db, "main") == 1) {
    o_reason = "no permission to write it";
    return Outcome::ReadOnly;
  }

  // Exclusive locking before the first access: the lock is held for the life of the
  // connection and the WAL needs no shared-memory file.
  if ((rc = Exec(m_db, "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return classify(rc);
  // Everything is checked before anything is written, so that a file moved aside is kept
  // exactly as it was found.
  std::string text;
  if ((rc = QueryText(m_db, "PRAGMA quick_check", text)) != SQLITE_OK) return classify(rc);
  if (text != "ok") {
    o_reason = text;
    for (std::size_t at; (at = o_reason.find('\n')) != std::string::npos;) o_reason.replace(at, 1, "; ");
    return Outcome::Unreadable;
  }
  if ((rc = QueryText(m_db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", text)) != SQLITE_OK) return classify(rc);
  m_loaded.clear();
  if (text != "0" && (rc = ReadRows(m_db, m_file, m_loaded)) != SQLITE_OK) {
    const Outcome outcome = classify(rc);
    m_loaded.clear();
    // A prefs table of another shape cannot be read either.
    return (rc & 0xff) == SQLITE_ERROR ? Outcome::Unreadable : outcome;
  }

  if ((rc = QueryText(m_db, "PRAGMA journal_mode = WAL", text)) != SQLITE_OK) return classify(rc);
  if (text != "wal") Log::Warning(fmt::format("Preferences file {} keeps a {} journal, not a WAL", m_file.string(), text));
  if ((rc = Exec(m_db, "PRAGMA synchronous = FULL")) != SQLITE_OK) return classify(rc);
  // Taking the write lock now tells at once whether another program holds the file.
  if ((rc = Exec(m_db, "BEGIN IMMEDIATE")) != SQLITE_OK) return classify(rc);
  if ((rc = Exec(m_db, kCreateTable)) != SQLITE_OK || (rc = Exec(m_db, "COMMIT")) != SQLITE_OK) {
    const Outcome outcome = classify(rc);
    Exec(m_db, "ROLLBACK");
    return outcome;
  }
  sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Outcome::Ok;
}

void SqlitePrefsBackend::ReadSnapshot() {
  m_loaded.clear();
  std::error_code error;
  if (!std::filesystem::exists(m_file, error)) return;
  std::string reason;
  // A shared read first, as another program may be writing. A read-only WAL file in a
  // folder we may not write cannot be read that way; it is read as an unchanging file then,
  // which sees what was last checkpointed into it.
  std::vector<std::string> names = {m_file.string()};
  if (m_state == State::ReadOnly) names.push_back("file:" + UriPath(m_file) + "?immutable=1");
  for (const std::string& name : names) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_busy_timeout(db, kBusyTimeoutMs);
      rc = ReadRows(db, m_file, m_loaded);
    }
    if (rc != SQLITE_OK && reason.empty()) reason = ErrorOf(db, rc);
    sqlite3_close_v2(db);
    if (rc == SQLITE_OK) return;
    m_loaded.clear();
  }
  Log::Warning(fmt::format("Preferences in {} could not be read either ({}); this session starts without them",
                           m_file.string(), reason));
}

bool SqlitePrefsBackend::MoveAside(std::string& o_reason) {
  const std::filesystem::path stem = WithSuffix(m_file, ".broken-" + UtcStamp());
  std::filesystem::path aside = stem;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = WithSuffix(stem, fmt::format("-{}", n));
  std::filesystem::rename(m_file, aside, error);
  if (error) {
    o_reason = error.message();
    return false;
  }
  m_movedAside = aside;
  // The journal files belong to the broken file; a fresh one must not pick them up.
  for (std::string_view suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path companion = WithSuffix(m_file, suffix);
    if (!std::filesystem::exists(companion, error)) continue;
    std::filesystem::rename(companion, WithSuffix(aside, suffix), error);
    if (error) {
      o_reason = fmt::format("{}: {}", companion.string(), error.message());
      return false;
    }
  }
  return true;
}

void SqlitePrefsBackend::Detach(State a_state, const std::string& a_what) {
  Close();
  m_state = a_state;
  m_unavailableReason = a_what;
  Log::Error(a_what + "; preferences are kept in memory for this session and will not be saved");
  if (a_state == State::Locked || a_state == State::ReadOnly) ReadSnapshot();
}

bool SqlitePrefsBackend::Commit(const PrefsChanges& a_changes) {
  if (m_state != State::Open) {
    Log::Error("Preferences were not saved: " + m_unavailableReason);
    return false;
  }
  if (a_changes.Empty()) return true;

  Statement upsert(m_db, kUpsert);
  Statement erase(m_db, kDelete);
  int rc = upsert.PrepareResult() != SQLITE_OK ? upsert.PrepareResult() : erase.PrepareResult();
  if (rc == SQLITE_OK) rc = Exec(m_db, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && a_changes.clearAll) rc = Exec(m_db, kDeleteAll);
  for (auto it = a_changes.writes.begin(); rc == SQLITE_OK && it != a_changes.writes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert.Get() : erase.Get();
    rc = Bind(statement, key);
    if (rc == SQLITE_OK && value) rc = BindValue(statement, *value);
    if (rc == SQLITE_OK) rc = StepOnce(statement);
  }
  if (rc == SQLITE_OK) rc = Exec(m_db, "COMMIT");
  if (rc == SQLITE_OK) return true;

  const std::string reason = ErrorOf(m_db, rc);
  if (!sqlite3_get_autocommit(m_db)) Exec(m_db, "ROLLBACK");
  Log::Error(fmt::format("Preferences were not saved to {}: {}", m_file.string(), reason));
  return false;
}

}  // namespace engine
