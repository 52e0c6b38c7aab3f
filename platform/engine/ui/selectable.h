#pragma once
// Selectable: the base of the widgets the player presses (buttons, toggles, sliders, text
// input fields). It is interactable when its own switch is on and no group above it says
// otherwise, and tints its target graphic (its own graphic by default): normal, pressed
// while held, or disabled.

#include "platform/engine/core/component.h"
#include "platform/engine/events/event.h"
#include "platform/engine/input/pointer_receivers.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Selectable : public Component,
                   public PointerDownReceiver,
                   public PointerUpReceiver,
                   public PointerEnterReceiver,
                   public PointerExitReceiver {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool a_on);
  // Own switch and the groups above.
  bool IsInteractable() const;
  bool IsPressed() const { return m_pressed && m_hovered; }

  Graphic* TargetGraphic() const { return m_target.Get(); }
  void SetTargetGraphic(Graphic* a_graphic);
  Color NormalTint() const { return m_normal; }
  Color PressedTint() const { return m_pressedTint; }
  Color DisabledTint() const { return m_disabled; }
  void SetTints(Color a_normal, Color a_pressed, Color a_disabled);

  void OnPointerDown(PointerEvent& a_event) override;
  void OnPointerUp(PointerEvent& a_event) override;
  void OnPointerEnter(PointerEvent& a_event) override;
  void OnPointerExit(PointerEvent& a_event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update() override { RefreshTint(); }
  void RefreshTint();

 private:
  Ref<Graphic> m_target;
  bool m_interactable = true;
  bool m_pressed = false;
  bool m_hovered = false;
  Color m_normal = Color::White();
  Color m_pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color m_disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Button: raises e_onClick when clicked while interactable. Listeners are added and removed
// by identity (see Event).
class Button : public Selectable, public ClickReceiver {
 public:
  Event<> e_onClick;
  // The same as a click by the player (nothing when not interactable).
  void Click();
  void OnPointerClick(PointerEvent& a_event) override;
};

// Toggle: a click flips it; the check graphic shows while it is on.
class Toggle : public Selectable, public ClickReceiver {
 public:
  Event<bool> e_onValueChanged;
  bool IsOn() const { return m_on; }
  // Raises e_onValueChanged when the value changes and a_notify is set.
  void SetIsOn(bool a_on, bool a_notify = true);
  Graphic* Check() const { return m_check.Get(); }
  void SetCheck(Graphic* a_graphic);
  void OnPointerClick(PointerEvent& a_event) override;

 private:
  void RefreshCheck();
  bool m_on = false;
  Ref<Graphic> m_check;
};

// Slider: a value between a minimum and a maximum, set by pressing or dragging along its
// rectangle from left to right. The fill rectangle spans from the left to the value.
class Slider : public Selectable, public PotentialDragReceiver, public DragReceiver {
 public:
  Event<float> e_onValueChanged;
  float Min() const { return m_min; }
  float Max() const { return m_max; }
  // A maximum below the minimum is raised to it.
  void SetRange(float a_min, float a_max);
  float Value() const { return m_value; }
  // Clamped into the range (rounded when whole numbers are on); NaN reads as the minimum.
  void SetValue(float a_value, bool a_notify = true);
  float NormalizedValue() const;
  void SetNormalizedValue(float a_value);
  bool WholeNumbers() const { return m_whole; }
  void SetWholeNumbers(bool a_on);
  UiRect* Fill() const { return m_fill.Get(); }
  void SetFill(UiRect* a_fill);

  void OnPointerDown(PointerEvent& a_event) override;
  void OnPotentialDrag(PointerEvent& a_event) override;
  void OnDrag(PointerEvent& a_event) override;

 private:
  void SetFromPointer(const PointerEvent& a_event);
  void RefreshFill();
  float m_min = 0.0f;
  float m_max = 1.0f;
  float m_value = 0.0f;
  bool m_whole = false;
  Ref<UiRect> m_fill;
};

}  // namespace engine
