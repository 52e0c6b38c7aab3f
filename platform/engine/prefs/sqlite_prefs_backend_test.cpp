/*
 * Runs SqlitePrefsBackend through a PrefsStore on real files in temporary folders and checks
 * stored values, backend state and exact log text. The tests cover a process killed after saving,
 * files that cannot be read, files locked by another connection, and files that cannot be opened
 * for writing. Broken files and lock holders come from tables of cases that one test body loops
 * over. Since a live store holds its file locked, the order in which stores are destroyed and
 * reopened matters throughout. Work that needs a killed process or fewer rights runs in a forked
 * child, which reports through a pipe.
 */
#include "platform/engine/prefs/sqlite_prefs_backend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

#include "platform/engine/log/log.h"
#include "platform/engine/prefs/prefs_store.h"
#include "platform/engine/testing/temp_folder.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::StartsWith;

std::string ReadBytes(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A negative offset creates the file or replaces its whole content. An offset of 0 or more patches
// bytes in place and needs an existing file, because opening for reading and writing without
// truncation does not create one.
void WriteBytes(const std::filesystem::path& a_file, const std::string& a_bytes, std::streamoff a_at = -1) {
  std::fstream out(a_file, std::ios::binary | std::ios::in | std::ios::out | (a_at < 0 ? std::ios::trunc : std::ios::openmode{}));
  if (a_at >= 0) out.seekp(a_at);
  out.write(a_bytes.data(), static_cast<std::streamsize>(a_bytes.size()));
}

std::unique_ptr<PrefsStore> OpenStore(const std::filesystem::path& a_file) {
  return std::make_unique<PrefsStore>(std::make_unique<SqlitePrefsBackend>(a_file));
}

// The cast is unchecked, so it holds only for stores whose backend is a SqlitePrefsBackend, as
// OpenStore makes them.
SqlitePrefsBackend& BackendOf(PrefsStore& a_store) { return static_cast<SqlitePrefsBackend&>(a_store.Backend()); }

// The names a broken preferences file is kept under (its journals add -wal and the like).
const std::regex kBrokenName(R"(prefs\.sqlite\.broken-\d{8}-\d{6}(-\d+)?)");

// Files in a folder that a broken preferences file was moved to.
std::vector<std::filesystem::path> BrokenFiles(const std::filesystem::path& a_folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(a_folder)) {
    if (std::regex_match(entry.path().filename().string(), kBrokenName)) found.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the result comparable with an expected
  // list.
  std::sort(found.begin(), found.end());
  return found;
}

// Writes int and string values only; a float in the table would be skipped silently. The store is
// destroyed on return, so callers find the file unlocked. A failed assertion leaves just this
// function, not the calling test.
void SaveValues(const std::filesystem::path& a_file, const PrefsTable& a_values) {
  auto store = OpenStore(a_file);
  for (const auto& [key, value] : a_values) {
    if (const int* number = std::get_if<int>(&value)) store->SetInt(key, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) store->SetString(key, *text);
  }
  ASSERT_TRUE(store->Save());
}

TEST(SqlitePrefsDurabilityTest, SavedValuesSurviveSigkillRightAfterSave) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder / "prefs.sqlite";
  int channel[2];
  ASSERT_EQ(pipe(channel), 0);
  // The fork comes before any store is opened, because an SQLite connection must not be carried
  // across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    auto store = OpenStore(file);
    for (int i = 0; i < 200; ++i) {
      store->SetInt("int " + std::to_string(i), i * 7);
      // Dividing by 8 is exact in binary floating point, so the values can later be compared for
      // plain equality.
      store->SetFloat("float " + std::to_string(i), static_cast<float>(i) / 8.0f);
      // Lengths run from 0 to 199, so the empty string is covered too.
      store->SetString("string " + std::to_string(i), std::string(static_cast<std::size_t>(i), 'x'));
    }
    const bool first = store->Save();
    store->SetString("second batch", "yes");
    // Deletes a key that the first save already committed, so the second commit has to carry a
    // removal as well as a new value.
    store->DeleteKey("int 0");
    const bool second = store->Save();
    store->SetString("never saved", "lost");
    const char report = first && second ? 'S' : 'F';
    // Nothing runs after the report: no destructor, no close, no checkpoint.
    if (write(channel[1], &report, 1) != 1) _exit(2);
    // Keeps the child alive with its store open until the signal arrives; returning would run
    // destructors and the rest of the test in the child.
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, the read below returns 0 if the child dies
  // early instead of blocking forever.
  close(channel[1]);
  char report = 0;
  const ssize_t got = read(channel[0], &report, 1);
  // The child is killed and reaped before the assertions, so a failing one leaves no process
  // behind and the file's locks are gone before it is reopened.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(channel[0]);
  ASSERT_EQ(got, 1) << "the child died before reporting";
  ASSERT_EQ(report, 'S') << "a save in the child failed";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  LogCapture log;
  auto store = OpenStore(file);
  EXPECT_EQ(BackendOf(*store).GetState(), SqlitePrefsBackend::State::Open);
  for (int i = 0; i < 200; ++i) {
    // "int 0" was deleted by the second save and is checked after the loop.
    if (i > 0) {
      EXPECT_EQ(store->GetInt("int " + std::to_string(i), -1), i * 7) << i;
    }
    EXPECT_EQ(store->GetFloat("float " + std::to_string(i), -1.0f), static_cast<float>(i) / 8.0f) << i;
    EXPECT_EQ(store->GetString("string " + std::to_string(i)), std::string(static_cast<std::size_t>(i), 'x')) << i;
  }
  EXPECT_FALSE(store->HasKey("int 0"));
  EXPECT_EQ(store->GetString("second batch"), "yes");
  EXPECT_FALSE(store->HasKey("never saved"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

struct BrokenCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> spoil;
};

const BrokenCase kBrokenCases[] = {
    {"garbage bytes with a stray journal",
     [](const std::filesystem::path& a_file) {
       std::string garbage;
       // Nine characters repeated 600 times give 5400 bytes, none of which form an SQLite header.
       for (int i = 0; i < 600; ++i) garbage += "not a db ";
       WriteBytes(a_file, garbage);
       WriteBytes(std::filesystem::path(a_file.string() + "-wal"), "stray journal bytes");
     }},
    {"damaged table page",
     [](const std::filesystem::path& a_file) {
       SaveValues(a_file, {{"a", 1}, {"b", "two"}});
       // Overwrites bytes 4096 to 8191 and leaves the first 4096, with the SQLite header, intact,
       // so the file still starts like a real database.
       WriteBytes(a_file, std::string(4096, '\xA5'), 4096);
     }},
    {"table of another shape",
     [](const std::filesystem::path& a_file) {
       sqlite3* db = nullptr;
       sqlite3_open(a_file.c_str(), &db);
       // This is a healthy database, so only its table's columns can cause it to be rejected.
       sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, number INTEGER); INSERT INTO prefs VALUES ('a', 1)", nullptr, nullptr,
                    nullptr);
       sqlite3_close(db);
     }},
};

