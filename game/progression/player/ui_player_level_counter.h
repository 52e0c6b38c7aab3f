#pragma once
// UIPlayerLevelCounter: the main screen's level widget: "Lv. 3", the experience against
// the bound of the current level as text ("12 / 58") and as a slider from 0 to the bound.
// It follows the level and the experience through the event hub while it is enabled, and
// reads them when play begins (at once when enabled during play).

#include <cstdint>

#include "framework/bignum/big_num.h"
#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"

namespace game {

class UIPlayerLevelCounter : public engine::Component {
 public:
  // Scene data.
  engine::Ref<engine::Label> m_xpProgress;
  engine::Ref<engine::Slider> m_xpSlider;
  engine::Ref<engine::Label> m_leveCounter;

  // The experience and the bound of the current level on the text and the slider; nothing
  // without a configuration root.
  void RefreshLevelSlider();

 protected:
  void OnEnable() override { OnEnableRoutine(); }
  void OnDisable() override { OnDisableRoutine(); }

  virtual void OnEnableRoutine();
  virtual void OnDisableRoutine();
  virtual void OnMainGameModeBeginPlayEvent();
  virtual void OnBigNumChangeEvent(Ferrule::BigNum& a_current, const Ferrule::BigNum& a_delta);
  virtual void OnItemChangeEvent(Ferrule::Item& a_current, std::int32_t a_delta, bool a_newFlag);

 private:
  // The stored level, when there is one, as a new entry with no change.
  void ShowStoredLevel();
  void ToggleSubsToBeginPlay(bool a_on);
  void ToggleSubsToChanges(bool a_on);
};

}  // namespace game
