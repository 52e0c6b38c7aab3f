#pragma once
// PlayDeltaScoreOnItemChange: shows a floating number where its object stands for each gain
// of a watched item or big number in the stores (a decrease shows nothing), with the item's
// icon, and turns its direction one step after every number.
//
// Rules: it listens to the hub from its enabling to its disabling. An item must match a
// type and an id of interest; a big number only an id.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"

namespace game {

class PlayDeltaScoreOnItemChange : public engine::Component {
 public:
  // Template data.
  engine::Vec3 m_offset;
  float m_fontSizeCoef = 1.0f;
  float m_durationCoef = 1.0f;
  float m_radiusCoef = 1.0f;
  engine::Color m_color = engine::Color::White();
  std::vector<std::string> m_typesOfInterest;
  std::vector<std::string> m_idsOfInterest;
  std::int32_t m_index = 0;  // direction of the next number

 protected:
  void OnEnable() override { ToggleSubsToGameWideEvents(true); }
  void OnDisable() override { ToggleSubsToGameWideEvents(false); }

 private:
  void ToggleSubsToGameWideEvents(bool a_on);
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
  void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  void Play(float a_delta, std::string a_postfix);
};

}  // namespace game
