// The shipped English file: it reads, and it has a text for every id the code asks for,
// so that no player ever sees a bare "SID_..." on screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/resources/text_resources.h"
#include "framework/json/json_text.h"
#include "framework/locale/locale_data.h"

namespace Ferrule {
namespace {

// The build must define this macro. Every scan below starts from this folder, and reported paths
// are given relative to it.
const std::filesystem::path kSourceRoot = ORVANE_SOURCE_DIR;

// Binary mode keeps the bytes as stored, so positions in the string match the file. A file that
// cannot be opened reads as an empty string, which the scans treat as a source without literals.
std::string ReadFile(const std::filesystem::path& a_file) {
  std::ifstream in(a_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cast matters because std::isalnum is undefined for negative values, and bytes of UTF-8 text
// are negative where char is signed.
bool IsIdCharacter(char a_c) { return std::isalnum(static_cast<unsigned char>(a_c)) || a_c == '_'; }

// The identifier or number that ends just before a_at (digit separators included).
std::string TokenBefore(const std::string& a_source, std::size_t a_at) {
  // Walks backwards over identifier characters and apostrophes. At the second apostrophe of
  // 1'000'000 it returns "1'000", which still starts with a digit, so later separators are
  // recognised as well as the first. The result is empty at the start of the source or right after
  // punctuation.
  std::size_t start = a_at;
  while (start > 0 && (IsIdCharacter(a_source[start - 1]) || a_source[start - 1] == '\'')) --start;
  return a_source.substr(start, a_at - start);
}

// The contents of the string literals of C++ source, comments and character literals
// skipped (escapes are kept as written, which is all an id needs).
std::vector<std::string> StringLiterals(const std::string& a_source) {
  std::vector<std::string> literals;
  const std::size_t n = a_source.size();
  for (std::size_t i = 0; i < n;) {
    const char c = a_source[i];
    // What precedes a character decides how it is read: an apostrophe may belong to a number, and
    // an R may be the tail of a longer identifier.
    const std::string before = TokenBefore(a_source, i);
    // The first character of the token is tested, not the one next to the apostrophe, because a
    // hexadecimal number such as 0xFF'FF has a letter there. Read as an opening quote, a separator
    // would swallow the source up to the next apostrophe, string literals included.
    if (c == '\'' && !before.empty() && std::isdigit(static_cast<unsigned char>(before.front()))) {
      ++i;  // a digit separator: 1'000
    } else if (c == '/' && i + 1 < n && a_source[i + 1] == '/') {
      // Stops on the newline itself, which the next pass steps over. Without one the comment runs
      // to the end of the source, and what was found so far is returned.
      i = a_source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && i + 1 < n && a_source[i + 1] == '*') {
      i = a_source.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (c == 'R' && i + 1 < n && a_source[i + 1] == '"' &&
               (before.empty() || before == "u8" || before == "u" || before == "U" || before == "L")) {
      // The text between the quote and the parenthesis is the raw string's delimiter, and the
      // literal ends only at that same delimiter. For R"x(SID_RAW)x" the closing mark is )x" and
      // the content is SID_RAW, taken without looking at backslashes. An encoding prefix such as
      // u8 has already been stepped over as ordinary characters by the time the R is reached.
      const std::size_t open = a_source.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + a_source.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = a_source.find(close, open + 1);
      if (end == std::string::npos) break;
      literals.push_back(a_source.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (c == '"' || c == '\'') {
      std::string literal;
      for (++i; i < n && a_source[i] != c; ++i) {
        // A backslash is copied together with the character after it, so an escaped quote does not
        // end the literal.
        if (a_source[i] == '\\' && i + 1 < n) literal += a_source[i++];
        literal += a_source[i];
      }
      // Character literals are walked in the same way but dropped. They must be walked because the
      // quote inside '"' would otherwise open a string and turn the rest of the source inside out.
      if (c == '"') literals.push_back(std::move(literal));
      ++i;
    } else {
      ++i;
    }
  }
  return literals;
}

// A literal that is a whole text id, or a pattern of ids: "SID_RARITY_" (a prefix that code
// completes) or "SID_ATTRIBUTE_{0}" (a format whose gap code fills).
bool IsIdLiteral(const std::string& a_literal) {
  if (!a_literal.starts_with("SID_")) return false;
  bool inGap = false;
  for (char c : a_literal) {
    // Between the braces any character is accepted, so a format specification passes too. A
    // closing brace outside a gap is no id character and rejects the literal.
    if (c == '{' && !inGap) inGap = true;
    else if (c == '}' && inGap) inGap = false;
    else if (!inGap && !IsIdCharacter(c)) return false;
  }
  // A gap still open at the end, as in "SID_{0", makes the literal no id.
  return !inGap;
}

// Whether some id of the file fits the literal: equal to it, or, for a pattern, starting
// with its fixed head and ending with its fixed tail.
bool HasText(const std::set<std::string>& a_ids, const std::string& a_literal) {
  const std::size_t gap = a_literal.find('{');
  // Without a gap and without a trailing underscore only an exact match counts. A trailing
  // underscore always means a prefix.
  if (gap == std::string::npos && !a_literal.ends_with('_')) return a_ids.contains(a_literal);
  // With no gap the position is npos, so the head is the whole literal and the tail is empty.
  const std::string head = a_literal.substr(0, gap);
  const std::string tail = gap == std::string::npos ? "" : a_literal.substr(a_literal.find('}', gap) + 1);
  return std::any_of(a_ids.begin(), a_ids.end(), [&](const std::string& a_id) {
    // The strict comparison makes the gap stand for at least one character and keeps head and tail
    // from overlapping. "SID_{0}_DESC" has a head of 4 and a tail of 5 characters, so SID_DAY_DESC
    // with its 12 fits.
    return a_id.size() > head.size() + tail.size() && a_id.starts_with(head) && a_id.ends_with(tail);
  });
}

class EnglishTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests never judge a file
    // that could not be read.
    const std::optional<std::string> text = engine::TextResources::Load("Locale_EN");
    ASSERT_TRUE(text.has_value()) << "no English file under " << engine::TextResources::Folder();
    std::string error;
    ASSERT_TRUE(FromJsonText(*text, m_file, &error)) << error;
    for (const LocaleEntry& entry : m_file.data) {
      m_ids.insert(entry.sid);
      // For a repeated id the last text stays in this map, whereas the game's table keeps the
      // first.
      m_texts[entry.sid] = entry.localeString;
    }
  }

  LocaleData m_file;
  std::set<std::string> m_ids;
  std::map<std::string, std::string> m_texts;
};

TEST_F(EnglishTextsTest, EveryEntryIsUsable) {
  EXPECT_EQ(m_file.langCode, "EN");
  std::set<std::string> seen;
  for (const LocaleEntry& entry : m_file.data) {
    EXPECT_FALSE(entry.sid.empty()) << "an entry without id";
    // Lookups trim the id they are asked for but the table keeps ids as written, so an id with
    // blanks at its ends could never be found.
    EXPECT_EQ(entry.sid.find_first_of(" \t\r\n"), std::string::npos) << '"' << entry.sid << "\" has blanks";
    // Duplicates are looked for in the list, since m_ids has already merged them.
    EXPECT_TRUE(seen.insert(entry.sid).second) << entry.sid << " appears twice; only its first text would show";
    EXPECT_FALSE(entry.localeString.empty()) << entry.sid << " has no text";
  }
  // A missing id makes the subscript insert an empty text, which has no commas and fails the check
  // below.
  const std::string& time = m_texts["SID_TIME_FORMAT"];
  EXPECT_GE(std::count(time.begin(), time.end(), ','), 3) << "days, hours, minutes and seconds";
}

TEST_F(EnglishTextsTest, EveryIdInTheCodeHasAText) {
  std::vector<std::string> missing;
  std::size_t scanned = 0;
  for (const char* folder : {"framework", "game", "publisher", "app"}) {
    const std::filesystem::path root = kSourceRoot / folder;
    // An absent folder is passed over; the count of scanned files catches the case where none of
    // them exists.
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::filesystem::path& path = entry.path();
      const std::string name = path.filename().string();
      if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
      if (name.ends_with("_test.cpp")) continue;  // tests use made-up ids of their own fixtures
      ++scanned;
      for (const std::string& literal : StringLiterals(ReadFile(path))) {
        if (IsIdLiteral(literal) && !HasText(m_ids, literal)) {
          // Gaps are collected and reported together, so one run lists them all.
          missing.push_back(std::filesystem::relative(path, kSourceRoot).string() + ": " + literal);
        }
      }
    }
  }
  // Without this a wrong source root would let the test pass with nothing scanned.
  EXPECT_GT(scanned, 0u) << "no sources found under " << kSourceRoot;
  EXPECT_THAT(missing, ::testing::IsEmpty()) << "add these ids to assets/text/Locale_EN.json";
}

// Configuration tables name texts too (mission titles, offer descriptions, raid names).
TEST_F(EnglishTextsTest, EveryIdInTheConfigurationTablesHasAText) {
  std::vector<std::string> missing;
  const std::filesystem::path root = kSourceRoot / "assets" / "configs";
  ASSERT_TRUE(std::filesystem::exists(root));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string text = ReadFile(entry.path());
    // The opening quote is part of the search, so only JSON strings that begin with the prefix
    // count. For "SID_GO" found at 0 the closing quote is at 7, and the 6 characters between them
    // are the id.
    for (std::size_t at = text.find("\"SID_"); at != std::string::npos; at = text.find("\"SID_", at + 1)) {
      const std::size_t end = text.find('"', at + 1);
      if (end == std::string::npos) break;
      const std::string id = text.substr(at + 1, end - at - 1);
      if (IsIdLiteral(id) && !HasText(m_ids, id)) missing.push_back(entry.path().filename().string() + ": " + id);
    }
  }
  EXPECT_THAT(missing, ::testing::IsEmpty()) << "add these ids to assets/text/Locale_EN.json";
}

// Ids the game puts together at run time, which no literal shows.
TEST_F(EnglishTextsTest, IdsBuiltAtRunTimeHaveTexts) {
  // The source scan is content with a prefix as soon as one id fits it, so a single missing rarity
  // or day would pass there. Here each full id is spelled out and must be present exactly.
  std::vector<std::string> ids;
  for (int rarity = 0; rarity < 5; ++rarity) ids.push_back("SID_RARITY_" + std::to_string(rarity));
  for (const char* attribute : {"HEALTH", "DAMAGE", "SPEED", "ATTACK_SPEED", "ATTACK_RANGE"}) {
    ids.push_back(std::string("SID_ATTRIBUTE_") + attribute);
  }
  for (int kind = 1; kind <= 6; ++kind) ids.push_back("SID_EQUIPMENT_FORGE_" + std::to_string(kind) + "_TITLE");
  for (const char* stage : {"COMMON", "RAID_SOFT", "RAID_XP", "RAID_PARTNER"}) {
    ids.push_back(std::string("SID_STAGE_") + stage);
  }
  for (const char* feature : {"AUTO_BUY_MERGE_OBJECT", "AUTO_MERGE_MERGE_OBJECT", "AUTO_FORGE_FORGE", "AUTO_PET_MAIN"}) {
    ids.push_back(std::string("SID_AUTO_ITEM_") + feature + "_TITLE");
    ids.push_back(std::string("SID_AUTO_ITEM_") + feature + "_DESC");
  }
  for (const char* mission : {"KILL_ENEMY", "KILL_BOSS", "BUY_EQUIPMENT", "COMPLETE_STAGES", "LEVEL_UP",
                              "COMPLETE_RAIDS", "WATCH_AD", "MERGE_EQUIPMENT"}) {
    ids.push_back(std::string("SID_M_") + mission);
  }
  for (const char* day : {"DAY_1", "DAY_2", "DAY_3", "DAY_7", "HOURS_8"}) {
    ids.push_back(std::string("SID_NOTIFICATION_") + day + "_TITLE");
    ids.push_back(std::string("SID_NOTIFICATION_") + day + "_DESC");
  }
  for (const std::string& id : ids) EXPECT_TRUE(m_ids.contains(id)) << id;
}

TEST(IdLiteralScanTest, FindsIdsOnlyInStringLiterals) {
  // The src delimiter lets the sample contain raw strings of its own, whose )x" and )" would
  // otherwise be candidates for ending it.
  const std::string source = R"src(
    // "SID_IN_A_COMMENT"
    /* "SID_IN_A_BLOCK" */
    const char* a = "SID_PLAIN";
    const char* b = R"x(SID_RAW)x";
    char quote = '"'; const char* c = "not an id \"SID_ESCAPED\"";
    long big = 621'355; const char* e = u8R"(SID_PREFIXED_RAW)";
    auto d = fmt::format("SID_ATTRIBUTE_{0}", name) + "SID_RARITY_";
  )src";
  std::vector<std::string> ids;
  for (const std::string& literal : StringLiterals(source)) {
    if (IsIdLiteral(literal)) ids.push_back(literal);
  }
  // The escaped id is absent because its literal begins with "not an id", and the one after
  // 621'355 is found only if that apostrophe is taken as a separator.
  EXPECT_THAT(ids, ::testing::ElementsAre("SID_PLAIN", "SID_RAW", "SID_PREFIXED_RAW", "SID_ATTRIBUTE_{0}", "SID_RARITY_"));

  const std::set<std::string> file{"SID_PLAIN", "SID_ATTRIBUTE_HEALTH", "SID_RARITY_0", "SID_DAY_DESC"};
  EXPECT_TRUE(HasText(file, "SID_ATTRIBUTE_{0}"));
  EXPECT_TRUE(HasText(file, "SID_RARITY_"));
  EXPECT_TRUE(HasText(file, "SID_{0}_DESC"));
  // The trailing underscore asks for a longer id, and SID_PLAIN itself is shorter than the
  // pattern.
  EXPECT_FALSE(HasText(file, "SID_PLAIN_"));
  EXPECT_FALSE(HasText(file, "SID_PLAINER"));
}

}  // namespace
}  // namespace Ferrule
