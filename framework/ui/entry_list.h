#pragma once
// Entry lists: a generic list of interface entries made from a template and matched to data
// items by id. AUIEntryList<T, U> keeps the entries it made (T: the entry type, U: the data
// type); entries are never removed from it, and it never ends them.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/templates.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/core/scene_object.h"

namespace Ferrule {

class AUIEntryListEntryData {
 public:
  virtual ~AUIEntryListEntryData() = default;
  virtual std::string ID() const = 0;
};

template <class T>
class AUIEntryListEntry : public engine::Component {
 public:
  virtual std::string ID() const { return {}; }
  virtual void BeginPlay(const T& /*a_data*/) {}
  virtual void Refresh(const T& /*a_data*/) {}
  virtual void EndPlay() {}
};

template <class T, class U>
class AUIEntryList : public engine::Component {
  static_assert(std::is_base_of_v<AUIEntryListEntry<U>, T>, "T must be an entry of U");

 public:
  using Entry = AUIEntryListEntry<U>;

  std::string m_entryPrefab;  // address of the entry template
  engine::Ref<engine::SceneObject> m_entriesParent;

  // GetUIEntry for each item in order, then Refresh of the entry found or made.
  void RefreshEntries(const std::vector<U>* a_entriesData, bool a_createNewFlag) {
    if (!a_entriesData) return;
    for (const U& data : *a_entriesData) {
      if (Entry* entry = GetUIEntry(data, a_createNewFlag)) entry->Refresh(data);
    }
  }

  // The first entry with the item's id; else, with a_createNewFlag, a new entry that gets
  // BeginPlay with the item; else null.
  Entry* GetUIEntry(const U& a_data, bool a_createNewFlag) {
    const std::string id = a_data.ID();
    if (m_entries) {
      for (const engine::Ref<Entry>& entry : *m_entries) {
        if (Entry* live = entry.Get(); live && live->ID() == id) return live;
      }
    }
    if (!a_createNewFlag) return nullptr;
    engine::SceneObject* object = engine::Templates::Instantiate(m_entryPrefab, m_entriesParent.Get());
    Entry* entry = object ? object->GetComponent<Entry>() : nullptr;
    if (!entry) return nullptr;
    if (!m_entries) m_entries.emplace();
    entry->BeginPlay(a_data);
    m_entries->emplace_back(entry);
    return entry;
  }

  // Switches every entry on or off.
  void ToggleAllEntries(bool a_on) {
    if (!m_entries) return;
    for (const engine::Ref<Entry>& entry : *m_entries) {
      if (Entry* live = entry.Get()) live->Owner().SetActive(a_on);
    }
  }

  const std::optional<std::vector<engine::Ref<Entry>>>& Entries() const { return m_entries; }

 private:
  std::optional<std::vector<engine::Ref<Entry>>> m_entries;
};

}  // namespace Ferrule
