#pragma once
// UIPetActiveEffects: the list of badges of the pet's running timed skills. When enabled it
// refreshes the badge of every effect flag that is set; while enabled, a flag that is set
// shows its badge (made from the template when missing). A flag going to 0 changes no
// badge: each badge hides itself when its duration ends.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace game {

class UIPetActiveEffect;

class UIPetActiveEffects : public engine::Component {
 public:
  std::string m_entryPrefab;  // address of the badge template (a UIPetActiveEffect)
  engine::Ref<engine::SceneObject> m_entryParent;
  std::vector<engine::Ref<UIPetActiveEffect>> m_entires;

  void RefreshEntries();
  // The badge of the flag's type and id; with a_createFlag a new one when missing.
  UIPetActiveEffect* GetEntry(const Ferrule::Item& a_item, bool a_createFlag);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newItem);
  void ShowEntry(const Ferrule::Item& a_flag);
};

}  // namespace game
