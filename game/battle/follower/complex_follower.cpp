/*
 * Moves an object along sampled Bezier curves near a target, in two phases. Update starts the
 * drop-in on the first frame with a target, steps it until it lands, and from then on advances a
 * distance along the cached curve. TickRoutine replaces that curve on each tick once the drop-in
 * is over, and BuildCurve then restarts the elapsed time that Update adds up. Samples and their
 * running lengths are filled together and share indexes, which GetPointAtDistance relies on.
 */
#include "game/battle/follower/complex_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/random/global_random.h"
#include "platform/engine/time/time.h"

namespace game {
namespace {

// The smallest positive float, so comparing with it amounts to a test for zero.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kMinDuration = 0.01f;
constexpr float kMinRadius = 0.01f;
constexpr float kMinHandle = 0.01f;
constexpr float kMinMoveLength = 0.00001f;

engine::Vec3 Lerp(const engine::Vec3& a_a, const engine::Vec3& a_b, float a_t) { return a_a + (a_b - a_a) * a_t; }

// The Bezier curve of every control point at a_t, by repeated interpolation of neighbours.
engine::Vec3 Bezier(std::vector<engine::Vec3> a_points, float a_t) {
  const float t = std::clamp(a_t, 0.0f, 1.0f);
  // The by-value copy serves as scratch space: four points take passes of 3, 2 and 1
  // interpolations, and the result is left in element 0.
  for (std::size_t n = a_points.size(); n > 1; --n) {
    for (std::size_t i = 0; i + 1 < n; ++i) a_points[i] = Lerp(a_points[i], a_points[i + 1], t);
  }
  return a_points.empty() ? engine::Vec3{} : a_points[0];
}

}  // namespace

void ComplexFollower::OnEnable() {
  ToggleTickCoroutine(true);
  m_hasStarted = false;
}

void ComplexFollower::OnDisable() { ToggleTickCoroutine(false); }

bool ComplexFollower::HasValidCurve() const {
  return m_curveSamplesCache.size() >= 2 && m_curveSamplesCache.size() == m_curveLengths.size() && m_totalCurveLength > 0.0f &&
         m_curveDuration > 0.0f;
}

// The floor keeps m_curveDuration above zero, which HasValidCurve demands.
float ComplexFollower::TickInterval() const { return std::max(kMinDuration, TickDeltaTimeInSec); }

engine::Vec3 ComplexFollower::Position() const { return GetTransform().Position(); }

void ComplexFollower::SetPosition(const engine::Vec3& a_position) { GetTransform().SetPosition(a_position); }

void ComplexFollower::Update() {
  if (!m_hasStarted && Target) BeginEntry();
  const float delta = engine::Time::DeltaTime();
  if (m_isEntering) {
    EntryStep(delta);
    return;
  }
  if (!Target || !HasValidCurve()) return;
  m_curveElapsed += delta;
  // Speed 2 after 0.5 s gives 1 unit. Past the end of the curve the object waits on the last
  // sample until a tick builds the next one.
  const float distance = std::min(m_curveElapsed * std::max(0.0f, m_followSpeed), m_totalCurveLength);
  const engine::Vec3 before = Position();
  const engine::Vec3 after = GetPointAtDistance(distance);
  SetPosition(after);
  const engine::Vec3 moved = after - before;
  // A frame without any movement keeps the old direction, which BuildCurve needs for its first
  // handle.
  if (moved.SqrLength() > kEpsilon) {
    const float length = moved.Length();
    m_lastMoveDirection = length > kMinMoveLength ? moved / length : engine::Vec3{};
  }
}

void ComplexFollower::TickRoutine() {
  if (Target && !m_isEntering && m_hasStarted) BuildCurve();
}

void ComplexFollower::BeginEntry() {
  m_hasStarted = true;
  m_curvePoints.clear();
  m_curveSamplesCache.clear();
  m_curveLengths.clear();
  m_totalCurveLength = 0.0f;
  BuildCurve();
  if (!HasValidCurve()) return;
  m_entryTargetPosition = m_curveSamplesCache.front();
  // The first sample is where the object stands now, so it is lifted by m_spawnHeight and then
  // comes back down to that same place.
  SetPosition(m_entryTargetPosition + engine::Vec3{0.0f, std::max(0.0f, m_spawnHeight), 0.0f});
  m_isEntering = true;
}

void ComplexFollower::EntryStep(float a_deltaTime) {
  const engine::Vec3 position = Position();
  const engine::Vec3 toTarget = m_entryTargetPosition - position;
  const float step = std::max(0.0f, m_spawnMoveSpeed) * a_deltaTime;
  const float distance = toTarget.Length();
  // A remainder no longer than the step is taken whole, which prevents overshoot and a division by
  // zero: with 0.03 left and a step of 0.05 it lands exactly.
  const engine::Vec3 next = distance <= step ? m_entryTargetPosition : position + toTarget * (step / distance);
  SetPosition(next);
  if ((m_entryTargetPosition - next).SqrLength() <= kEpsilon) {
    SetPosition(m_entryTargetPosition);
    m_isEntering = false;
  }
}

engine::Vec3 ComplexFollower::ClampToArea(const engine::Vec3& a_point) const {
  const engine::SceneObject* target = Target.Get();
  if (!target) return a_point;
  const engine::Vec3 origin = target->GetTransform().Position();
  const float left = origin.x + m_offsetRect.x;
  const float bottom = origin.y + m_offsetRect.y;
  engine::Vec3 point = a_point;
  if (point.x < left) {
    point.x = left;
  } else if (point.x > left + m_offsetRect.width) {
    point.x = left + m_offsetRect.width;
  }
  if (point.y < bottom) {
    point.y = bottom;
  } else if (point.y > bottom + m_offsetRect.height) {
    point.y = bottom + m_offsetRect.height;
  }
  return point;
}

engine::Vec3 ComplexFollower::RandomPointAround(const engine::Vec3& a_center) const {
  if (!Target) return {};
  const engine::Vec2 disc = engine::GlobalRandom::Get().PointInUnitDisc() * std::max(kMinRadius, m_curveRadius);
  // The random points lie in a flat disc and get z 0, whatever the z of a_center.
  return ClampToArea({a_center.x + disc.x, a_center.y + disc.y, 0.0f});
}

void ComplexFollower::BuildCurve() {
  const std::size_t n = static_cast<std::size_t>(std::max<std::int32_t>(m_curvePointCount, 2));
  m_curvePoints.assign(n, engine::Vec3{});
  m_curvePoints[0] = Position();
  if (n > 2) {
    const float smallerSide = std::min(std::fabs(m_offsetRect.width), std::fabs(m_offsetRect.height));
    // With strength 0.35, sides 8 and 4, speed 1 and a one-second tick, the handle is 0.35 *
    // max(4, 1) = 1.4.
    const float handle =
        std::max(kMinHandle, m_tangentStrength * std::max(smallerSide, std::max(0.0f, m_followSpeed) * TickInterval()));
    engine::Vec3 first = ClampToArea(m_curvePoints[0] + m_lastMoveDirection * handle);
    first.z = m_curvePoints[0].z + handle * m_lastMoveDirection.z;
    m_curvePoints[1] = first;
    // Each point is drawn around the one before it, so the curve wanders step by step and is held
    // back only by the area.
    for (std::size_t k = 2; k < n; ++k) m_curvePoints[k] = RandomPointAround(m_curvePoints[k - 1]);
  } else {
    m_curvePoints[1] = RandomPointAround(m_curvePoints[0]);
  }

  const std::size_t samples = static_cast<std::size_t>(std::max<std::int32_t>(m_curveSamples, 2));
  m_curveSamplesCache.resize(samples + 1);
  m_curveLengths.resize(samples + 1);
  // Both ends are sampled, so 24 samples fill 25 entries; each length is the sum of the straight
  // pieces up to that entry.
  for (std::size_t i = 0; i <= samples; ++i) {
    m_curveSamplesCache[i] = Bezier(m_curvePoints, static_cast<float>(i) / static_cast<float>(samples));
    m_curveLengths[i] =
        i == 0 ? 0.0f : m_curveLengths[i - 1] + engine::Vec3::Distance(m_curveSamplesCache[i - 1], m_curveSamplesCache[i]);
  }
  m_totalCurveLength = m_curveLengths.back();
  m_curveElapsed = 0.0f;
  m_curveDuration = TickInterval();
  if (!m_isEntering) SetPosition(m_curveSamplesCache.front());
}

engine::Vec3 ComplexFollower::GetPointAtDistance(float a_distance) const {
  if (m_curveSamplesCache.empty() || m_curveLengths.size() != m_curveSamplesCache.size()) return Position();
  if (a_distance <= 0.0f) return m_curveSamplesCache.front();
  if (a_distance >= m_totalCurveLength) return m_curveSamplesCache.back();
  // Finds the first segment whose end reaches a_distance and interpolates inside it: with lengths
  // 0, 1, 3 and a distance of 2 that is segment 1 at t = 0.5.
  for (std::size_t i = 0; i + 1 < m_curveLengths.size(); ++i) {
    if (m_curveLengths[i + 1] < a_distance) continue;
    const float segment = m_curveLengths[i + 1] - m_curveLengths[i];
    if (segment <= kEpsilon) return m_curveSamplesCache[i + 1];
    const float t = std::clamp((a_distance - m_curveLengths[i]) / segment, 0.0f, 1.0f);
    return Lerp(m_curveSamplesCache[i], m_curveSamplesCache[i + 1], t);
  }
  return m_curveSamplesCache.back();
}

}  // namespace game
