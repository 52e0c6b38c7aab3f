#pragma once
// UISafeArea: fits the rectangle of its object to the part of the screen that is free of
// cut-outs, by setting its anchors to the safe area's share of the screen. It reads the safe
// area every frame and applies it only when it changed, so a new window size is picked up on
// the next frame. On the desktop the safe area is the whole window less the edges a banner
// covers. The screens inside are laid out for the whole canvas, so the rectangle keeps the
// size of its parent and is shrunk evenly (never grown) into the safe area, centred there.
//
// Rules:
// - The object must have a UiRect; without one the component logs an error and destroys its
//   object.
// - Without ConformX (ConformY) the rectangle spans the whole width (height).
// - A screen without size leaves the anchors as they are.
// - Sim previews the cut-outs of a phone on the desktop (portrait when the screen is taller
//   than wide); None, the default, uses the real safe area.

#include <array>

#include "platform/engine/core/component.h"
#include "platform/engine/core/ref.h"
#include "platform/engine/render/geometry.h"

namespace engine {
class UiRect;
}

namespace game {

class UISafeArea : public engine::Component {
 public:
  enum class SimDevice { None = 0, NotchedPhone = 1, NotchedPhoneMax = 2 };

  // The safe areas of the simulated phones as fractions of the screen (x, y, width, height):
  // element 0 portrait, element 1 landscape.
  static constexpr std::array<engine::Rect, 2> NSA_NotchedPhone = {
      engine::Rect{0.0f, 0.04187192f, 1.0f, 0.9039409f}, engine::Rect{0.054187194f, 0.056f, 0.89162564f, 0.944f}};
  static constexpr std::array<engine::Rect, 2> NSA_NotchedPhoneMax = {
      engine::Rect{0.0f, 0.03794643f, 1.0f, 0.9129464f},
      engine::Rect{0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}};

  inline static SimDevice Sim = SimDevice::None;

  engine::Ref<engine::UiRect> Panel;  // the rectangle fitted; found on the object at creation
  engine::Rect LastSafeArea;          // the last safe area applied, in screen pixels
  bool ConformX = true;
  bool ConformY = true;

  // Screen pixels between the top of the safe area and the top of the screen.
  float TopCutoutArea() const { return m_topCutoutArea; }
  void SetTopCutoutArea(float a_pixels) { m_topCutoutArea = a_pixels; }

  // The safe area of a screen of a_screenSize whose own safe area is a_screenSafeArea, with
  // the simulated phone in its place when a_sim is set.
  static engine::Rect GetSafeArea(engine::Vec2 a_screenSize, const engine::Rect& a_screenSafeArea, SimDevice a_sim);
  // Reads the safe area of the current screen and applies it when it changed.
  void Refresh();
  // Applies a_area (screen pixels) on a screen of a_screenSize, whatever was applied before.
  void ApplySafeArea(const engine::Rect& a_area, engine::Vec2 a_screenSize);

 protected:
  void OnCreate() override;
  void Update() override { Refresh(); }

 private:
  float m_topCutoutArea = 0.0f;
};

}  // namespace game
