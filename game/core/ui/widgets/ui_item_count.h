#pragma once
// UIItemCount: the passive sibling of UIItemCounter. It shows a value its screen hands it
// (the idle-drop window lists its rewards with it) and follows nothing by itself.

#include <optional>
#include <string>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIItemCount : public engine::Component {
 public:
  std::string m_prefixSID;
  std::string m_postfixSID;
  engine::Ref<engine::Label> m_counter;
  bool m_withIcon = false;
  std::optional<Ferrule::Item> m_item;  // the item last shown
  std::string m_prefix;
  std::string m_postfix;

  // The key of the item last shown; "" before the first refresh.
  std::string TypeIdPair() const { return m_item ? m_item->TypeIDPair() : std::string(); }

  // The number's short text (with its icon when m_withIcon); no prefix or postfix.
  void Refresh(const Ferrule::BigNum& a_current);
  // prefix + amount + postfix, with the item's icon when m_withIcon; nothing for null.
  void Refresh(const Ferrule::Item* a_current);

 protected:
  void OnCreate() override;
};

}  // namespace game
