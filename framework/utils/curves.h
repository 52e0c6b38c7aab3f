#pragma once
// The curve records of the configuration tables, evaluated in single precision in a fixed
// order so that every level, cost and reward comes out the same on every machine.
// Stored in configuration JSON as {"a": .., "b": .., "c": ..} (and "d"); a missing
// coefficient is 0.

#include <nlohmann/json_fwd.hpp>

namespace Ferrule {

// a·x² + b·x + c.
struct QuadraticFunction {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;

  // ((x·x)·a + b·x) + c.
  float Value(float a_x) const;
  // The x at which the curve reaches a_value, preferring the non-negative root. A straight
  // line gives (a_value − c) ÷ b, a flat one a_value itself. When the curve never reaches
  // a_value (a negative discriminant) the result is the x of its vertex, the nearest it
  // comes, rather than not-a-number.
  float GetPositiveRootFor(float a_value) const;

  bool operator==(const QuadraticFunction&) const = default;
};

// a·x³ + b·x² + c·x + d.
struct CubicFunction {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 0.0f;

  // ((x³·a + (x·x)·b) + c·x) + d, with x³ taken as a power of x in double precision.
  float Value(float a_x) const;

  bool operator==(const CubicFunction&) const = default;
};

void to_json(nlohmann::json& o_json, const QuadraticFunction& a_function);
void from_json(const nlohmann::json& a_json, QuadraticFunction& o_function);
void to_json(nlohmann::json& o_json, const CubicFunction& a_function);
void from_json(const nlohmann::json& a_json, CubicFunction& o_function);

}  // namespace Ferrule
