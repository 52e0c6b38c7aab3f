#pragma once
// UIPartnersByMfList: in the collection view, the row of owned partners that give one
// modifier, under the modifier's icon and name.

#include <string>
#include <vector>

#include "game/core/configs/config_partners.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIPartnersList;

class UIPartnersByMfList : public engine::Component {
 public:
  engine::Ref<UIPartnersList> m_list;
  engine::Ref<engine::Label> m_title;

  // The modifier key ("ATTRIBUTE_DAMAGE", "PARTNER_MF_INCOME_MF_SOFT").
  const std::string& Id() const { return m_id; }
  void SetId(std::string a_id) { m_id = std::move(a_id); }

  void Refresh(const std::string& a_title, const std::vector<const PartnerData*>& a_partners);

 private:
  std::string m_id;
};

}  // namespace game
