/*
 * Builds the prompt as a tree of scene objects under a given root and leaves it switched off.
 * Centre and Fill place an object by adding its rect, while Text and MakeButton create a child
 * object, place it with one of those two and return its main component. BuildRateUsPrompt works
 * from the root inwards and hands the parts that UIRateUs works with to its fields as soon as they
 * exist. Registration ties this builder to the prompt's address.
 */
#include "framework/rateus/rate_us_prompt.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "framework/rateus/ui_rate_us.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace Ferrule {
namespace {

constexpr engine::Color kWindow{0.17f, 0.21f, 0.28f, 1.0f};     // dark blue-grey
constexpr engine::Color kTitle{0.95f, 0.96f, 0.98f, 1.0f};
constexpr engine::Color kQuestion{0.78f, 0.82f, 0.89f, 1.0f};
constexpr engine::Color kYes{0.27f, 0.55f, 0.85f, 1.0f};        // the answer we hope for stands out
constexpr engine::Color kNo{0.29f, 0.34f, 0.43f, 1.0f};
constexpr engine::Color kClose{0.23f, 0.28f, 0.36f, 1.0f};
constexpr engine::Color kButtonText{1.0f, 1.0f, 1.0f, 1.0f};

// A rectangle of a_size whose centre sits a_centre away from the centre of its parent.
engine::UiRect* Centre(engine::SceneObject& a_object, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return rect;
}

// Anchors on the parent's opposite corners with a zero size offset make the rect take the parent's
// size.
engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// A label filling a_parent that shows a_text, or with a_localized the localized text of the
// id a_text.
engine::Label* Text(engine::SceneObject& a_parent, const std::string& a_text, float a_size, engine::Color a_color,
                    bool a_localized = true) {
  // The label gets a child object of its own, so the rect and image of a_parent stay as they are.
  engine::SceneObject* object = engine::SceneObject::Create("Text", &a_parent);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetWrap(true);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The label covers its whole parent, so it is kept out of raycasts; on a button the pointer then
  // meets the image beneath it.
  label->SetRaycastTarget(false);
  // LocaleText is given no id here. The id stands only in the label's text, so SetText has to come
  // first.
  if (a_localized) object->AddComponent<LocaleText>();
  return label;
}

// The image gives the button its visible area. The caption is left to the caller, who adds it with
// Text on the button's Owner().
engine::Button* MakeButton(engine::SceneObject& a_window, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                           engine::Color a_color) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_window);
  Centre(*object, a_centre, a_size);
  object->AddComponent<engine::Image>()->SetColor(a_color);
  return object->AddComponent<engine::Button>();
}

}  // namespace

void BuildRateUsPrompt(engine::SceneObject& a_root) {
  Fill(a_root);
  UIRateUs* prompt = a_root.AddComponent<UIRateUs>();

  engine::SceneObject* dim = engine::SceneObject::Create("Background", &a_root);
  Fill(*dim);
  engine::Image* background = dim->AddComponent<engine::Image>();
  // With alpha 0 the layer is present but invisible until its alpha is raised.
  background->SetColor(engine::Color::Black().WithAlpha(0.0f));
  prompt->Background = background;

  engine::SceneObject* window = engine::SceneObject::Create("Window", &a_root);
  // Title, question and buttons are all children of the window, so scaling this rect carries them
  // along.
  prompt->ScalableRect = Centre(*window, {0.0f, 0.0f}, {kRateUsWindowWidth, kRateUsWindowHeight});
  window->AddComponent<engine::Image>()->SetColor(kWindow);
  prompt->InnerCGroup = window->AddComponent<engine::UiGroup>();

  engine::SceneObject* title = engine::SceneObject::Create("Title", window);
  // Offsets count from the window's centre, upwards positive, and the window reaches from -160 to
  // 160. The title covers 66 to 122, the question -34 to 62 and the answer buttons -134 to -70.
  Centre(*title, {0.0f, 94.0f}, {360.0f, 56.0f});
  Text(*title, "SID_RATE_US_TITLE", 30.0f, kTitle)->SetBold(true);

  engine::SceneObject* question = engine::SceneObject::Create("Question", window);
  Centre(*question, {0.0f, 14.0f}, {380.0f, 96.0f});
  Text(*question, "SID_RATE_US_QUESTION", 23.0f, kQuestion);

  engine::Button* no = MakeButton(*window, "NoButton", {-102.0f, -102.0f}, {180.0f, 64.0f}, kNo);
  Text(no->Owner(), "SID_RATE_US_NO", 24.0f, kButtonText);
  prompt->NoButton = no;
  engine::Button* yes = MakeButton(*window, "YesButton", {102.0f, -102.0f}, {180.0f, 64.0f}, kYes);
  Text(yes->Owner(), "SID_RATE_US_YES", 24.0f, kButtonText)->SetBold(true);
  prompt->YesButton = yes;

  const float corner = 26.0f;
  // The centre lies 26 units in from both edges, at (220 - 26, 160 - 26) = (194, 134). Half of the
  // 40 unit button is 20, which leaves a margin of 6.
  engine::Button* close = MakeButton(*window, "CloseButton",
                                     {kRateUsWindowWidth * 0.5f - corner, kRateUsWindowHeight * 0.5f - corner},
                                     {40.0f, 40.0f}, kClose);
  // Not localized, because the argument is the text to show and not an id.
  Text(close->Owner(), "\u00D7", 28.0f, kButtonText, false);  // a multiplication sign as the cross
  prompt->CloseButton = close;

  a_root.SetActive(false);
}

void RegisterRateUsPromptTemplate() { engine::Templates::Register(std::string(kRateUsPromptAddress), BuildRateUsPrompt); }

}  // namespace Ferrule
