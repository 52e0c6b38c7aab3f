/*
 * Evaluates the curves, solves the quadratic one for x and converts both kinds to and from JSON.
 * The to_json and from_json overloads stand in the namespace of the curve types, where nlohmann
 * finds them by argument-dependent lookup.
 */
#include "framework/utils/curves.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Ferrule {

float QuadraticFunction::Value(float a_x) const {
  const float square = a_x * a_x;
  const float sum = square * a + b * a_x;
  return sum + c;
}

float QuadraticFunction::GetPositiveRootFor(float a_value) const {
  if (a == 0.0f) {
    if (b == 0.0f) return a_value;
    return (a_value - c) / b;
  }
  const float twoA = a + a;
  const float discriminant = b * b + (a * -4.0f) * (c - a_value);
  // Zero is the touching root; below zero the curve misses a_value (or rounding pushed a
  // value right at the vertex just under zero), and the vertex is the closest answer.
  if (discriminant <= 0.0f) return -b / twoA;
  const float root = std::sqrt(discriminant);
  // When a is above zero this is the larger root, when below zero the smaller: {-1, 0, 4} for 0
  // gives 4 ÷ -2 = -2, so the other candidate, 2, is returned. If both roots are negative, so is
  // the result.
  const float first = (root - b) / twoA;
  if (first >= 0.0f) return first;
  return (-b - root) / twoA;
}

float CubicFunction::Value(float a_x) const {
  const float cube = static_cast<float>(std::pow(static_cast<double>(a_x), 3.0));
  const float square = a_x * a_x;
  float sum = cube * a + square * b;
  sum = sum + c * a_x;
  return sum + d;
}

namespace {
// An entry that is not a number counts as missing, and so does every entry when a_json is not an
// object, since find then returns end().
float Coefficient(const nlohmann::json& a_json, const char* a_name) {
  const auto it = a_json.find(a_name);
  return it != a_json.end() && it->is_number() ? it->get<float>() : 0.0f;
}
}  // namespace

void to_json(nlohmann::json& o_json, const QuadraticFunction& a_function) {
  o_json = {{"a", a_function.a}, {"b", a_function.b}, {"c", a_function.c}};
}

void from_json(const nlohmann::json& a_json, QuadraticFunction& o_function) {
  o_function = {Coefficient(a_json, "a"), Coefficient(a_json, "b"), Coefficient(a_json, "c")};
}

void to_json(nlohmann::json& o_json, const CubicFunction& a_function) {
  o_json = {{"a", a_function.a}, {"b", a_function.b}, {"c", a_function.c}, {"d", a_function.d}};
}

void from_json(const nlohmann::json& a_json, CubicFunction& o_function) {
  o_function = {Coefficient(a_json, "a"), Coefficient(a_json, "b"), Coefficient(a_json, "c"), Coefficient(a_json, "d")};
}

}  // namespace Ferrule
