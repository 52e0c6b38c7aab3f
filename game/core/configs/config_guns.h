#pragma once
// Config_Guns: the ten gun types: the shots of one volley, the base time between volleys,
// the share of the damage each shot carries, and the payload pairs that name the skeleton
// bone holding the gun and the unit's animation prefix.
//
// Rules: a gun level L is type L for L ≤ 10, else L mod 10 (10 when that is 0); levels of 0
// or less name no type. Guns keep their own copies of their data (plain copies here: every
// member is a value).

#include <gmpxx.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/core/configs/config_reader.h"
#include "game/core/constants/constants.h"
#include "platform/engine/core/math.h"

namespace game {

// One projectile of a volley.
struct ShotData {
  std::string projectileId;    // pool tag of the projectile
  float delay = 0.0f;          // seconds from the volley to its appearance
  float speed = 0.0f;          // aim-vector lengths per second
  float scatterAngle = 0.0f;   // degrees, counter-clockwise
  std::int32_t lives = 0;      // enemy contacts before it ends
  std::string spawnOnDestroy;  // pool tag placed where it ends; empty for none
  engine::Vec3 direction;      // written at every volley
  mpz_class damage;            // written at every attribute update
};

struct GunData {
  Constants::Guns::EId id = Constants::Guns::EId::NONE;
  std::vector<ShotData> shots;
  float shotCooldown = 0.0f;
  float damageCoefficient = 0.0f;
  std::string payload;  // "key:value|key:value"
  std::optional<std::map<std::string, std::string, std::less<>>> payloadTable;

  // Splits payload on "|", then each non-empty piece on ":"; pieces of exactly two parts
  // become pairs (the first of a key stays). Nothing for an empty payload.
  void BuildPayloadTable();
  // "" for an empty key, a missing table or a missing key.
  std::string GetPayloadValue(std::string_view a_key) const;
};

class Config_Guns {
 public:
  std::optional<std::vector<GunData>> data;

  // The gun type of a level, or none for levels of 0 or less.
  static std::optional<Constants::Guns::EId> TypeOfLevel(std::int32_t a_gunLevel);

  // Builds every entry's payload table, then indexes the entries by id. A repeated id
  // logs an error and stops the build at that entry.
  void Build();
  // The data of a level's gun type; none when the type has no entry.
  const GunData* Get(std::int32_t a_gunLevel) const;

  // Reads {"data":[gun,...]}; refuses ids outside 1 to 10, repeated ids, a missing type,
  // guns without shots, cooldowns of 0 or less, negative damage shares, shots without a
  // projectile or speed, and payloads without the bone and animation keys.
  static Config_Guns Read(const ConfigNode& a_root);

 private:
  std::optional<std::unordered_map<std::int32_t, std::size_t>> m_dataTable;
};

}  // namespace game
