#pragma once
// HintsSpawner: sits in the main scene and creates a hint, as its child, from the template
// "Hints_<id>" for every item of type "HINT" with a positive amount: those in the store at
// begin play and every later change of one. It keeps no record of what it made, so each
// such change makes a new instance.

#include "framework/items/item.h"
#include "platform/engine/core/component.h"

namespace game {

class HintsSpawner : public engine::Component {
 public:
  void BeginPlay();
  void EndPlay() {}
  // Instantiates the hint's template asynchronously; nothing waits for it.
  void SpawnHint(const Ferrule::Item& a_item);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnMainGameModeBeginPlayEvent();
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_newItem);
};

}  // namespace game
