/*
 * Items live in a two-level map, type to id to item, and both levels hold their values through
 * unique_ptr, so an item's address does not depend on how the maps grow. Lookups go through
 * FindType. Add and Remove change the stored item first and then raise the event on it; Remove
 * deletes only after that. Whatever leaves the maps is handed to m_guard instead of being
 * destroyed on the spot, since a raise further up the stack may still be using it. m_data stays
 * null until the first accepted Add or a ReplaceData, so readers check it.
 */
#include "framework/items/item_store.h"


#include "platform/engine/log/log.h"

namespace Ferrule {

// Gives a mutable map from a const method, which works because unique_ptr does not pass constness
// on; const readers, Add and DeleteIfZero can thus share one lookup.
ItemStore::IdMap* ItemStore::FindType(std::string_view a_type) const {
  if (!m_data) return nullptr;
  const auto found = m_data->find(a_type);
  return found == m_data->end() ? nullptr : found->second.get();
}

void ItemStore::RaiseChange(Item& a_current, std::int32_t a_delta, bool a_newItem) {
  if (e_onItemChange.Empty()) return;
  // The scope spans the whole raise, nested raises included, because a_current must stay readable
  // for later listeners even if an earlier one removes its entry.
  RaiseGuard::Scope scope(m_guard);
  e_onItemChange.Raise(a_current, a_delta, a_newItem);
}

void ItemStore::Add(const Item& a_addMe, bool a_clampMax) {
  if (a_addMe.type.empty() || a_addMe.id.empty()) {
    // Such an entry could never be read, removed or tested again: only the sums would see it.
    engine::Log::Error("Unable to add an item without type or id: " + a_addMe.ToString());
    return;
  }
  // a_addMe may be a stored item, even this very entry: read it before changing anything.
  const std::int32_t argumentAmount = a_addMe.amount;
  if (!m_data) m_data = std::make_unique<TypeMap>();

  Item* stored = Get(a_addMe.type, a_addMe.id);
  const bool newItem = stored == nullptr;
  if (stored) {
    // Summed in 64 bits, where two 32-bit amounts cannot overflow, and only then cut to range:
    // 2147483646 + 5 is stored as 2147483647.
    const std::int64_t sum = std::int64_t{stored->amount} + argumentAmount;
    stored->amount = SaturateItemAmount(sum, [stored] { return stored->ToString(); });
  } else {
    auto copy = std::make_unique<Item>(a_addMe);
    stored = copy.get();
    IdMap* ids = FindType(copy->type);
    if (!ids) {
      auto made = std::make_unique<IdMap>();
      ids = made.get();
      m_data->emplace(copy->type, std::move(made));
    }
    // The key is read from the Item, which keeps its heap address while the unique_ptr moves, so
    // copy->id is still valid when the map builds its node.
    ids->emplace(copy->id, std::move(copy));
  }

  // Must run before the raise, so that listeners see the final amount. With 8 stored, a max of 10
  // and 5 added, 13 is cut to 10 while the delta stays 5.
  if (a_clampMax && stored->max >= 1 && stored->amount > stored->max) stored->amount = stored->max;

  const std::int32_t delta = newItem ? stored->amount : argumentAmount;
  RaiseChange(*stored, delta, newItem);
}

// A refused element does not stop the ones after it, and each accepted one raises its own event.
void ItemStore::Add(const std::vector<Item>& a_items, bool a_clampMax) {
  for (const Item& item : a_items) Add(item, a_clampMax);
}

const ItemStore::IdMap* ItemStore::Get(std::string_view a_type) const { return FindType(a_type); }

Item* ItemStore::Get(std::string_view a_type, std::string_view a_id) {
  if (a_type.empty() || a_id.empty()) return nullptr;
  IdMap* ids = FindType(a_type);
  if (!ids) return nullptr;
  const auto found = ids->find(a_id);
  return found == ids->end() ? nullptr : found->second.get();
}

const Item* ItemStore::Get(std::string_view a_type, std::string_view a_id) const {
  // The non-const overload changes no member, so casting const away only lets both overloads share
  // one lookup.
  return const_cast<ItemStore*>(this)->Get(a_type, a_id);
}

Item ItemStore::GetCopy(std::string_view a_type, std::string_view a_id) const { return Item::CopyOf(Get(a_type, a_id)); }

bool ItemStore::Remove(std::string_view a_type, std::string_view a_id, std::int32_t a_amount, bool a_removeIfZero) {
  // The arguments may belong to the entry that this call deletes: keep our own keys.
  const std::string type(a_type);
  const std::string id(a_id);
  Item* stored = Get(type, id);
  if (!stored) return false;
  if (a_amount < 0) {
    // Taking away a negative amount would add; callers that mean to add use Add.
    engine::Log::Error("Unable to remove a negative amount " + std::to_string(a_amount) + " of " + stored->ToString());
    return false;
  }
  // From here a_amount is 0 or more, so passing this check keeps the subtraction and the negation
  // below in range. An entry with a negative amount fails even for 0.
  if (stored->amount < a_amount) return false;

  stored->amount -= a_amount;
  RaiseChange(*stored, -a_amount, false);
  // stored is not used after the raise: a listener may have removed the entry, and a retired item
  // lives only until the outermost raise ends. The deletion therefore goes by the copied keys.
  if (a_removeIfZero) DeleteIfZero(type, id);
  return true;
}

bool ItemStore::Remove(const Item& a_item, bool a_removeIfZero) {
  return Remove(a_item.type, a_item.id, a_item.amount, a_removeIfZero);
}

bool ItemStore::Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero) {
  for (const Item& item : a_toRemove) {
    if (!Remove(item, a_removeIfZero)) return false;
  }
  return true;
}

