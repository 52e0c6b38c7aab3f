/*
 * Builds the scene objects of the level widget in code and registers that builder under the
 * address by which the widget is instantiated. BuildPlayerLevelCounter puts the counter component
 * on the root, creates the bar and the badge beneath it, and hands the slider and both labels to
 * the component, which writes their content later. The small helpers each add one rect, picture or
 * label and know nothing of the counter.
 */
#include "game/progression/player/player_screens.h"

#include <string>

#include "framework/extensions/extension_methods.h"
#include "game/core/art/art_paths.h"
#include "game/progression/player/ui_player_level_counter.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};

// Anchors and pivot all sit in the middle, so a_centre is an offset from the parent's centre and
// a_size is the full size. The bar at x = 60 with width 320 spans -100 to 220 in a root that spans
// -230 to 230.
engine::UiRect* Place(engine::SceneObject& a_object, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return rect;
}

engine::Image* KitPicture(engine::SceneObject& a_object, const char* a_kitPath) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  // Loading may finish after the return, so the image is passed as a Ref and not as a bare
  // pointer.
  Ferrule::ExtensionMethods::LoadSpriteAsync(engine::Ref<engine::Image>(image),
                                             std::string(ArtPaths::UI_KIT_FOLDER) + a_kitPath + ".png");
  return image;
}

engine::Label* Label(engine::SceneObject& a_object, float a_size) {
  engine::Label* label = a_object.AddComponent<engine::Label>();
  label->SetFontSize(a_size);
  label->SetColor(kText);
  label->SetBold(true);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void BuildPlayerLevelCounter(engine::SceneObject& a_root) {
  Place(a_root, {0.0f, 0.0f}, {460.0f, 120.0f});
  // The component's three references are filled in further down; it tests each one before writing
  // to it.
  UIPlayerLevelCounter* counter = a_root.AddComponent<UIPlayerLevelCounter>();

  engine::SceneObject* bar = engine::SceneObject::Create("XpSlider", &a_root);
  Place(*bar, {60.0f, 0.0f}, {320.0f, 56.0f});
  KitPicture(*bar, "bars/bar_back");
  engine::SceneObject* fill = engine::SceneObject::Create("Fill", bar);
  engine::UiRect* fillRect = fill->AddComponent<engine::UiRect>();
  KitPicture(*fill, "bars/bar_fill_blue");
  engine::Slider* slider = bar->AddComponent<engine::Slider>();
  slider->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  // The bar only displays a value, so the player must not be able to drag it.
  slider->SetInteractable(false);
  slider->SetFill(fillRect);
  counter->m_xpSlider = slider;

  engine::SceneObject* progress = engine::SceneObject::Create("XpProgress", bar);
  Place(*progress, {0.0f, 0.0f}, {300.0f, 56.0f});
  counter->m_xpProgress = Label(*progress, 30.0f);

  engine::SceneObject* badge = engine::SceneObject::Create("Level", &a_root);
  // Spans -230 to -90, which overlaps the first 10 units of the bar.
  Place(*badge, {-160.0f, 0.0f}, {140.0f, 120.0f});
  KitPicture(*badge, "marks/badge");
  engine::SceneObject* levelText = engine::SceneObject::Create("Text", badge);
  Place(*levelText, {0.0f, 0.0f}, {140.0f, 120.0f});
  counter->m_leveCounter = Label(*levelText, 38.0f);
}

void RegisterPlayerScreenTemplates() {
  engine::Templates::Register(std::string(kPlayerLevelCounterAddress), BuildPlayerLevelCounter);
}

}  // namespace game
