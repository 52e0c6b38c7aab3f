/*
 * Parses JSON text by recursive descent, in one pass. ParseJson runs a Reader, whose ParseValue
 * picks a method from the next character; ParseObject and ParseArray call back into ParseValue
 * with the depth reached so far. The parse methods share the cursor m_pos: each starts on the
 * first character of its construct and, on success, leaves the cursor just past it. The first
 * failure records its message, and the false it returns travels straight up to ParseJson, which
 * writes to the caller's value only after the whole document has been accepted.
 */
#include "framework/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "framework/json/json_big_integer.h"
#include "framework/json/utf8.h"

namespace Ferrule {
namespace {

bool IsDigit(char a_c) { return a_c >= '0' && a_c <= '9'; }

int HexValue(char a_c) {
  if (a_c >= '0' && a_c <= '9') return a_c - '0';
  if (a_c >= 'a' && a_c <= 'f') return a_c - 'a' + 10;
  if (a_c >= 'A' && a_c <= 'F') return a_c - 'A' + 10;
  return -1;
}

class Reader {
 public:
  explicit Reader(std::string_view a_text) : m_text(a_text) {}

  bool ParseDocument(Json& o_value) {
    SkipSpace();
    if (!ParseValue(o_value, 0)) return false;
    SkipSpace();
    if (m_pos != m_text.size()) return Fail("unexpected text after the document");
    return true;
  }

  const std::string& Error() const { return m_error; }

 private:
  // Returns false so that callers can write `return Fail(...)`. The byte reported is wherever
  // m_pos stands, so a method that has moved on must step back first to blame the right character.
  bool Fail(std::string_view a_what) {
    m_error = std::string(a_what) + " at byte " + std::to_string(m_pos);
    return false;
  }

  bool AtEnd() const { return m_pos >= m_text.size(); }
  // Has no bounds check: test AtEnd first, as the callers do.
  char Peek() const { return m_text[m_pos]; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++m_pos;
    }
  }

  bool ParseValue(Json& o_value, int a_depth) {
    if (AtEnd()) return Fail("unexpected end of text");
    switch (Peek()) {
      // Only containers add to the depth; scalars inside them do not. The outermost bracket is
      // depth 1, so 256 nested brackets are accepted and the 257th is refused.
      case '{': return ParseObject(o_value, a_depth + 1);
      case '[': return ParseArray(o_value, a_depth + 1);
      case '"': {
        std::string text;
        if (!ParseString(text)) return false;
        o_value = std::move(text);
        return true;
      }
      case 't': return ParseWord("true", Json(true), o_value);
      case 'f': return ParseWord("false", Json(false), o_value);
      case 'n': return ParseWord("null", Json(nullptr), o_value);
      default:
        if (Peek() == '-' || IsDigit(Peek())) return ParseNumber(o_value);
        return Fail("unexpected character");
    }
  }

  bool ParseWord(std::string_view a_word, Json a_value, Json& o_value) {
    // substr stops at the end of the text, so a cut-off "nul" simply compares unequal. For "truex"
    // the word matches and the caller then refuses the x.
    if (m_text.substr(m_pos, a_word.size()) != a_word) return Fail("invalid literal");
    m_pos += a_word.size();
    o_value = std::move(a_value);
    return true;
  }

  bool ParseObject(Json& o_value, int a_depth) {
    if (a_depth > kJsonMaxDepth) return Fail("nesting too deep");
    ++m_pos;  // '{'
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    // Objects with many members (language tables) get an index, so that the last-wins
    // rule for repeated keys does not turn the read quadratic.
    std::unordered_map<std::string, std::size_t> index;
    SkipSpace();
    // An empty object is recognised only here, before the loop. After a comma the loop insists on
    // a quote, which is how `{"a":1,}` is refused.
    if (!AtEnd() && Peek() == '}') {
      ++m_pos;
      o_value = std::move(object);
      return true;
    }
    while (true) {
      SkipSpace();
      if (AtEnd() || Peek() != '"') return Fail("expected a member name");
      std::string key;
      if (!ParseString(key)) return false;
      SkipSpace();
      if (AtEnd() || Peek() != ':') return Fail("expected ':'");
      ++m_pos;
      SkipSpace();
      Json member;
      if (!ParseValue(member, a_depth)) return false;
      Store(members, index, std::move(key), std::move(member));
      SkipSpace();
      if (AtEnd()) return Fail("unexpected end of text in an object");
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      if (Peek() == '}') {
        ++m_pos;
        o_value = std::move(object);
        return true;
      }
      return Fail("expected ',' or '}'");
    }
  }