void ItemStore::DeleteIfZero(const std::string& a_type, const std::string& a_id) {
  // Listeners may have removed, re-added or changed the entry: look again.
  IdMap* ids = FindType(a_type);
  if (!ids) return;
  const auto found = ids->find(a_id);
  if (found == ids->end() || found->second->amount > 0) return;
  // Ownership passes to the guard first, leaving a null pointer in the node, so the erase destroys
  // no item.
  m_guard.Retire(std::move(found->second));
  ids->erase(found);
  if (ids->empty()) {
    const auto type = m_data->find(a_type);
    // The id map is retired too, since Get(type) hands it out. The find cannot miss: FindType has
    // just found the same key.
    m_guard.Retire(std::move(type->second));
    m_data->erase(type);
  }
}

std::int32_t ItemStore::ItemsAmount(std::string_view a_type) const {
  if (!m_data) return 0;
  // Only the final sum is cut to range, so a partial sum may pass the 32-bit limit and come back:
  // 2147483647 + 5 - 5 gives 2147483647.
  std::int64_t sum = 0;
  const auto addAll = [&sum](const IdMap& a_ids) {
    for (const auto& [id, item] : a_ids) sum += item->amount;
  };
  if (a_type.empty()) {
    for (const auto& [type, ids] : *m_data) addAll(*ids);
  } else if (const IdMap* ids = FindType(a_type)) {
    addAll(*ids);
  }
  return SaturateItemAmount(sum, [a_type] { return "sum of type \"" + std::string(a_type) + "\""; });
}

std::int32_t ItemStore::CapacityForTheItem(std::string_view a_type, std::string_view a_id) const {
  if (a_type.empty() || a_id.empty() || !m_data) return -1;
  const Item* stored = Get(a_type, a_id);
  if (!stored) return 0;
  // Widened because a negative amount can push the room past 32 bits: 2147483647 - (-5) is
  // 2147483652.
  const std::int64_t room = std::int64_t{stored->max} - stored->amount;
  return room <= 0 ? 0 : SaturateItemAmount(room, [stored] { return "room of " + stored->ToString(); });
}

bool ItemStore::Has(std::string_view a_type, std::string_view a_id, std::int32_t a_amount) const {
  const Item* stored = Get(a_type, a_id);
  return stored && stored->amount >= a_amount;
}

bool ItemStore::Empty() const {
  if (!m_data) return true;
  std::int64_t sum = 0;  // wide, so that no sum wraps round to 0
  for (const auto& [type, ids] : *m_data) {
    for (const auto& [id, item] : *ids) sum += item->amount;
  }
  return sum == 0;
}

void ItemStore::Clear() {
  if (!m_data) return;
  // A fresh map goes in rather than null, so after Clear CapacityForTheItem answers 0 for a pair,
  // not -1.
  auto emptied = std::make_unique<TypeMap>();
  std::swap(emptied, m_data);
  m_guard.Retire(std::move(emptied));
}

void ItemStore::ReplaceData(std::unique_ptr<TypeMap> a_data) {
  // A null a_data is taken as it is and puts the store back in its state before the first Add.
  std::swap(a_data, m_data);
  m_guard.Retire(std::move(a_data));
}

}  // namespace Ferrule
