#pragma once
// PlayVFXOnItemChange: plays a pooled effect at its object for each gain of an item of a
// watched type in the item store.
//
// Rules: it listens to the hub from its enabling to its disabling; an empty tag, a missing
// or exhausted pool plays nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"

namespace game {

class PlayVFXOnItemChange : public engine::Component {
 public:
  // Template data.
  std::vector<std::string> m_typesOfInterest;
  std::string m_playMe;  // pool tag

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);
};

}  // namespace game
