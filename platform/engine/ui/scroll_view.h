#pragma once
// ScrollView: moves its content rectangle inside its viewport (its own rectangle unless set)
// by dragging, with inertia after release, and by the mouse wheel. Elastic movement lets the
// content be pulled past its ends and springs it back; clamped movement stops it there.
// The normalised position runs from 0 to 1 on each axis: 0 is the left or bottom end, 1 the
// right or top end. The content is expected to be a direct child of the viewport without
// scale or rotation, as lists are built.
// Its drag and wheel operations are public so that a nested forwarder can hand a drag to
// the scroll view of its choice.

#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"
#include "platform/engine/render/geometry.h"

namespace engine {

class UiRect;

class ScrollView : public Component,
                   public PotentialDragReceiver,
                   public BeginDragReceiver,
                   public DragReceiver,
                   public EndDragReceiver,
                   public ScrollReceiver {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  // Raised with the normalised position whenever the content moved in a frame.
  Event<Vec2> e_onValueChanged;

  UiRect* Content() const { return m_content.Get(); }
  void SetContent(UiRect* a_content) { m_content = a_content; }
  UiRect* Viewport() const;
  void SetViewport(UiRect* a_viewport) { m_viewport = a_viewport; }
  bool Horizontal() const { return m_horizontal; }
  bool Vertical() const { return m_vertical; }
  void SetAxes(bool a_horizontal, bool a_vertical) { m_horizontal = a_horizontal; m_vertical = a_vertical; }
  Movement GetMovement() const { return m_movement; }
  void SetMovement(Movement a_movement) { m_movement = a_movement; }
  float Elasticity() const { return m_elasticity; }
  void SetElasticity(float a_seconds) { m_elasticity = a_seconds > 0.0f ? a_seconds : 0.0f; }
  bool Inertia() const { return m_inertia; }
  void SetInertia(bool a_on) { m_inertia = a_on; }
  // Share of the speed kept after one second of coasting.
  float DecelerationRate() const { return m_deceleration; }
  void SetDecelerationRate(float a_rate) { m_deceleration = std::clamp(a_rate, 0.0f, 1.0f); }
  // Content units per wheel step.
  float ScrollSensitivity() const { return m_sensitivity; }
  void SetScrollSensitivity(float a_units) { m_sensitivity = a_units; }
  Vec2 Velocity() const { return m_velocity; }
  void SetVelocity(Vec2 a_velocity) { m_velocity = a_velocity; }
  void StopMovement() { m_velocity = {}; }
  bool IsDragging() const { return m_dragging; }

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 a_position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float a_value) { SetNormalizedAxis(0, a_value); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float a_value) { SetNormalizedAxis(1, a_value); }

  void OnPotentialDrag(PointerEvent& a_event) override;
  void OnBeginDrag(PointerEvent& a_event) override;
  void OnDrag(PointerEvent& a_event) override;
  void OnEndDrag(PointerEvent& a_event) override;
  void OnScroll(PointerEvent& a_event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // How far the content must move back to sit inside the view, after moving by a_delta.
  Vec2 CalculateOffset(Vec2 a_delta) const;
  void SetContentPosition(Vec2 a_position);
  void SetNormalizedAxis(int a_axis, float a_value);

  Ref<UiRect> m_content;
  Ref<UiRect> m_viewport;
  bool m_horizontal = false;
  bool m_vertical = true;
  Movement m_movement = Movement::Elastic;
  float m_elasticity = 0.1f;
  bool m_inertia = true;
  float m_deceleration = 0.135f;
  float m_sensitivity = 40.0f;
  Vec2 m_velocity;
  bool m_dragging = false;
  Vec2 m_pointerStart;
  Vec2 m_contentStart;
  Vec2 m_previousPosition{NAN, NAN};
};

}  // namespace engine