TEST(SqlitePrefsBrokenFileTest, UnreadableFileIsKeptAsideAndAFreshOneStarted) {
  for (const BrokenCase& c : kBrokenCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    c.spoil(file);
    // The bytes are taken before the store opens, since opening moves the file away.
    const std::string original = ReadBytes(file);
    const std::filesystem::path wal = file.string() + "-wal";
    const bool hadWal = std::filesystem::exists(wal);
    const std::string originalWal = hadWal ? ReadBytes(wal) : std::string();

    LogCapture log;
    auto store = OpenStore(file);
    const SqlitePrefsBackend& backend = BackendOf(*store);
    const std::filesystem::path aside = backend.MovedAside();
    EXPECT_EQ(backend.GetState(), SqlitePrefsBackend::State::Open);
    EXPECT_TRUE(std::regex_match(aside.filename().string(), kBrokenName)) << aside;
    // The reason inside the parentheses differs between the cases, so only the text around it is
    // matched.
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(StartsWith("Preferences file " + file.string() + " cannot be read ("),
                                                EndsWith("); it was kept as " + aside.string() +
                                                         " and new preferences were started"))));
    EXPECT_TRUE(ReadBytes(aside) == original) << "the file kept aside is the file as found";
    if (hadWal) {
      EXPECT_EQ(ReadBytes(aside.string() + "-wal"), originalWal);
    }
    EXPECT_FALSE(store->HasKey("a"));

    store->SetString("fresh", "works");
    EXPECT_TRUE(store->Save());
    // The old store must go first: in a plain assignment OpenStore would run while the old store
    // still held the lock.
    store.reset();
    store = OpenStore(file);
    EXPECT_EQ(store->GetString("fresh"), "works");
    // Also shows that reopening the fresh file did not move a second one aside.
    EXPECT_EQ(BrokenFiles(folder.Path()), (std::vector<std::filesystem::path>{aside}));

    // A second breakage, likely within the same second, must not replace the first one kept.
    store.reset();
    WriteBytes(file, std::string(2048, 'z'));
    store = OpenStore(file);
    const std::vector<std::filesystem::path> kept = BrokenFiles(folder.Path());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(ReadBytes(aside) == original);
  }
}

