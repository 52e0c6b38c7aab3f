#pragma once
// ComplexFollower: makes its object wander around a moving target. It drops in from above,
// then flies along smooth random curves kept inside a rectangle around the target; every
// tick it plans a new curve from where it stands that leaves in the direction it was
// moving, so the path never kinks. The tick interval is also the planned time of a curve.
//
// Rules callers rely on:
// - Without a target nothing moves and no curve is built; set Target (or SetTarget, as the
//   pet does through IWanderingFollower) every tick if the followed object changes.
// - Negative speeds and heights count as 0; the curve radius is at least 0.01, the control
//   points and the samples at least 2 each.
// - Disabling stops the re-planning; enabling again starts a new drop-in.

#include <cstdint>
#include <vector>

#include "framework/ticking/with_ticking_coroutine.h"
#include "game/core/interfaces/battle_interfaces.h"
#include "platform/engine/core/math.h"
#include "platform/engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game {

class ComplexFollower : public Ferrule::WithTickingCoroutine, public IWanderingFollower {
 public:
  // An area from its lower-left corner and size.
  struct Area {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
  };

  // Scene data.
  Area m_offsetRect;  // relative to the target's position
  float m_followSpeed = 1.0f;
  float m_curveRadius = 2.0f;
  float m_spawnHeight = 3.0f;
  float m_spawnMoveSpeed = 3.0f;
  std::int32_t m_curvePointCount = 4;
  std::int32_t m_curveSamples = 24;
  float m_tangentStrength = 0.35f;
  engine::Ref<engine::SceneObject> Target;

  // IWanderingFollower.
  void SetTarget(const engine::Ref<engine::SceneObject>& a_target) override { Target = a_target; }

  bool IsEntering() const { return m_isEntering; }
  bool HasStarted() const { return m_hasStarted; }
  bool HasValidCurve() const;
  const std::vector<engine::Vec3>& CurvePoints() const { return m_curvePoints; }
  const std::vector<engine::Vec3>& CurveSamples() const { return m_curveSamplesCache; }
  float TotalCurveLength() const { return m_totalCurveLength; }
  const engine::Vec3& LastMoveDirection() const { return m_lastMoveDirection; }

  // The point of the current curve at distance a_distance along it.
  engine::Vec3 GetPointAtDistance(float a_distance) const;
  // a_point clamped into the move area in x and y; unchanged without a target.
  engine::Vec3 ClampToArea(const engine::Vec3& a_point) const;
  // Plans a new curve from the current position.
  void BuildCurve();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void TickRoutine() override;

 private:
  void BeginEntry();
  void EntryStep(float a_deltaTime);
  engine::Vec3 RandomPointAround(const engine::Vec3& a_center) const;
  float TickInterval() const;
  engine::Vec3 Position() const;
  void SetPosition(const engine::Vec3& a_position);

  std::vector<engine::Vec3> m_curvePoints;
  std::vector<engine::Vec3> m_curveSamplesCache;
  std::vector<float> m_curveLengths;
  float m_curveDuration = 0.0f;
  float m_curveElapsed = 0.0f;
  float m_totalCurveLength = 0.0f;
  engine::Vec3 m_lastMoveDirection{1.0f, 0.0f, 0.0f};
  engine::Vec3 m_entryTargetPosition;
  bool m_isEntering = false;
  bool m_hasStarted = false;
};

}  // namespace game
