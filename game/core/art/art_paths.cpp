/*
 * Joins fixed folders with names to make asset addresses, finds the sheet a skeleton's default
 * skin draws from, and loads the background layer table from JSON. The address builders only join
 * and cut text, so an address they return may name a file that does not exist. The table reader
 * collects its layers in a local map and hands them over once every entry has passed its checks.
 */
#include "game/core/art/art_paths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "game/core/constants/constants.h"
#include "platform/engine/assets/asset_paths.h"
#include "platform/engine/skeleton/skeleton_data.h"

namespace game::ArtPaths {
namespace {

using Json = nlohmann::json;

// A finite number at a_key, or false.
bool ReadNumber(const Json& a_object, const char* a_key, float& o_value) {
  const auto it = a_object.find(a_key);
  if (it == a_object.end() || !it->is_number()) return false;
  o_value = it->get<float>();
  // o_value may already be overwritten when this answers false, so callers must drop it then.
  return std::isfinite(o_value);
}

}  // namespace

std::string SkeletonOfVisualTemplate(std::string_view a_templateAddress) {
  const std::size_t slash = a_templateAddress.rfind('/');
  std::string_view name = slash == std::string_view::npos ? a_templateAddress : a_templateAddress.substr(slash + 1);
  // "Units/Boss_Lava.prefab" is cut to "Boss_Lava.prefab" and then to "Boss_Lava"; a name without
  // the suffix stays as it is.
  if (name.ends_with(".prefab")) name.remove_suffix(std::string_view(".prefab").size());
  if (name.empty()) return {};
  return std::string(SKELETON_UNITS_FOLDER) + std::string(name) + ".json";
}

std::string UnitSkinSheet(std::string_view a_skinId) {
  return std::string(Constants::Path::UNIT_SKINS_FOLDER) + "USKIN_" + std::string(a_skinId) + ".png";
}

std::string EffectSprite(std::string_view a_poolTag) { return std::string(EFFECTS_FOLDER) + std::string(a_poolTag) + ".png"; }

std::string SkeletonSheet(const engine::SkeletonData& a_data) {
  const engine::SkinData* skin = a_data.DefaultSkin();
  if (!skin) return {};
  // The default skin's attachments in slot order, so that the answer does not depend on names.
  for (std::size_t slot = 0; slot < a_data.slots.size(); ++slot) {
    for (const auto& [key, attachment] : skin->attachments) {
      // The first half of an attachment's key is its slot index. Within one slot the container's
      // own order decides.
      if (key.first != static_cast<int>(slot)) continue;
      std::string sheet;
      std::string name;
      if (engine::AssetPaths::SplitAtlasAddress(attachment.sprite, sheet, name)) return sheet;
    }
  }
  return {};
}

bool ReadBackgroundLayers(std::map<std::string, std::vector<BackgroundLayer>>& o_layers, std::string& o_error) {
  const auto file = engine::AssetPaths::FindFile(BACKGROUND_LAYERS);
  if (!file) {
    o_error = fmt::format("No background layer table at {}.", BACKGROUND_LAYERS);
    return false;
  }
  std::ifstream stream(*file);
  // With exceptions turned off, broken or empty text gives a discarded value instead of throwing.
  const Json root = Json::parse(stream, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    o_error = fmt::format("The background layer table {} is not a JSON object.", file->string());
    return false;
  }
  std::map<std::string, std::vector<BackgroundLayer>> layers;
  for (const auto& [environment, list] : root.items()) {
    if (!list.is_array() || list.empty()) {
      o_error = fmt::format("Background of {}: the layers are not a non-empty list.", environment);
      return false;
    }
    std::vector<BackgroundLayer>& out = layers[environment];
    for (const Json& item : list) {
      BackgroundLayer layer;
      float order = 0.0f;
      // The contains checks must come first, because reading a missing key of a const JSON object
      // with [] is undefined.
      const bool named = item.is_object() && item.contains("layer") && item["layer"].is_string() && item.contains("sprite") &&
                         item["sprite"].is_string();
      // Width and height must be above zero, while bottom, scroll speed and order may be zero or
      // negative.
      if (!named || !ReadNumber(item, "width", layer.width) || !ReadNumber(item, "height", layer.height) ||
          !ReadNumber(item, "bottom", layer.bottom) || !ReadNumber(item, "scrollSpeed", layer.scrollSpeed) ||
          !ReadNumber(item, "order", order) || layer.width <= 0.0f || layer.height <= 0.0f) {
        o_error = fmt::format("Background of {}: a layer lacks its name, picture, size, place, speed or order.", environment);
        return false;
      }
      layer.layer = item["layer"].get<std::string>();
      layer.sprite = item["sprite"].get<std::string>();
      // Clamping first keeps the rounded value within int: 2.5 becomes 3 and 5000 becomes 1000.
      layer.order = static_cast<int>(std::lround(std::clamp(order, -1000.0f, 1000.0f)));
      out.push_back(std::move(layer));
    }
    // Layers of equal order keep their order in the file.
    std::stable_sort(out.begin(), out.end(), [](const BackgroundLayer& a_a, const BackgroundLayer& a_b) { return a_a.order < a_b.order; });
  }
  // The old contents are replaced, not merged, so a table of "{}" succeeds and leaves the map
  // empty.
  o_layers = std::move(layers);
  return true;
}

}  // namespace game::ArtPaths
