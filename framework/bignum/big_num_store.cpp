#include "framework/bignum/big_num_store.h"

#include <optional>

#include "platform/engine/log/log.h"

namespace Ferrule {

BigNum* BigNumStore::Find(std::string_view a_id) {
  if (a_id.empty() || !m_data) return nullptr;
  const auto found = m_data->find(a_id);
  return found == m_data->end() ? nullptr : found->second.get();
}

const BigNum* BigNumStore::Find(std::string_view a_id) const { return const_cast<BigNumStore*>(this)->Find(a_id); }

BigNum BigNumStore::Get(std::string_view a_id) const {
  if (const BigNum* stored = Find(a_id)) return *stored;
  return BigNum(std::string(a_id), 0);
}

bool BigNumStore::Add(const BigNum& a_addMe) { return AddAndRaise(a_addMe, nullptr); }

bool BigNumStore::AddWithNote(const BigNum& a_addMe, std::int32_t a_note) { return AddAndRaise(a_addMe, &a_note); }

bool BigNumStore::AddAndRaise(const BigNum& a_addMe, const std::int32_t* a_note) {
  if (a_addMe.id.empty()) return false;
  if (!m_data) m_data = std::make_unique<Map>();
  BigNum* stored = Find(a_addMe.id);
  // Adding a stored number to itself doubles it; the delta must still show what was added.
  std::optional<BigNum> snapshot;
  if (stored == &a_addMe) snapshot = a_addMe;
  if (stored) {
    stored->amount += a_addMe.amount;
  } else {
    auto copy = std::make_unique<BigNum>(a_addMe);
    stored = copy.get();
    m_data->emplace(copy->id, std::move(copy));
  }
  const BigNum& delta = snapshot ? *snapshot : a_addMe;
  RaiseGuard::Scope scope(m_guard);
  e_onBigNumChange.Raise(*stored, delta);
  if (a_note) e_onBigNumChangeWithNote.Raise(*stored, delta, *a_note);
  return true;
}

bool BigNumStore::Has(const BigNum& a_num) const {
  const BigNum* stored = Find(a_num.id);
  return stored && stored->amount >= a_num.amount;
}

bool BigNumStore::Remove(const BigNum& a_removeMe) { return RemoveAndRaise(a_removeMe, nullptr); }

bool BigNumStore::RemoveWithNote(const BigNum& a_removeMe, std::int32_t a_note) {
  return RemoveAndRaise(a_removeMe, &a_note);
}

bool BigNumStore::RemoveAndRaise(const BigNum& a_removeMe, const std::int32_t* a_note) {
  if (!Has(a_removeMe)) return false;
  if (sgn(a_removeMe.amount) < 0) {
    // Taking away a negative amount would add; callers that mean to add use Add.
    engine::Log::Error("Unable to remove a negative amount " + a_removeMe.amount.get_str() + " of " + a_removeMe.id);
    return false;
  }
  // Taken before the change, since a_removeMe may be the stored number itself. Callers
  // keep their own number as it was; listeners see the negative change.
  const BigNum delta(a_removeMe.id, -a_removeMe.amount);
  BigNum* stored = Find(a_removeMe.id);
  stored->amount += delta.amount;
  RaiseGuard::Scope scope(m_guard);
  e_onBigNumChange.Raise(*stored, delta);
  if (a_note) e_onBigNumChangeWithNote.Raise(*stored, delta, *a_note);
  return true;
}

void BigNumStore::ReplaceData(std::unique_ptr<Map> a_data) {
  std::swap(a_data, m_data);
  m_guard.Retire(std::move(a_data));
}

}  // namespace Ferrule