// Another writer holding the file while a second store opens it.
struct LockCase {
  const char* name;
  // Takes the lock; the returned function releases it.
  std::function<std::function<void()>(const std::filesystem::path&)> hold;
  bool sessionSeesSavedValues;
};

const LockCase kLockCases[] = {
    {"another copy of the game",
     [](const std::filesystem::path& a_file) -> std::function<void()> {
       // Shared ownership makes the lambda copyable, as std::function requires, and keeps the
       // store and its lock alive for as long as the returned function exists.
       std::shared_ptr<PrefsStore> holder = OpenStore(a_file);
       return [holder] {
         holder->SetInt("holder", 9);
         EXPECT_TRUE(holder->Save()) << "the holder keeps working";
       };
     },
     false},
    {"another program in a write transaction",
     [](const std::filesystem::path& a_file) -> std::function<void()> {
       sqlite3* db = nullptr;
       sqlite3_open(a_file.c_str(), &db);
       // An immediate transaction takes the write lock at once, yet in WAL mode others can still
       // read the last committed state. The second store therefore sees "kept" but not this
       // uncommitted row.
       EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES ('uncommitted', 0, 1)", nullptr, nullptr, nullptr),
                 SQLITE_OK);
       return [db] {
         sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       };
     },
     true},
};

TEST(SqlitePrefsLockTest, LockedFileIsReportedAndNotOverwritten) {
  for (const LockCase& c : kLockCases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder / "prefs.sqlite";
    SaveValues(file, {{"kept", 1}});
    std::function<void()> release = c.hold(file);

    LogCapture log;
    auto store = OpenStore(file);
    EXPECT_EQ(BackendOf(*store).GetState(), SqlitePrefsBackend::State::Locked);
    const std::string locked = "Preferences file " + file.string() + " is locked by another program (database is locked)";
    ASSERT_THAT(log.Errors(), ElementsAre(locked + "; preferences are kept in memory for this session and will not be saved"));
    EXPECT_EQ(store->GetInt("kept", -1), c.sessionSeesSavedValues ? 1 : -1);

    // Drops the error from opening, so the next check sees only what Save logs.
    log.Clear();
    store->SetInt("kept", 2);
    store->SetInt("session only", 3);
    EXPECT_EQ(store->GetInt("session only"), 3);
    EXPECT_FALSE(store->Save());
    EXPECT_THAT(log.Errors(), ElementsAre("Preferences were not saved: " + locked));

    release();
    // Calling the function is not enough for the first case: clearing it destroys the captured
    // store, which frees the file for the reopening below.
    release = nullptr;
    store.reset();
    store = OpenStore(file);
    // The value is still 1, not the 2 set in the locked-out session, so nothing from that session
    // reached the file.
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_FALSE(store->HasKey("session only"));
    EXPECT_FALSE(store->HasKey("uncommitted"));
    EXPECT_THAT(BrokenFiles(folder.Path()), IsEmpty());
  }
}

