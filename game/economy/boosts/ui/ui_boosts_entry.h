#pragma once
// UIBoostsEntry: one row of the boosts popup: the boost's icon, its rewarded-ad half and
// its in-app half. A row is made once per boost and found again by the boost's key.

#include <optional>
#include <string>

#include "framework/items/item.h"
#include "game/economy/boosts/boost_data.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"

namespace game {

class UIBoostEntry_AdVersion;
class UIBoostEntry_InAppVersion;

class UIBoostsEntry : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_icon;
  engine::Ref<UIBoostEntry_AdVersion> m_adVersion;
  engine::Ref<UIBoostEntry_InAppVersion> m_inAppVersion;

  // a_boostItem is ("BOOST", id, level). The icon is the sprite "A_B" of the boost's icon
  // payload "A|B"; a payload of another shape leaves the icon as it is.
  void BeginPlay(const Ferrule::Item& a_boostItem);
  // a_data is the boost's entry, null while it is not running.
  void Refresh(const BoostData* a_data);

  // The key of the boost item ("BOOST_SOFT"), by which the popup finds the row.
  std::string Key() const { return m_adItem.TypeIDPair(); }

 private:
  Ferrule::Item m_adItem;
  Ferrule::Item m_inAppItem;
  std::optional<BoostData> m_boostData;
};

}  // namespace game
