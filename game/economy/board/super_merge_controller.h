#pragma once
// SuperMergeController: after a merge that yields a gun above the base level of new guns,
// either offers a free copy for a rewarded ad (UISuperMerge, by the configured chance and at
// most once per m_superMergeShowDelayInSeconds of UTC time) or, when that popup does not
// come, gives owners of the automatic merge a 10 % chance of a free copy at once.
//
// Rules: it follows the hub's screen merges and automatic merges while it is enabled; the
// popup is found once, when the component is created, also among inactive objects; the last
// show lives only in memory.

#include <cstdint>
#include <optional>

#include "framework/items/item.h"
#include "platform/engine/clock/date_time.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace Ferrule {
class RandomSource;
}
namespace engine {
class Transform;
}

namespace game {

class UICellItem;
class UIDropTarget;
class UISuperMerge;

class SuperMergeController : public engine::Component {
 public:
  // Scene data.
  float m_superMergeShowDelayInSeconds = 30.0f;
  engine::Ref<UISuperMerge> m_ui;
  // The chance draws (tests script them; the source must outlive the controller); null draws
  // from the program's source.
  Ferrule::RandomSource* m_random = nullptr;

  void CheckMergedItem(const Ferrule::Item& a_item);
  const std::optional<engine::DateTime>& LastShow() const { return m_lastShowDT; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanShowPopup(std::int32_t a_distance);
  bool RollDoubleMerge();
  std::int32_t Roll();
  void OnUIMergeCellEvent(UIDropTarget* a_target, UICellItem* a_cellItem);
  void OnAutoMergeEvent(const Ferrule::Item& a_item, engine::Transform* a_point);

  std::optional<engine::DateTime> m_lastShowDT;
};

}  // namespace game
