/*
 * Creates canvases, panels and labels as scene objects and sets their rectangles. FillParent and
 * PlaceIn reuse a rectangle the object already has, so either can be called later on what
 * MakePanel or MakeText returned to lay it out anew.
 */
#include "app/scenes/ui_building.h"

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace app {

engine::SceneObject* MakeScreenCanvas(const std::string& a_name, int a_sortOrder) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name);
  engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortOrder(a_sortOrder);
  canvas->Fit();
  return object;
}

engine::UiRect* FillParent(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // With the anchors on opposite corners the size offset is added to the parent's size, so zero
  // keeps both equal.
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// The pivot is the centre, so half the size is added to the corner: x 35, y 20, width 100, height
// 60 gives the position (85, 50).
engine::UiRect* PlaceIn(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({a_width, a_height});
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

engine::Image* MakePanel(engine::SceneObject* a_parent, const std::string& a_name, engine::Color a_color) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  // No size or position is set here; the caller has to lay the panel out.
  object->AddComponent<engine::UiRect>();
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetColor(a_color);
  image->SetRaycastTarget(false);
  return image;
}

engine::Label* MakeText(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text,
                        float a_size, engine::Color a_color) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  FillParent(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace app
