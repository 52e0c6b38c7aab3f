/*
 * Appends the compact text of a Json value to a string. WriteValue switches on the kind and calls
 * itself for array elements and object members, in their stored order, while the small writers
 * handle strings, integers, floats and binaries. All of them append to the same o_out, so nothing
 * is built up separately and joined. Binary values take two routes: big integer literals come out
 * as bare digits, others as an object.
 */
#include "framework/json/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "framework/json/json_big_integer.h"
#include "framework/json/utf8.h"

namespace Ferrule {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

void WriteString(std::string_view a_text, std::string& o_out) {
  static constexpr char kHex[] = "0123456789abcdef";
  o_out.push_back('"');
  std::size_t pos = 0;
  while (pos < a_text.size()) {
    const auto c = static_cast<unsigned char>(a_text[pos]);
    if (c >= 0x80) {
      const std::size_t start = pos;
      char32_t codePoint = 0;
      if (utf8::Decode(a_text, pos, codePoint)) {
        o_out.append(a_text.substr(start, pos - start));
      } else {
        o_out.append(kReplacement);
        // Decode leaves pos alone on failure, so without this step the loop would never end. Only
        // one byte is skipped: a cut-off E2 82 yields two replacement characters.
        ++pos;
      }
      continue;
    }
    ++pos;
    switch (c) {
      case '"': o_out.append("\\\""); break;
      case '\\': o_out.append("\\\\"); break;
      case '\b': o_out.append("\\b"); break;
      case '\f': o_out.append("\\f"); break;
      case '\n': o_out.append("\\n"); break;
      case '\r': o_out.append("\\r"); break;
      case '\t': o_out.append("\\t"); break;
      default:
        if (c < 0x20) {
          o_out.append("\\u00");
          o_out.push_back(kHex[c >> 4]);
          o_out.push_back(kHex[c & 0x0F]);
        } else {
          o_out.push_back(static_cast<char>(c));
        }
    }
  }
  o_out.push_back('"');
}

template <class T>
void WriteInteger(T a_value, std::string& o_out) {
  // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
  // room.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a_value);
  o_out.append(buffer.data(), result.ptr);
}

void WriteFloat(double a_value, std::string& o_out) {
  if (!std::isfinite(a_value)) {
    o_out.append("null");
    return;
  }
  std::array<char, 32> buffer{};
  // Without a precision to_chars gives the shortest digits that read back as the same double, at
  // most 24 characters.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a_value);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  o_out.append(text);
  // Shortest form of 2.0 is "2": keep it a float when read back.
  if (text.find_first_of(".e") == std::string_view::npos) o_out.append(".0");
}

// JSON has no binary kind, so the bytes are spelled out: 1 and 255 without a subtype give
// {"bytes":[1,255],"subtype":null}. Parsed again, this is an ordinary object.
void WriteBinary(const Json::binary_t& a_bytes, std::string& o_out) {
  o_out.append("{\"bytes\":[");
  for (std::size_t i = 0; i < a_bytes.size(); ++i) {
    if (i > 0) o_out.push_back(',');
    WriteInteger(static_cast<unsigned>(a_bytes[i]), o_out);
  }
  o_out.append("],\"subtype\":");
  if (a_bytes.has_subtype()) {
    WriteInteger(a_bytes.subtype(), o_out);
  } else {
    o_out.append("null");
  }
  o_out.push_back('}');
}

void WriteValue(const Json& a_value, std::string& o_out) {
  switch (a_value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      o_out.append("null");
      return;
    case Json::value_t::boolean:
      o_out.append(a_value.get<bool>() ? "true" : "false");
      return;
    case Json::value_t::number_integer:
      WriteInteger(a_value.get<std::int64_t>(), o_out);
      return;
    case Json::value_t::number_unsigned:
      WriteInteger(a_value.get<std::uint64_t>(), o_out);
      return;
    case Json::value_t::number_float:
      WriteFloat(a_value.get<double>(), o_out);
      return;
    case Json::value_t::string:
      WriteString(a_value.get_ref<const std::string&>(), o_out);
      return;
    case Json::value_t::binary: {
      const auto& bytes = a_value.get_binary();
      // Must be tested before the general form, since a big integer is itself a binary value. Its
      // bytes are already the decimal digits and are copied unquoted.
      if (IsBigIntegerLiteral(a_value)) {
        o_out.append(bytes.begin(), bytes.end());
      } else {
        WriteBinary(bytes, o_out);
      }
      return;
    }
    case Json::value_t::array: {
      o_out.push_back('[');
      bool first = true;
      for (const Json& element : a_value) {
        if (!first) o_out.push_back(',');
        first = false;
        WriteValue(element, o_out);
      }
      o_out.push_back(']');
      return;
    }
    case Json::value_t::object: {
      o_out.push_back('{');
      bool first = true;
      for (const auto& [key, member] : a_value.items()) {
        if (!first) o_out.push_back(',');
        first = false;
        WriteString(key, o_out);
        o_out.push_back(':');
        WriteValue(member, o_out);
      }
      o_out.push_back('}');
      return;
    }
  }
}

}  // namespace

std::string WriteJson(const Json& a_value) {
  std::string out;
  WriteJson(a_value, out);
  return out;
}

// Appends to o_out and keeps what it already holds.
void WriteJson(const Json& a_value, std::string& o_out) { WriteValue(a_value, o_out); }

}  // namespace Ferrule
