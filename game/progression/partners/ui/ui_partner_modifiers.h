#pragma once
// UIPartnerModifiers: the rows of what a partner gives at a level: first its attribute
// modifiers, then its rewards summed up to that level. With the next values on, each row
// also shows in green what the next level gives (drawn transparent when it stays the same).
//
// Rules: rows are made from the row template under the entries parent and reused in order;
// rows beyond those needed are hidden. A level without configured data gives no rows.

#include <string>
#include <vector>

#include "framework/items/item.h"
#include "game/core/statics/orvane_statics.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace game {

class UIPartnerModifier;

class UIPartnerModifiers : public engine::Component {
 public:
  std::string m_mfPrefab;  // the row template's address
  engine::Ref<engine::SceneObject> m_entriesParent;
  std::vector<engine::Ref<UIPartnerModifier>> m_entries;

  // a_item is a partner level item ("PARTNER"/id, level as amount).
  void Refresh(const Ferrule::Item& a_item, bool a_withNextValues);

  // The rows' texts for a level item (what Refresh shows).
  static std::vector<OrvaneStatics::BonusTexts> RowTexts(const Ferrule::Item& a_item, bool a_withNextValues);
  // The coloured next value: "<color=#4CF055AA> value</color>", AA "00" when unchanged, "FF" otherwise.
  static std::string NextValueText(const std::string& a_value, bool a_changed);
};

}  // namespace game