// What opening a file and saving to it gave, gathered where the store ran.
struct OpenReport {
  // The defaults are values the tests do not expect: -1 is no State, and saved is true where a
  // failure is wanted. A report that was never filled in thus fails the checks.
  int state = -1;
  int kept = -1;
  bool saved = true;
  std::vector<std::string> errors;
};

OpenReport OpenAndSave(const std::filesystem::path& a_file) {
  LogCapture log;
  auto store = OpenStore(a_file);
  OpenReport report;
  report.state = static_cast<int>(BackendOf(*store).GetState());
  report.kept = store->GetInt("kept", -1);
  store->SetInt("kept", 2);
  report.saved = store->Save();
  report.errors = log.Errors();
  return report;
}

// Runs OpenAndSave in a child process that may not write the file: the root account writes
// anything, so under it the child gives up its rights first.
OpenReport OpenAndSaveWithoutWriteRights(const std::filesystem::path& a_file) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The group is changed first, because after giving up the root user the process could no
    // longer change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const OpenReport report = OpenAndSave(a_file);
    std::ostringstream out;
    // Three lines of numbers come first, then one line per error; an error containing a line break
    // would be read back as two.
    out << report.state << '\n' << report.kept << '\n' << report.saved << '\n';
    for (const std::string& error : report.errors) out << error << '\n';
    const std::string text = out.str();
    const bool written = write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 4);
  }
  close(channel[1]);
  std::string text;
  char chunk[512];
  // Reads until the child closes its end, and does so before waiting for it, so a child blocked on
  // a full pipe cannot stall both processes.
  for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  OpenReport report;
  std::istringstream in(text);
  in >> report.state >> report.kept >> report.saved;
  // Skips the line break after the last number; otherwise the first error read would be an empty
  // string.
  in.ignore();
  for (std::string line; std::getline(in, line);) report.errors.push_back(line);
  return report;
}

TEST(SqlitePrefsAccessTest, FileThatCannotBeWrittenIsReportedAndLeftAlone) {
  testing::TempFolder folder;
  const std::string kept = "; preferences are kept in memory for this session and will not be saved";

  const std::filesystem::path readOnly = folder / "prefs.sqlite";
  SaveValues(readOnly, {{"kept", 1}});
  // Lets the child's reduced account enter and list the folder but not create files in it.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms(0755));
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  const std::string before = ReadBytes(readOnly);
  {
    SCOPED_TRACE("read-only file");
    const OpenReport report = OpenAndSaveWithoutWriteRights(readOnly);
    const std::string what = "Preferences file " + readOnly.string() + " is read-only (no permission to write it)";
    EXPECT_EQ(report.state, static_cast<int>(SqlitePrefsBackend::State::ReadOnly));
    EXPECT_EQ(report.kept, 1) << "the session still reads what was saved";
    EXPECT_FALSE(report.saved);
    EXPECT_THAT(report.errors, ElementsAre(what + kept, "Preferences were not saved: " + what));
    EXPECT_TRUE(ReadBytes(readOnly) == before);
  }
  {
    SCOPED_TRACE("folder is a file");
    // A regular file in place of the parent folder makes opening fail even for root, so this case
    // needs no child process.
    const std::filesystem::path blocker = folder / "blocker";
    WriteBytes(blocker, "a file where the data folder should be");
    const std::filesystem::path inside = blocker / "prefs.sqlite";
    const OpenReport report = OpenAndSave(inside);
    const std::string what = "Preferences file " + inside.string() + " cannot be opened (unable to open database file)";
    EXPECT_EQ(report.state, static_cast<int>(SqlitePrefsBackend::State::Unavailable));
    EXPECT_FALSE(report.saved);
    EXPECT_THAT(report.errors, ElementsAre(what + kept, "Preferences were not saved: " + what));
    EXPECT_EQ(ReadBytes(blocker), "a file where the data folder should be");
  }
  EXPECT_THAT(BrokenFiles(folder.Path()), IsEmpty());
}

}  // namespace
}  // namespace engine
