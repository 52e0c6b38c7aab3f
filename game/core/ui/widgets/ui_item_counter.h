#pragma once
// UIItemCounter: a live counter of one item, or of one big number when the item type is
// "BIGNUM", and the landing point of the flying icons of that item (its TypeIdPair is the key
// under which the upper panel registers it). It follows the economy through the event hub
// and reads the stores through the main game mode.
//
// Rules:
// - While enabled it listens to the hub's item and big-number changes. Enabled once play has
//   begun, it shows the stored value at once; enabled earlier, it waits for the hub's
//   begin-play event once. A hidden counter does not react.
// - A big number shows its short text (with its icon when m_withIcon) and the postfix, never
//   the prefix; an item shows prefix, amount and postfix. A counter with no item type shows
//   nothing.
// - Subclasses call the base version of every operation they override.

#include <cstdint>
#include <string>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class UIItemCounter : public engine::Component {
 public:
  std::string m_prefixSID;   // localized prefix; empty for none
  std::string m_postfixSID;  // localized postfix; empty for none
  engine::Ref<engine::Label> m_counter;
  bool m_withIcon = false;
  std::string m_itemType;  // "BIGNUM" counts the big number m_itemId
  std::string m_itemId;
  engine::Ref<engine::SceneObject> m_vfxAimTransform;  // where flying icons of the item land
  std::string m_prefix;
  std::string m_postfix;

  std::string TypeIdPair() const { return m_itemType + "_" + m_itemId; }
  engine::SceneObject* VfxAimTransform() const { return m_vfxAimTransform.Get(); }
  // Replace the texts in use until the next initialisation, where set ids win again.
  void SetPrefix(std::string a_prefix) { m_prefix = std::move(a_prefix); }
  void SetPostfix(std::string a_postfix) { m_postfix = std::move(a_postfix); }

 protected:
  void OnEnable() final { OnEnableRoutine(); }
  void OnDisable() final { OnDisableRoutine(); }

  virtual void OnEnableRoutine();
  virtual void OnDisableRoutine();
  virtual void OnMainGameModeBeginPlayEvent();
  virtual void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  virtual void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);

  void InitTexts();
  void SetInitialValue();

 private:
  void ToggleSubsToChanges(bool a_on);
};

}  // namespace game
