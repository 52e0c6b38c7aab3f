// BigDouble add, multiply, divide, power and compare over a fixed set of inputs, the ranges the
// cost and stage formulas use.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/core/bigdouble/big_double.h"

namespace {

using game::BigDouble;

// One benchmark iteration is a pass over this many inputs, so the time per iteration covers 4,096
// operations and the item rate gives the cost of one.
constexpr int kCount = 4096;

// xorshift32: the same inputs on every run and machine.
struct Generator {
  // The state must never be zero: xorshift turns zero into zero and every later number would be
  // the same.
  std::uint32_t state = 0x9E3779B9u;
  std::uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  // A mantissa in [1, 10) with eight decimals.
  double Mantissa() { return 1.0 + static_cast<double>(Next() % 900000000u) / 1e8; }
  // The remainder, 0 to 40, is made signed before 20 is taken away, giving -20 to 20. In unsigned
  // arithmetic a remainder of 5 would wrap round to a huge number.
  std::int64_t Exponent() { return static_cast<std::int64_t>(Next() % 41u) - 20; }
};

// Parallel arrays of kCount entries: index i in each of them belongs to the same operation.
struct Inputs {
  std::vector<BigDouble> a;
  std::vector<BigDouble> b;
  std::vector<BigDouble> bases;  // cost coefficients, 1.01 to 3
  std::vector<double> powers;    // stage and level numbers, 1 to 3000

  Inputs() {
    Generator generator;
    for (int i = 0; i < kCount; ++i) {
      // Each draw gets its own statement because the order in which function arguments are
      // evaluated is not fixed. Drawing inside the emplace_back calls could give different inputs
      // under another compiler.
      const double ma = generator.Mantissa();
      const std::int64_t ea = generator.Exponent();
      const double mb = generator.Mantissa();
      const std::int64_t eb = generator.Exponent();
      // The remainder, 0 to 198, gives bases from 1.01 to 2.99 in steps of 0.01, so none is
      // exactly 1 and all can be stored as a mantissa with exponent 0.
      const double base = 1.01 + static_cast<double>(generator.Next() % 199u) / 100.0;
      const double power = static_cast<double>(1 + generator.Next() % 3000u);
      a.emplace_back(ma, ea);
      b.emplace_back(mb, eb);
      bases.emplace_back(base, 0);
      powers.push_back(power);
    }
  }
};

// Built on the first call and shared by all the benchmarks. They call it ahead of their timed
// loops, so generating the inputs is not measured.
const Inputs& TheInputs() {
  static const Inputs inputs;
  return inputs;
}

// The operation is a template parameter so that its lambda can be inlined into the loop, without
// the cost of an indirect call in each measurement.
template <class Operation>
void Run(benchmark::State& a_state, Operation a_operation) {
  const Inputs& in = TheInputs();
  const BigDouble* const a = in.a.data();
  const BigDouble* const b = in.b.data();
  const BigDouble* const bases = in.bases.data();
  const double* const powers = in.powers.data();
  for (auto _ : a_state) {
    for (int i = 0; i < kCount; ++i) {
      auto result = a_operation(a[i], b[i], bases[i], powers[i]);
      benchmark::DoNotOptimize(result);
    }
  }
  a_state.SetItemsProcessed(a_state.iterations() * kCount);
}

void BM_BigDoubleAdd(benchmark::State& a_state) {
  Run(a_state, [](const BigDouble& a_a, const BigDouble& a_b, const BigDouble&, double) { return a_a + a_b; });
}
BENCHMARK(BM_BigDoubleAdd);

void BM_BigDoubleMultiply(benchmark::State& a_state) {
  Run(a_state, [](const BigDouble& a_a, const BigDouble& a_b, const BigDouble&, double) { return a_a * a_b; });
}
BENCHMARK(BM_BigDoubleMultiply);

void BM_BigDoubleDivide(benchmark::State& a_state) {
  Run(a_state, [](const BigDouble& a_a, const BigDouble& a_b, const BigDouble&, double) { return a_a / a_b; });
}
BENCHMARK(BM_BigDoubleDivide);

void BM_BigDoublePow(benchmark::State& a_state) {
  // Takes the small bases, as the powers are large: 2.99 to the power 3000 has about 1,428 digits,
  // far beyond the range of a plain double.
  Run(a_state, [](const BigDouble&, const BigDouble&, const BigDouble& a_base, double a_power) {
    return BigDouble::Pow(a_base, a_power);
  });
}
BENCHMARK(BM_BigDoublePow);

// The orders are summed: a sink for every single int would cost more than the comparison
// itself.
void BM_BigDoubleCompare(benchmark::State& a_state) {
  const Inputs& in = TheInputs();
  const BigDouble* const a = in.a.data();
  const BigDouble* const b = in.b.data();
  for (auto _ : a_state) {
    int sum = 0;
    for (int i = 0; i < kCount; ++i) sum += a[i].CompareTo(b[i]);
    benchmark::DoNotOptimize(sum);
  }
  a_state.SetItemsProcessed(a_state.iterations() * kCount);
}
BENCHMARK(BM_BigDoubleCompare);

}  // namespace
