/*
 * Loads the gun types and finds the one that serves a given gun level. Read turns each JSON entry
 * into a GunData, then Build splits the payload texts into key and value tables and indexes the
 * entries by id. Get maps a level to its type with TypeOfLevel and follows the index into data.
 * Data filled by hand needs a call to Build before Get can return a gun.
 */
#include "game/core/configs/config_guns.h"

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace game {
namespace {

using Constants::Guns::EId;

constexpr std::int32_t kTypes = 10;
// A share above this could not be read as a whole percentage of a 32-bit damage factor.
constexpr float kMaxDamageCoefficient = 1000.0f;

// Empty pieces are kept: "a||b" gives three parts, and an empty text gives one empty part. The
// parts are views into a_text, so that text must outlive them.
std::vector<std::string_view> Split(std::string_view a_text, char a_separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = a_text.find(a_separator, start);
    parts.push_back(a_text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

ShotData ReadShot(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  ShotData shot;
  shot.projectileId = object.Id("projectileId");
  const ConfigNode delay = object.Get("delay");
  shot.delay = delay.AsFloat();
  // A delay of 0 is allowed and means the shot appears with the volley.
  if (shot.delay < 0.0f) delay.Fail("a shot cannot come before its volley");
  const ConfigNode speed = object.Get("speed");
  shot.speed = speed.AsFloat();
  if (shot.speed <= 0.0f) speed.Fail("a shot needs a speed above 0");
  shot.scatterAngle = object.FloatOr("scatterAngle", 0.0f);
  const ConfigNode lives = object.Get("lives");
  shot.lives = lives.AsInt();
  if (shot.lives < 0) lives.Fail("lives must be 0 or more");
  shot.spawnOnDestroy = object.StringOr("spawnOnDestroy", "");
  object.Finish();
  return shot;
}

GunData ReadGun(const ConfigNode& a_node) {
  ConfigObject object(a_node);
  GunData gun;
  const ConfigNode id = object.Get("id");
  const std::int32_t type = id.AsInt();
  // The range is tested before the cast, so gun.id can hold nothing but one of the ten types.
  if (type < 1 || type > kTypes) id.Fail(fmt::format("a gun type is 1 to 10, found {}", type));
  gun.id = static_cast<EId>(type);
  const ConfigNode shots = object.Get("shots");
  for (const ConfigNode& element : shots.AsArray()) gun.shots.push_back(ReadShot(element));
  if (gun.shots.empty()) shots.Fail("a gun needs at least one shot");
  const ConfigNode cooldown = object.Get("shotCooldown");
  gun.shotCooldown = cooldown.AsFloat();
  if (gun.shotCooldown <= 0.0f) cooldown.Fail("the time between volleys must be above 0");
  const ConfigNode share = object.Get("damageCoefficient");
  gun.damageCoefficient = share.AsFloat();
  if (gun.damageCoefficient < 0.0f || gun.damageCoefficient > kMaxDamageCoefficient) {
    share.Fail(fmt::format("the damage share must be 0 to {}", kMaxDamageCoefficient));
  }
  const ConfigNode payload = object.Get("payload");
  gun.payload = payload.AsString();
  // The table is built here so that the required keys can be checked at once. Build makes it anew
  // later with the same result.
  gun.BuildPayloadTable();
  for (const char* key : {Constants::Guns::PayloadKeys::BONE_NAME, Constants::Guns::PayloadKeys::ANIMATION_PREFIX}) {
    // A missing pair and a pair with nothing after the colon both read as empty, so both are
    // refused.
    if (gun.GetPayloadValue(key).empty()) payload.Fail(fmt::format("the pair \"{}:...\" is missing", key));
  }
  object.Finish();
  return gun;
}

}  // namespace

void GunData::BuildPayloadTable() {
  if (payload.empty()) return;
  // emplace replaces an earlier table, so repeated calls do not mix old and new pairs. After an
  // empty payload the method has already returned, and an older table would stay.
  payloadTable.emplace();
  for (std::string_view piece : Split(payload, '|')) {
    if (piece.empty()) continue;
    const std::vector<std::string_view> parts = Split(piece, ':');
    // "a:b" becomes a pair; "a" and "a:b:c" have one and three parts and are dropped without a
    // message. "a:" has two parts and stores an empty value.
    if (parts.size() == 2) payloadTable->emplace(std::string(parts[0]), std::string(parts[1]));
  }
}

std::string GunData::GetPayloadValue(std::string_view a_key) const {
  if (a_key.empty() || !payloadTable) return {};
  // The map's transparent comparison lets find take the string_view without building a string
  // first.
  const auto it = payloadTable->find(a_key);
  return it == payloadTable->end() ? std::string() : it->second;
}

std::optional<EId> Config_Guns::TypeOfLevel(std::int32_t a_gunLevel) {
  if (a_gunLevel <= 0) return std::nullopt;
  if (a_gunLevel <= kTypes) return static_cast<EId>(a_gunLevel);
  // Level 25 gives type 5, while level 20 leaves a rest of 0 and stands for type 10, since types
  // count from 1.
  const std::int32_t rest = a_gunLevel % kTypes;
  return static_cast<EId>(rest == 0 ? kTypes : rest);
}

void Config_Guns::Build() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    // A reference is needed, as the payload table is written into the stored entry and not into a
    // copy.
    GunData& gun = (*data)[index];
    gun.BuildPayloadTable();
    // A repeated id leaves the first entry indexed. The entries after the repeat get neither a
    // payload table nor a place in the index.
    if (!m_dataTable->emplace(static_cast<std::int32_t>(gun.id), index).second) {
      engine::Log::Error(fmt::format("Gun configuration lists the type {} twice; later entries were not added.",
                                     Constants::Guns::NameOf(gun.id)));
      return;
    }
  }
}

const GunData* Config_Guns::Get(std::int32_t a_gunLevel) const {
  const std::optional<EId> type = TypeOfLevel(a_gunLevel);
  if (!type || !m_dataTable || !data) return nullptr;
  const auto it = m_dataTable->find(static_cast<std::int32_t>(*type));
  // The position is checked against the current size because data is public and may have changed
  // since Build. The pointer returned points into data, so it ends with any change that moves the
  // entries.
  if (it == m_dataTable->end() || it->second >= data->size()) return nullptr;
  return &(*data)[it->second];
}

Config_Guns Config_Guns::Read(const ConfigNode& a_root) {
  ConfigObject root(a_root);
  Config_Guns table;
  table.data.emplace();
  const ConfigNode list = root.Get("data");
  for (const ConfigNode& element : list.AsArray()) {
    GunData gun = ReadGun(element);
    // Repeats are refused here with the place of the id, so Build does not meet one on data that
    // was read.
    for (const GunData& earlier : *table.data) {
      if (earlier.id == gun.id) {
        FailAt(FieldPath(element.Path(), "id"), fmt::format("the type {} is listed twice", Constants::Guns::NameOf(gun.id)));
      }
    }
    table.data->push_back(std::move(gun));
  }
  root.Finish();
  table.Build();
  // Levels 1 to 10 equal their types, so Get can be asked by type. Once all ten are found, each
  // positive level has a gun, because higher levels fold back onto these types.
  for (std::int32_t type = 1; type <= kTypes; ++type) {
    if (!table.Get(type)) {
      list.Fail(fmt::format("the type {} ({}) is missing; every level needs a gun", type,
                            Constants::Guns::NameOf(static_cast<EId>(type))));
    }
  }
  return table;
}

}  // namespace game
