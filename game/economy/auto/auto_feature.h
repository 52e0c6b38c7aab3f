#pragma once
// AutoFeature: the store rule of one automatic feature T with its entry id I: it is owned
// while T/I holds seconds or "INAPP"/T is held, and on while owned and T_PAUSE/I is not set.
// The four features and their ids are listed here so that every reader applies one rule.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct AutoFeature {
  std::string_view type;  // AUTO_BUY, AUTO_MERGE, AUTO_FORGE or AUTO_PET
  std::string_view id;    // the id of its seconds and pause entries

  // The four features, in the order of the countdown.
  static const std::array<AutoFeature, 4>& All();
  // The feature of a type, or none (empty type) for any other text.
  static AutoFeature Of(std::string_view a_type);

  std::string PauseType() const;
  std::int32_t SecondsLeft() const;
  bool BoughtForGood() const;
  bool Owned() const;
  bool Paused() const;
  bool On() const;
  // The whole speed factor; 0 or absent reads 1.
  std::int32_t Speed() const;
};

}  // namespace game
