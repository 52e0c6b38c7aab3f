/*
 * Tracks how the player touches a widget and turns that into a tint, a click or a value. Pointer
 * handlers set the pressed and hovered flags, and RefreshTint derives the colour from them and
 * from whether the widget is interactable. The button, toggle and slider add their own result on
 * top. Slider changes all pass through SetValue, which limits the value, redraws the fill and then
 * notifies.
 */
#include "platform/engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/ui_rect.h"

namespace engine {

void Selectable::OnCreate() {
  // A target chosen earlier is kept.
  if (!m_target) m_target = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  // A release or exit may not arrive while disabled, and a leftover flag would show the widget as
  // pressed once it is enabled again.
  m_pressed = false;
  m_hovered = false;
  RefreshTint();
}

void Selectable::SetInteractable(bool a_on) {
  m_interactable = a_on;
  RefreshTint();
}

bool Selectable::IsInteractable() const { return m_interactable && UiGroup::AllowsInteraction(Owner()); }

void Selectable::SetTargetGraphic(Graphic* a_graphic) {
  // The old graphic is no longer refreshed after this, so it would otherwise keep its last tint.
  if (Graphic* old = m_target.Get()) old->SetTint(Color::White());
  m_target = a_graphic;
  RefreshTint();
}

void Selectable::SetTints(Color a_normal, Color a_pressed, Color a_disabled) {
  m_normal = a_normal;
  m_pressedTint = a_pressed;
  m_disabled = a_disabled;
  RefreshTint();
}

void Selectable::RefreshTint() {
  Graphic* target = m_target.Get();
  if (!target) return;
  // Disabled wins over pressed. Update repeats this check, which picks up a change in a group
  // above that calls no setter here.
  if (!IsInteractable()) {
    target->SetTint(m_disabled);
  } else if (IsPressed()) {
    target->SetTint(m_pressedTint);
  } else {
    target->SetTint(m_normal);
  }
}

void Selectable::OnPointerDown(PointerEvent& a_event) {
  if (a_event.button != PointerButton::Left) return;
  m_pressed = true;
  // IsPressed needs both flags, so a press shows even when no enter came before it.
  m_hovered = true;
  RefreshTint();
}

void Selectable::OnPointerUp(PointerEvent&) {
  m_pressed = false;
  RefreshTint();
}

void Selectable::OnPointerEnter(PointerEvent&) {
  m_hovered = true;
  RefreshTint();
}

void Selectable::OnPointerExit(PointerEvent&) {
  // The pressed flag stays set, so sliding off a held widget drops the pressed tint and sliding
  // back restores it.
  m_hovered = false;
  RefreshTint();
}

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) e_onClick.Raise();
}

void Button::OnPointerClick(PointerEvent& a_event) {
  if (a_event.button == PointerButton::Left) Click();
}

void Toggle::SetIsOn(bool a_on, bool a_notify) {
  // Setting the current value again is silent. On a change, the state and check graphic are
  // updated first, so listeners see the new state.
  if (m_on == a_on) return;
  m_on = a_on;
  RefreshCheck();
  if (a_notify) e_onValueChanged.Raise(m_on);
}

void Toggle::SetCheck(Graphic* a_graphic) {
  m_check = a_graphic;
  RefreshCheck();
}

void Toggle::RefreshCheck() {
  if (Graphic* check = m_check.Get()) check->SetEnabled(m_on);
}

void Toggle::OnPointerClick(PointerEvent& a_event) {
  if (a_event.button == PointerButton::Left && IsInteractable()) SetIsOn(!m_on);
}

void Slider::SetRange(float a_min, float a_max) {
  // The minimum is settled first because the maximum is compared with it: (5, 2) becomes 5 to 5.
  // The value is then limited again, which can raise the change event.
  if (!std::isfinite(a_min)) a_min = 0.0f;
  if (!std::isfinite(a_max) || a_max < a_min) a_max = a_min;
  m_min = a_min;
  m_max = a_max;
  SetValue(m_value);
}

void Slider::SetWholeNumbers(bool a_on) {
  m_whole = a_on;
  SetValue(m_value);
}

void Slider::SetValue(float a_value, bool a_notify) {
  float value = std::isnan(a_value) ? m_min : std::clamp(a_value, m_min, m_max);
  // Rounding can leave a fractional range, hence the second clamp: 2.6 in 0 to 2.6 rounds to 3 and
  // returns to 2.6.
  if (m_whole) value = std::clamp(std::nearbyint(value), m_min, m_max);
  const bool changed = value != m_value;
  m_value = value;
  // Refreshed even for an unchanged value, since the range may differ: 5 fills half of 0 to 10 but
  // a quarter of 0 to 20.
  RefreshFill();
  if (changed && a_notify) e_onValueChanged.Raise(m_value);
}

float Slider::NormalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f; }

void Slider::SetNormalizedValue(float a_value) { SetValue(m_min + (m_max - m_min) * a_value); }

void Slider::SetFill(UiRect* a_fill) {
  m_fill = a_fill;
  RefreshFill();
}

void Slider::RefreshFill() {
  if (UiRect* fill = m_fill.Get()) {
    // The right anchor carries the share and the zero offsets add nothing: 3 in a range of 2 to 6
    // puts it at 0.25.
    fill->SetAnchors({0.0f, 0.0f}, {NormalizedValue(), 1.0f});
    fill->SetSizeOffset({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
  }
}

void Slider::SetFromPointer(const PointerEvent& a_event) {
  const UiRect* rect = GetComponent<UiRect>();
  Vec2 local;
  if (!rect || !rect->ScreenToLocal(a_event.position, local)) return;
  const Rect area = rect->LocalRect();
  if (area.width <= 0.0f) return;
  // Local x is measured from the rectangle's own origin, so its left edge is taken off first: x 0
  // in an area from -50 with width 200 gives 0.25.
  SetNormalizedValue(std::clamp((local.x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEvent& a_event) {
  Selectable::OnPointerDown(a_event);
  if (a_event.button == PointerButton::Left && IsInteractable()) SetFromPointer(a_event);
}

// Without the threshold, the value follows the pointer from the smallest movement.
void Slider::OnPotentialDrag(PointerEvent& a_event) { a_event.waitForThreshold = false; }

void Slider::OnDrag(PointerEvent& a_event) {
  if (a_event.button == PointerButton::Left && IsInteractable()) SetFromPointer(a_event);
}

}  // namespace engine
