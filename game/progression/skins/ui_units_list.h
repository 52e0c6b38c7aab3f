#pragma once
// UIUnitsList: the sorted list of every unit skin. Entries are made from the entry template
// on the first refresh, one per skin of the table, and kept; each refresh shows the table's
// skins again and re-sorts all entries (squad first in slot order, then owned, then the rest).
//
// Rules: Refresh with the table's list and the click callback; the frame object, when set,
// is put first among the entries' siblings after every sort.

#include <memory>
#include <string>
#include <vector>

#include "game/core/interfaces/screen_interfaces.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"

namespace engine {
class ScrollView;
}

namespace game {

struct SkinData;
class UIUnitsListEntry;

class UIUnitsList : public engine::Component {
 public:
  // Template data.
  std::string m_entryPrefab;  // the entry template's address; its root carries a UIUnitsListEntry
  engine::Ref<engine::SceneObject> m_entriesParent;
  engine::Ref<engine::ScrollView> m_scrollRect;
  engine::Ref<engine::SceneObject> m_squadFrameImage;

  void Refresh(const std::vector<std::shared_ptr<SkinData>>& a_skins, IUnitsScreen::EntryClickCallback a_callback);
  // 0 bottom, 1 top.
  void SetScrollPos(float a_verticalNormPos);

  // The entries made so far, in creation order.
  std::vector<UIUnitsListEntry*> Entries() const;

 private:
  UIUnitsListEntry* GetEntry(const SkinData& a_skin);
  void Sort();

  std::vector<engine::Ref<UIUnitsListEntry>> m_entries;
  IUnitsScreen::EntryClickCallback m_entryClickCallback;
};

}  // namespace game
