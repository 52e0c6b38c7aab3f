#pragma once
// ScreenStyle: the look of the publisher's on-screen parts (the stand-ins' ad overlay,
// banner strip and consent forms, the game's terms panel): flat shapes on a dark
// blue-grey palette, laid out in units of the 1080x1920 reference canvas so that they read
// the same at 540x960 and at 1080x1920. The helpers build the pieces those screens share.
//
// Rules: every helper puts a UiRect on the object it makes (or is given) and returns the
// component it names; texts never catch the pointer, boxes do unless told otherwise.

#include <string>

#include "platform/engine/core/component.h"
#include "platform/engine/core/math.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace publisher {

struct ScreenStyle {
  // The palette.
  static constexpr engine::Color kBackdrop{0.078f, 0.102f, 0.129f, 1.0f};   // #141a21: full-screen grounds
  static constexpr engine::Color kSurface{0.137f, 0.173f, 0.220f, 1.0f};    // #232c38: windows and cards
  static constexpr engine::Color kRaised{0.200f, 0.247f, 0.306f, 1.0f};     // #333f4e: tracks, badges
  static constexpr engine::Color kSecondary{0.255f, 0.310f, 0.380f, 1.0f};  // #414f61: second buttons
  static constexpr engine::Color kAccent{0.310f, 0.553f, 0.910f, 1.0f};     // #4f8de8: first buttons, progress
  static constexpr engine::Color kText{0.910f, 0.929f, 0.949f, 1.0f};       // #e8edf2
  static constexpr engine::Color kMuted{0.620f, 0.675f, 0.737f, 1.0f};      // #9eacbc
  static constexpr engine::Color kLink{0.553f, 0.722f, 0.961f, 1.0f};       // #8db8f5
  static constexpr engine::Color kDim = engine::Color::Black();             // under dialogs, faded by the popup

  // Type sizes in reference units (half of that in pixels at 540x960).
  static constexpr float kTitleSize = 64.0f;
  static constexpr float kBodySize = 44.0f;
  static constexpr float kButtonSize = 48.0f;
  static constexpr float kSmallSize = 36.0f;

  // Sort orders of the screens' own canvases, above every canvas of the game.
  static constexpr int kTermsPanelOrder = 30000;
  static constexpr int kBannerOrder = 31000;
  static constexpr int kConsentFormOrder = 31500;
  static constexpr int kAdOverlayOrder = 32000;
};

// Marks the root of a stand-in service's own screen (an ad, a banner, a consent form). Those
// come and go on their own, so the game's panels are never put under one.
class ServiceScreen : public engine::Component {};
bool IsServiceScreen(const engine::SceneObject& a_object);

// A top-level screen canvas on the 1080x1920 reference, drawn by a_sortOrder, for a
// service's screen (marked ServiceScreen).
engine::SceneObject* MakeServiceCanvas(const std::string& a_name, int a_sortOrder);
// Puts a canvas on a top-level object that has none (a panel made without a parent).
void MakeCanvasRoot(engine::SceneObject& a_object, int a_sortOrder);

// The object's rectangle fills its parent, less a_inset on every side.
engine::UiRect* FillParent(engine::SceneObject& a_object, float a_inset = 0.0f);
// The object's rectangle of a_size, its pivot at a_anchor of the parent (fractions), moved
// by a_offset; the pivot is the anchor too, so (1, 1) puts it in the top-right corner.
engine::UiRect* AnchorIn(engine::SceneObject& a_object, engine::Vec2 a_anchor, engine::Vec2 a_size, engine::Vec2 a_offset = {});

// A flat box of one colour under a_parent, filling it until placed.
engine::Image* MakeBox(engine::SceneObject* a_parent, const std::string& a_name, engine::Color a_color);
// A text filling a new child of a_parent until placed.
engine::Label* MakeText(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                        engine::Color a_color, engine::HorizontalAlign a_align = engine::HorizontalAlign::Center);
// A flat button: a box of a_fill with its caption centred on it.
engine::Button* MakeButton(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_caption,
                           engine::Color a_fill, engine::Color a_textColor = ScreenStyle::kText);

// The centre of an element on screen, in pixels with y up (where a pointer presses it).
engine::Vec2 ScreenCentre(const engine::UiRect& a_rect);
// The element's rectangle on screen, in pixels with y up.
engine::Rect ScreenRect(const engine::UiRect& a_rect);

}  // namespace publisher