  // ordered_map hides the index operator of the vector it is made of.
  static Json::object_t::value_type& Member(Json::object_t& a_members, std::size_t a_index) {
    return *(a_members.begin() + static_cast<std::ptrdiff_t>(a_index));
  }

  // Adds a member, or replaces the value of one with the same key; a replaced member keeps the
  // position of its first appearance. Below 16 members a scan is enough. Appending the 16th puts
  // all of them into o_index, and from then on lookups go through the hash map. The index holds
  // positions rather than pointers because growing the vector moves its members.
  static void Store(Json::object_t& o_members, std::unordered_map<std::string, std::size_t>& o_index,
                    std::string a_key, Json a_member) {
    constexpr std::size_t kIndexFrom = 16;
    if (o_members.size() < kIndexFrom && o_index.empty()) {
      for (auto& existing : o_members) {
        if (existing.first == a_key) {
          existing.second = std::move(a_member);
          return;
        }
      }
      o_members.emplace_back(std::move(a_key), std::move(a_member));
      if (o_members.size() == kIndexFrom) {
        for (std::size_t i = 0; i < o_members.size(); ++i) o_index.emplace(Member(o_members, i).first, i);
      }
      return;
    }
    const auto found = o_index.find(a_key);
    if (found != o_index.end()) {
      Member(o_members, found->second).second = std::move(a_member);
      return;
    }
    // The size before the append is the new member's position, so this must precede emplace_back.
    // It also has to copy the key, which the next line moves away.
    o_index.emplace(a_key, o_members.size());
    o_members.emplace_back(std::move(a_key), std::move(a_member));
  }

  bool ParseArray(Json& o_value, int a_depth) {
    if (a_depth > kJsonMaxDepth) return Fail("nesting too deep");
    ++m_pos;  // '['
    Json array = Json::array();
    SkipSpace();
    if (!AtEnd() && Peek() == ']') {
      ++m_pos;
      o_value = std::move(array);
      return true;
    }
    while (true) {
      SkipSpace();
      Json element;
      // After a comma a ']' reaches ParseValue, which knows no value starting that way, so `[1,]`
      // fails.
      if (!ParseValue(element, a_depth)) return false;
      array.push_back(std::move(element));
      SkipSpace();
      if (AtEnd()) return Fail("unexpected end of text in an array");
      if (Peek() == ',') {
        ++m_pos;
        continue;
      }
      if (Peek() == ']') {
        ++m_pos;
        o_value = std::move(array);
        return true;
      }
      return Fail("expected ',' or ']'");
    }
  }

  // Reads four hex digits, high digit first: 00e9 gives 0xE9. The cursor moves only once all four
  // are valid, so an error names the byte where the digits begin. m_pos never passes the end of
  // the text, which keeps the subtraction from wrapping.
  bool ParseHex4(char32_t& o_unit) {
    if (m_text.size() - m_pos < 4) return Fail("truncated \\u escape");
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexValue(m_text[m_pos + static_cast<std::size_t>(i)]);
      if (digit < 0) return Fail("invalid \\u escape");
      unit = (unit << 4) | static_cast<char32_t>(digit);
    }
    m_pos += 4;
    o_unit = unit;
    return true;
  }

