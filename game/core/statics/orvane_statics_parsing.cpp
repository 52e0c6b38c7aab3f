/*
 * Turns item text into items by splitting twice, at bars into parts and at colons into fields, and
 * also cuts sprites out of textures and plays haptics. The split parts are views into the caller's
 * text, and the fields are copied into strings only when an item is built. The list parser clears
 * its output first and then appends part by part, so what was parsed before a failure stays with
 * the caller.
 */
#include <cctype>
#include <charconv>
#include <limits>

#include "game/core/launch/game_instance.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/log/log.h"
#include "platform/engine/render/texture.h"

namespace game {
namespace {

// Splits at every a_separator, keeping empty parts.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
  // The result has at least one part: "" gives one empty part, and "A|" gives "A" and "".
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = a_text.find(a_separator, start);
    parts.push_back(a_text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// A 32-bit integer written in decimal with an optional sign and blanks around it.
std::optional<std::int32_t> ParseInt32(std::string_view a_text) {
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.front()))) a_text.remove_prefix(1);
  while (!a_text.empty() && std::isspace(static_cast<unsigned char>(a_text.back()))) a_text.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus, so one plus is removed by hand; a second one
  // is refused below.
  if (!a_text.empty() && a_text.front() == '+') a_text.remove_prefix(1);
  if (a_text.empty() || a_text.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), value);
  // The end check refuses trailing characters such as in "12x", while the error code covers text
  // without digits and values out of range such as 2147483648.
  if (error != std::errc() || end != a_text.data() + a_text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool OrvaneStatics::TryParseItemsList(std::string_view a_text, std::vector<Ferrule::Item>& o_items) {
  o_items.clear();
  // Handled before the split, which would give one empty part that TryParseItem refuses.
  if (a_text.empty()) return true;
  for (const std::string_view part : Split(a_text, '|')) {
    std::optional<Ferrule::Item> item;
    if (!TryParseItem(part, item)) {
      engine::Log::Error("Unable to parse item from: " + std::string(part) + "  :(");
      return false;
    }
    o_items.push_back(std::move(*item));
  }
  return true;
}

bool OrvaneStatics::TryParseItem(std::string_view a_text, std::optional<Ferrule::Item>& o_item) {
  o_item.reset();
  if (a_text.empty()) return false;
  const std::vector<std::string_view> fields = Split(a_text, ':');
  if (fields.size() < 3) return false;
  const std::optional<std::int32_t> amount = ParseInt32(fields[2]);
  if (!amount) return false;
  std::int32_t max = 0;
  // A maximum is read only from exactly four fields, and an unreadable one does not fail the item:
  // "A:B:1:z" and "A:B:1:2:3" both end with maximum 0.
  if (fields.size() == 4) {
    if (const std::optional<std::int32_t> parsed = ParseInt32(fields[3])) max = *parsed;
  }
  o_item = Ferrule::Item(std::string(fields[0]), std::string(fields[1]), *amount, max);
  return true;
}

engine::SpritePtr OrvaneStatics::CreateSubSprite(std::shared_ptr<engine::Texture> a_texture, std::int32_t a_x, std::int32_t a_y,
                                                 std::int32_t a_width, std::int32_t a_height) {
  const engine::Rect rect{static_cast<float>(a_x), static_cast<float>(a_y), static_cast<float>(a_width),
                          static_cast<float>(a_height)};
  return engine::Sprite::Cut(std::move(a_texture), rect, {0.5f, 0.5f}, engine::kPixelsPerUnit);
}

void OrvaneStatics::HapticPlay(services::HapticPreset a_preset) {
  if (GameInstance::HapticEnabled()) services::Haptics::Current()->Play(a_preset);
}

void OrvaneStatics::DefaultHapticPlay() { HapticPlay(services::HapticPreset::LightImpact); }

}  // namespace game
