#pragma once
// AConfigSimple<T>: the base of the configuration tables whose rows carry an id (missions,
// shop entries, unit skins). The rows are authored data; OnEnableRoutine indexes them by id
// when the table asset is enabled, and Get hands out a row or a copy of it.
//
// Rules:
// - Rows derive from IConfigSimpleEntry and are copyable (Get with a copy uses T's copy
//   constructor).
// - Call OnEnableRoutine each time the table asset is enabled (after its rows are loaded);
//   it rebuilds the index from scratch.
// - Get without a copy returns the table's own row: changing it changes the table.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/log/log.h"

namespace Ferrule {

// A row of an id-keyed configuration table.
class IConfigSimpleEntry {
 public:
  virtual ~IConfigSimpleEntry() = default;
  // The row's id, its key in the table.
  virtual std::string GetId() const = 0;
  // One-time preparation of the row, run as the table is built.
  virtual void InitMethod() {}

 protected:
  IConfigSimpleEntry() = default;
  IConfigSimpleEntry(const IConfigSimpleEntry&) = default;
  IConfigSimpleEntry& operator=(const IConfigSimpleEntry&) = default;
};

template <class T>
class AConfigSimple {
  static_assert(std::is_base_of_v<IConfigSimpleEntry, T>, "rows derive from IConfigSimpleEntry");
  static_assert(std::is_copy_constructible_v<T>, "rows need a copy constructor");

 public:
  virtual ~AConfigSimple() = default;

  // The authored rows, in authored order; absent when the asset has no list.
  std::optional<std::vector<std::shared_ptr<T>>> data;

  // Builds the index: each row is prepared, then added under its id. Without a list the
  // table stays as it was. A row whose id is already taken is skipped with an error that
  // names the id, and the build goes on, so one authoring slip loses one row, not the rest.
  virtual void OnEnableRoutine();

  // The row under a_id, or a new copy of it when a_copy; null when the table has not been
  // built or holds no such row.
  std::shared_ptr<T> Get(std::string_view a_id, bool a_copy = true) const;

  bool IsBuilt() const { return m_dataTable.has_value(); }

 private:
  std::optional<std::map<std::string, std::shared_ptr<T>, std::less<>>> m_dataTable;
};

template <class T>
void AConfigSimple<T>::OnEnableRoutine() {
  if (!data) return;
  m_dataTable.emplace();
  for (std::size_t index = 0; index < data->size(); ++index) {
    const std::shared_ptr<T>& row = (*data)[index];
    if (!row) {
      engine::Log::Error(fmt::format("Configuration table row {} is empty and was skipped.", index));
      continue;
    }
    row->InitMethod();
    std::string id = row->GetId();
    if (m_dataTable->contains(id)) {
      engine::Log::Error(fmt::format("Configuration table has a duplicate key \"{}\" (row {}); the row was skipped.", id, index));
      continue;
    }
    m_dataTable->emplace(std::move(id), row);
  }
}

template <class T>
std::shared_ptr<T> AConfigSimple<T>::Get(std::string_view a_id, bool a_copy) const {
  if (!m_dataTable) return nullptr;
  const auto it = m_dataTable->find(a_id);
  if (it == m_dataTable->end()) return nullptr;
  return a_copy ? std::make_shared<T>(*it->second) : it->second;
}

}  // namespace Ferrule
