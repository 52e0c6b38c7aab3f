#pragma once
// BigNumStore: one big number per id, held as the store's own copies, with change events.
// Entries are never deleted: a number spent down to 0 stays at 0.
//
// Rules for holders of a stored number (Find, and the events' first argument):
// - It keeps its address for the life of the store, until the store is loaded anew; an
//   entry replaced while an event of this store is being raised stays alive until the
//   outermost raise has ended.
// - Do not destroy the store from inside its own event.

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/bignum/big_num.h"
#include "framework/events/raise_guard.h"
#include "framework/events/string_hash.h"
#include "platform/engine/events/event.h"

namespace Ferrule {

class BigNumStore {
 public:
  using Map = std::unordered_map<std::string, std::unique_ptr<BigNum>, StringHash, std::equal_to<>>;

  BigNumStore() = default;
  BigNumStore(const BigNumStore&) = delete;
  BigNumStore& operator=(const BigNumStore&) = delete;

  // (the stored number after the change, the change): the caller's own number for an add,
  // a negated copy of it for a removal.
  engine::Event<BigNum&, const BigNum&> e_onBigNumChange;
  // The same, raised after e_onBigNumChange by the noted variants only.
  engine::Event<BigNum&, const BigNum&, std::int32_t> e_onBigNumChangeWithNote;

  // The stored number itself, or null for an empty or unknown id.
  BigNum* Find(std::string_view a_id);
  const BigNum* Find(std::string_view a_id) const;
  // A copy of the stored number, or a zero number of that id (which is not stored).
  BigNum Get(std::string_view a_id) const;

  // False for an empty id. Else the amount (which may be negative) is added to the stored
  // number, or a copy of a_addMe becomes a new entry; then e_onBigNumChange; true.
  bool Add(const BigNum& a_addMe);
  // All or nothing: false unless Has(a_removeMe), and with a logged error for a negative
  // amount. Else the amount is taken away and e_onBigNumChange gets a negated copy of
  // a_removeMe; a_removeMe itself is left alone.
  bool Remove(const BigNum& a_removeMe);
  // Whether the id is stored with at least a_num's amount.
  bool Has(const BigNum& a_num) const;
  bool AddWithNote(const BigNum& a_addMe, std::int32_t a_note);
  bool RemoveWithNote(const BigNum& a_removeMe, std::int32_t a_note);

  // The map of all entries, or null before the first add ("data" null in JSON).
  const Map* Data() const { return m_data.get(); }
  // Replaces every entry (loading); the old ones are retired as described above.
  void ReplaceData(std::unique_ptr<Map> a_data);

 private:
  bool AddAndRaise(const BigNum& a_addMe, const std::int32_t* a_note);
  bool RemoveAndRaise(const BigNum& a_removeMe, const std::int32_t* a_note);

  std::unique_ptr<Map> m_data;
  RaiseGuard m_guard;
};

}  // namespace Ferrule
