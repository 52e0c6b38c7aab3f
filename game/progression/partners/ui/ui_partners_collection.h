#pragma once
// UIPartnersCollection: the view of the tab ALL: the totals of everything the owned partners
// give, and for each modifier the row of partners that give it (a click on a card opens the
// partner popup). It is rebuilt when enabled and on every change of a partner level.
//
// Rules: rows and lists are made from their templates and kept; rows beyond those needed
// are hidden. The lists hand vertical drags on to the view's own scroll.

#include <string>
#include <vector>

#include "framework/items/item.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class ScrollView;
class SceneObject;
}  // namespace engine

namespace game {

class UIPartnerModifier;
class UIPartnersByMfList;

class UIPartnersCollection : public engine::Component {
 public:
  std::string m_modifierPrefab;  // a total row's template
  engine::Ref<engine::SceneObject> m_modifiersParent;
  std::vector<engine::Ref<UIPartnerModifier>> m_entries;
  std::string m_byMfPrefab;  // a modifier's list template
  engine::Ref<engine::SceneObject> m_byMfsParent;
  std::vector<engine::Ref<UIPartnersByMfList>> m_byMfsEntries;
  engine::Ref<engine::ScrollView> m_verticalScrollRect;

  void Refresh();
  // The list of a modifier key; made, set up and appended when asked and missing, else null.
  UIPartnersByMfList* GetByMFEntry(const std::string& a_id, bool a_createFlag);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnItemChangeEvent(Ferrule::Item& a_item, std::int32_t a_delta, bool a_isNew);
  void RefreshTotals();
  void RefreshByMfs();
};

}  // namespace game