  bool ParseEscape(std::string& o_text) {
    ++m_pos;  // '\\'
    if (AtEnd()) return Fail("unexpected end of text in a string");
    const char c = Peek();
    ++m_pos;
    switch (c) {
      case '"': o_text.push_back('"'); return true;
      case '\\': o_text.push_back('\\'); return true;
      case '/': o_text.push_back('/'); return true;
      case 'b': o_text.push_back('\b'); return true;
      case 'f': o_text.push_back('\f'); return true;
      case 'n': o_text.push_back('\n'); return true;
      case 'r': o_text.push_back('\r'); return true;
      case 't': o_text.push_back('\t'); return true;
      case 'u': break;
      // Steps back so that the error points at the offending character, not the one after it.
      default: --m_pos; return Fail("invalid escape");
    }
    char32_t unit = 0;
    if (!ParseHex4(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return Fail("lone low surrogate");
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (m_text.substr(m_pos, 2) != "\\u") return Fail("high surrogate without its low half");
      m_pos += 2;
      char32_t low = 0;
      if (!ParseHex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("high surrogate without its low half");
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    utf8::Append(unit, o_text);
    return true;
  }

  // Appends to o_text without clearing it, so callers pass an empty string.
  bool ParseString(std::string& o_text) {
    ++m_pos;  // '"'
    while (true) {
      if (AtEnd()) return Fail("unexpected end of text in a string");
      const char c = Peek();
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (c == '\\') {
        if (!ParseEscape(o_text)) return false;
        continue;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (static_cast<unsigned char>(c) < 0x80) {
        o_text.push_back(c);
        ++m_pos;
        continue;
      }
      const std::size_t start = m_pos;
      char32_t codePoint = 0;
      // Decode serves as a check and moves m_pos past the sequence; the original bytes are then
      // copied as they are. On failure it leaves m_pos on the lead byte, which the error reports.
      if (!utf8::Decode(m_text, m_pos, codePoint)) return Fail("invalid UTF-8 in a string");
      o_text.append(m_text.substr(start, m_pos - start));
    }
  }

  // Scans the token by the JSON grammar first and converts it afterwards, so from_chars sees only
  // well-formed numbers. A point or an exponent makes it a float even if the value is whole: 1e3
  // is not an integer.
  bool ParseNumber(Json& o_value) {
    const std::size_t start = m_pos;
    bool integer = true;
    if (Peek() == '-') ++m_pos;
    if (AtEnd() || !IsDigit(Peek())) return Fail("invalid number");
    if (Peek() == '0') {
      ++m_pos;
      if (!AtEnd() && IsDigit(Peek())) return Fail("leading zero in a number");
    } else {
      while (!AtEnd() && IsDigit(Peek())) ++m_pos;
    }
    if (!AtEnd() && Peek() == '.') {
      integer = false;
      ++m_pos;
      if (AtEnd() || !IsDigit(Peek())) return Fail("invalid number");
      while (!AtEnd() && IsDigit(Peek())) ++m_pos;
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      integer = false;
      ++m_pos;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++m_pos;
      if (AtEnd() || !IsDigit(Peek())) return Fail("invalid number");
      while (!AtEnd() && IsDigit(Peek())) ++m_pos;
    }
    const std::string_view token = m_text.substr(start, m_pos - start);
    const char* first = token.data();
    const char* last = token.data() + token.size();
    if (integer) {
      // Tries the narrowest exact form first. 9223372036854775808 overflows the signed read and
      // lands in the unsigned one; 18446744073709551616 overflows both and stays a literal.
      // -9223372036854775809 does too, since the unsigned read accepts no minus sign.
      std::int64_t signedValue = 0;
      if (auto [end, error] = std::from_chars(first, last, signedValue); error == std::errc() && end == last) {
        o_value = signedValue;
        return true;
      }
      std::uint64_t unsignedValue = 0;
      if (auto [end, error] = std::from_chars(first, last, unsignedValue); error == std::errc() && end == last) {
        o_value = unsignedValue;
        return true;
      }
      o_value = BigIntegerLiteral(token);
      return true;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
      // The scan has already passed the token; going back makes the error name its first byte.
      m_pos = start;
      return Fail("number out of range");
    }
    o_value = value;
    return true;
  }

  // A view only: the text must outlive the Reader.
  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_error;
};

}  // namespace

bool ParseJson(std::string_view a_text, Json& o_value, std::string* o_error) {
  Reader reader(a_text);
  Json parsed;
  if (!reader.ParseDocument(parsed)) {
    if (o_error) *o_error = reader.Error();
    return false;
  }
  o_value = std::move(parsed);
  return true;
}

}  // namespace Ferrule
