#pragma once
// ItemStore: at most one item per type and id, held as the store's own copies, with one
// change event. The store hands out its stored objects (Get, and the event's first
// argument): a holder that changes one changes the store, without a further event.
//
// Rules for holders of a stored item:
// - It keeps its address while its entry is in the store; removal with remove-if-zero,
//   Clear and loading from JSON end it.
// - An entry removed while an event of this store is being raised stays alive until the
//   outermost raise has ended, so every listener of that raise may still read it.
// - Do not destroy the store from inside its own event.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/events/raise_guard.h"
#include "framework/events/string_hash.h"
#include "framework/items/item.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class ItemStore {
 public:
  using IdMap = std::unordered_map<std::string, std::unique_ptr<Item>, StringHash, std::equal_to<>>;
  using TypeMap = std::unordered_map<std::string, std::unique_ptr<IdMap>, StringHash, std::equal_to<>>;

  ItemStore() = default;
  ItemStore(const ItemStore&) = delete;
  ItemStore& operator=(const ItemStore&) = delete;

  // (the stored item after the change, the signed change, whether the entry was created)
  engine::Event<Item&, std::int32_t, bool> e_onItemChange;

  // Merges a copy of a_addMe: a new entry, or its amount added to the stored one (whose max
  // stays). With a_clampMax the stored amount is cut to a positive max. The event's delta
  // is the stored amount for a new entry, else a_addMe's amount (also when clamping took
  // part of it). An item without type or id is refused with a logged error.
  void Add(const Item& a_addMe, bool a_clampMax = false);
  void Add(const std::vector<Item>& a_items, bool a_clampMax = false);

  // The store's own id map of a type, or null.
  const IdMap* Get(std::string_view a_type) const;
  // The stored item itself, or null for an empty type or id or a pair not stored.
  Item* Get(std::string_view a_type, std::string_view a_id);
  const Item* Get(std::string_view a_type, std::string_view a_id) const;
  // A copy of the stored item, or the empty item when not stored.
  Item GetCopy(std::string_view a_type, std::string_view a_id) const;

  // Takes a_amount away, all or nothing: false, with nothing changed and no event, for an
  // empty type or id, a pair not stored, a negative amount or more than is stored. The
  // event (delta -a_amount) comes while the entry still exists; afterwards, with
  // a_removeIfZero, an entry at 0 or less is deleted, and its type when it was the last.
  bool Remove(std::string_view a_type, std::string_view a_id, std::int32_t a_amount, bool a_removeIfZero = false);
  bool Remove(const Item& a_item, bool a_removeIfZero = false);
  // Element after element; stops at the first failure and returns false. Removals made
  // before it stay done.
  bool Remove(const std::vector<Item>& a_toRemove, bool a_removeIfZero = false);

  // Sum of the amounts of one type, or of every item for an empty type (saturating).
  std::int32_t ItemsAmount(std::string_view a_type = {}) const;
  // Room left under max: -1 for an empty type or id or a store never added to, 0 for a
  // pair not stored, else max - amount but never below 0.
  std::int32_t CapacityForTheItem(std::string_view a_type, std::string_view a_id) const;
  // Whether the pair is stored with at least a_amount (a stored 0 has amount 0).
  bool Has(std::string_view a_type, std::string_view a_id, std::int32_t a_amount) const;
  bool Has(const Item& a_item) const { return Has(a_item.type, a_item.id, a_item.amount); }
  // True when nothing was ever added or every amount sums to 0.
  bool Empty() const;
  // Drops every entry (keeping the map); raises no event.
  void Clear();

  // The map of all entries, or null before the first add ("Data" null in JSON).
  const TypeMap* Data() const { return m_data.get(); }
  // Replaces every entry (loading); the old entries are retired as by a removal.
  void ReplaceData(std::unique_ptr<TypeMap> a_data);

 private:
  IdMap* FindType(std::string_view a_type) const;
  void RaiseChange(Item& a_current, std::int32_t a_delta, bool a_newItem);
  void DeleteIfZero(const std::string& a_type, const std::string& a_id);

  std::unique_ptr<TypeMap> m_data;
  RaiseGuard m_guard;
};

}  // namespace Ferrule
