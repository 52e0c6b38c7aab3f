// Speed of the economy's value types: the short number text of every counter, and the
// item and big-number store operations behind every reward and price.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/bignum/big_num_statics.h"
#include "framework/bignum/big_num_store.h"
#include "framework/items/item_store.h"

namespace {

using Ferrule::BigNum;
using Ferrule::BigNumStatics;
using Ferrule::BigNumStore;
using Ferrule::Item;
using Ferrule::ItemStore;

// A store the size of a long-running game, with one listener as the event hub has.
void FillItems(ItemStore& o_store, int& o_heard) {
  // Makes 400 entries, 40 types with 10 ids, each holding 100.
  for (int type = 0; type < 40; ++type) {
    for (int id = 0; id < 10; ++id) o_store.Add(Item("TYPE_" + std::to_string(type), "ID_" + std::to_string(id), 100));
  }
  // Added after the filling so that those 400 adds are not counted. The handler holds o_heard by
  // reference, so the counter must live as long as the store raises events.
  o_store.e_onItemChange.Add(&o_heard, 1, [&o_heard](Item&, std::int32_t, bool) { ++o_heard; });
}

void BM_ToUIString60Digits(benchmark::State& a_state) {
  // Parsed once outside the loop, so only the formatting is timed. Sixty digits are far more than
  // a built-in integer holds.
  const mpz_class value("123456789012345678901234567890123456789012345678901234567890");
  for (auto _ : a_state) benchmark::DoNotOptimize(BigNumStatics::ToUIString(value, "<sprite name=BIGNUM_SOFT>"));
  a_state.SetItemsProcessed(a_state.iterations());
}
BENCHMARK(BM_ToUIString60Digits);

void BM_ItemStoreAddRemoveExisting(benchmark::State& a_state) {
  ItemStore store;
  int heard = 0;
  FillItems(store, heard);
  const Item item("TYPE_17", "ID_3", 1);
  // The pair leaves the store as it was: 100 becomes 101 and then 100 again, so each pass meets
  // the same existing entry.
  for (auto _ : a_state) {
    store.Add(item);
    benchmark::DoNotOptimize(store.Remove(item));
  }
  a_state.SetItemsProcessed(a_state.iterations() * 2);
}
BENCHMARK(BM_ItemStoreAddRemoveExisting);

void BM_ItemStoreAddRemoveNewEntry(benchmark::State& a_state) {
  ItemStore store;
  int heard = 0;
  FillItems(store, heard);
  // FRESH is not among the ids ID_0 to ID_9 of the filling. The entry has to be gone after each
  // Remove, or later passes would measure an add to an existing one.
  const Item item("TYPE_17", "FRESH", 1);
  for (auto _ : a_state) {
    store.Add(item);
    benchmark::DoNotOptimize(store.Remove(item, true));
  }
  a_state.SetItemsProcessed(a_state.iterations() * 2);
}
BENCHMARK(BM_ItemStoreAddRemoveNewEntry);

void BM_BigNumStoreAdd(benchmark::State& a_state) {
  BigNumStore store;
  for (const char* id : {"SOFT", "HARD", "PARTS", "SPHERE", "XP", "UPGRADE"}) store.Add(BigNum(id, mpz_class("1" + std::string(40, '0'))));
  int heard = 0;
  store.e_onBigNumChange.Add(&heard, 1, [&heard](BigNum&, const BigNum&) { ++heard; });
  // A 29-digit reward on a balance of 10 to the power 40. Nothing is taken back, but the balance
  // would need about a hundred billion passes to double, so the size of the numbers stays the same
  // throughout.
  const BigNum reward("SOFT", mpz_class("98765432109876543210987654321"));
  for (auto _ : a_state) benchmark::DoNotOptimize(store.Add(reward));
  a_state.SetItemsProcessed(a_state.iterations());
}
BENCHMARK(BM_BigNumStoreAdd);

}  // namespace
