/*
 * Turns the text of an item list into items. Blanks and line breaks are dropped, the rest is cut
 * at bars and then at colons, and the first part that does not parse discards the whole result.
 */
#include "game/core/configs/items_list_text.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace game {
namespace {

// Keeps empty pieces: "A:B:1|" gives "A:B:1" and "", and the empty one later fails the field
// count. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = a_text.find(a_separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(a_text.substr(start));
      return parts;
    }
    parts.push_back(a_text.substr(start, end - start));
    start = end + 1;
  }
}

std::optional<std::int32_t> ParseInt(std::string_view a_text) {
  std::int32_t value = 0;
  const char* end = a_text.data() + a_text.size();
  const auto [stop, error] = std::from_chars(a_text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" is refused by where it
  // stopped.
  if (a_text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<Ferrule::Item>> ParseItemsListText(std::string_view a_text) {
  std::string text;
  for (char c : a_text) {
    if (c != ' ' && c != '\n' && c != '\r') text += c;
  }
  std::vector<Ferrule::Item> items;
  if (text.empty()) return items;
  for (std::string_view part : Split(text, '|')) {
    const std::vector<std::string_view> fields = Split(part, ':');
    if (fields.size() < 3) return std::nullopt;
    const std::optional<std::int32_t> amount = ParseInt(fields[2]);
    if (!amount) return std::nullopt;
    Ferrule::Item item{std::string(fields[0]), std::string(fields[1]), *amount};
    if (fields.size() == 4) item.max = ParseInt(fields[3]).value_or(0);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace game
