/*
 * Builds the common pieces of the service screens: canvases, boxes, texts and buttons, placed by
 * two layout helpers. MakeServiceCanvas makes a marked root, the Make functions hang children
 * below it, and IsServiceScreen later finds the mark from any depth. The helpers reuse a component
 * that is already there, so they can be called again on the same object.
 */
#include "publisher/screens/screen_style.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace publisher {

// Starts with the object itself and climbs to the root, so the marked canvas and everything below
// it count.
bool IsServiceScreen(const engine::SceneObject& a_object) {
  for (const engine::SceneObject* at = &a_object; at; at = at->Parent()) {
    if (at->GetComponent<ServiceScreen>()) return true;
  }
  return false;
}

engine::SceneObject* MakeServiceCanvas(const std::string& a_name, int a_sortOrder) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name);
  MakeCanvasRoot(*object, a_sortOrder);
  // This mark is what IsServiceScreen looks for; a root made by MakeCanvasRoot alone does not
  // carry it.
  object->AddComponent<ServiceScreen>();
  return object;
}

void MakeCanvasRoot(engine::SceneObject& a_object, int a_sortOrder) {
  engine::Canvas* canvas = a_object.GetComponent<engine::Canvas>();
  if (!canvas) canvas = a_object.AddComponent<engine::Canvas>();
  canvas->SetSortOrder(a_sortOrder);
  canvas->Fit();
}

engine::UiRect* FillParent(engine::SceneObject& a_object, float a_inset) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 0.5f});
  // With the anchors on opposite corners the size is an offset from the parent's size. An inset of
  // 10 makes the box 20 smaller each way, and the centred pivot leaves 10 on every side.
  rect->SetSizeOffset({-2.0f * a_inset, -2.0f * a_inset});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::UiRect* AnchorIn(engine::SceneObject& a_object, engine::Vec2 a_anchor, engine::Vec2 a_size, engine::Vec2 a_offset) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors(a_anchor, a_anchor);
  // The pivot equals the anchor, so an anchor of {1, 1} puts the box's own {1, 1} corner on the
  // parent's, and a_offset moves it from there.
  rect->SetPivot(a_anchor);
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_offset);
  return rect;
}

engine::Image* MakeBox(engine::SceneObject* a_parent, const std::string& a_name, engine::Color a_color) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  // The box fills its parent at first; a caller can place it anew with AnchorIn or an inset, which
  // change the same UiRect.
  FillParent(*object);
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetColor(a_color);
  return image;
}

engine::Label* MakeText(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                        engine::Color a_color, engine::HorizontalAlign a_align) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  FillParent(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  label->SetWrap(true);
  // Texts are never typed by the player here, but "<" in an ad unit id must not read as markup.
  label->SetRichText(false);
  // The text covers its whole parent, so as a target it would take the clicks meant for a button
  // under it.
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* MakeButton(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_caption,
                           engine::Color a_fill, engine::Color a_textColor) {
  engine::Image* box = MakeBox(a_parent, a_name, a_fill);
  // The button sits on the object of its image, and the caption is a child, so moving or hiding
  // that object takes all three along.
  engine::Button* button = box->Owner().AddComponent<engine::Button>();
  MakeText(&box->Owner(), "Caption", a_caption, ScreenStyle::kButtonSize, a_textColor)->SetBold(true);
  return button;
}

// The bounds of all corners, so a turned rectangle gives the upright one around it.
engine::Rect ScreenRect(const engine::UiRect& a_rect) { return engine::Bounds(a_rect.WorldCorners()); }

engine::Vec2 ScreenCentre(const engine::UiRect& a_rect) { return ScreenRect(a_rect).Center(); }

}  // namespace publisher
