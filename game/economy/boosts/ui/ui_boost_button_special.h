#pragma once
// UIBoostButton_Special: the main screen's button of one special boost (m_boostId, for
// example "SPECIAL_SPEED"), which opens that boost's popup. Once the player owns the boost
// for good ("INAPP"/m_boostId) it hides itself: at the interface's begin play, and at the
// next click if the boost was bought meanwhile.

#include <string>

#include "framework/ui/ui_button_click.h"
#include "game/core/interfaces/screen_interfaces.h"

namespace game {

class UIBoostButton_Special : public Ferrule::UIButtonClick, public IBoostSpecialButton {
 public:
  // Scene data.
  std::string m_boostId;

  // Called by the main interface's begin and end play.
  void BeginPlay() override;
  void EndPlay() override {}

 protected:
  void OnButtonClick() override;

 private:
  bool IsOwned() const;
};

}  // namespace game
