/*
 * Builds in code the toast, the group of flying icons and the single icon, each on a root object
 * it is given. Registration ties each builder to a path, and must come before anything asks for
 * that path. The group carries the path of the icon template, so one loaded group can make its own
 * icons.
 */
#include "game/core/ui/shell/ui_templates.h"

#include <string>

#include "framework/ui/ui_popup_message.h"
#include "framework/ui/ui_show_hide_element.h"
#include "framework/vfx/ui_res_vfx_async.h"
#include "framework/vfx/ui_res_vfx_bunch_async.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

// Sizes in units of the 1080x1920 reference canvas.
constexpr engine::Vec2 kToastSize{820.0f, 132.0f};
constexpr float kToastTextSize = 42.0f;
constexpr engine::Vec2 kIconSize{84.0f, 84.0f};
constexpr engine::Color kToastText{0.953f, 0.906f, 0.800f, 1.0f};  // the interface's paper colour

engine::SpritePtr UiKitSprite(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

void BuildToast(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset(kToastSize);
  engine::Image* frame = a_root.AddComponent<engine::Image>();
  frame->SetSprite(UiKitSprite("frames/toast"));
  // The toast lies over other elements, and this lets clicks pass through it.
  frame->SetRaycastTarget(false);
  // Starts at the same scale as HiddenScale below, so the toast isn't seen at full size before its
  // show animation.
  a_root.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

  engine::SceneObject* textObject = engine::SceneObject::Create("Text", &a_root);
  engine::UiRect* textRect = textObject->AddComponent<engine::UiRect>();
  textRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The anchors stretch the text over the whole frame, and the negative offset narrows it: 820 -
  // 48 leaves 772 units for the text.
  textRect->SetSizeOffset({-48.0f, 0.0f});
  engine::Label* text = textObject->AddComponent<engine::Label>();
  text->SetFontSize(kToastTextSize);
  text->SetBold(true);
  text->SetColor(kToastText);
  text->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);

  Ferrule::UIShowHideElement* element = a_root.AddComponent<Ferrule::UIShowHideElement>();
  element->bScale = true;
  element->HiddenScale = {0.0f, 0.0f, 1.0f};
  element->Duration = 0.2f;
  // OutBack runs slightly past full size and settles back, which gives the toast a small bounce.
  element->Ease = engine::Ease::OutBack;
  // Added last because it is handed both the animated element and the label made above.
  Ferrule::UIPopupMessage* toast = a_root.AddComponent<Ferrule::UIPopupMessage>();
  toast->SHE = element;
  toast->Description = text;
}

void BuildIconsGroup(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>();
  engine::Canvas* canvas = a_root.AddComponent<engine::Canvas>();
  canvas->SetSortOrder(kFlyingIconsCanvasOrder);
  // Placed now, so that the icons made under it land where they are put.
  canvas->Fit();
  a_root.AddComponent<Ferrule::UIResVFXBunchAsync>()->ResVFXAsyncAddressablePath = Constants::Path::VFX_RES_PREFAB;
}

void BuildIcon(engine::SceneObject& a_root) {
  a_root.AddComponent<engine::UiRect>()->SetSizeOffset(kIconSize);
  // Flying icons cross buttons on their way, and must not catch the clicks meant for them.
  a_root.AddComponent<engine::Image>()->SetRaycastTarget(false);
  Ferrule::UIResVFXAsync* icon = a_root.AddComponent<Ferrule::UIResVFXAsync>();
  icon->DistortRange = {220.0f, 180.0f, 0.0f};  // reference units around the start
  icon->MiddlePointOffset = {-120.0f, 90.0f, 0.0f};
  icon->AudioSound = Constants::Sounds::CURRENCY_ADD;
}

}  // namespace

// These are the same path constants that the loading code uses, so a template and its users can't
// drift apart.
void RegisterMainUiTemplates() {
  engine::Templates::Register(Constants::Path::UI_POPUP_MESSAGE_PREFAB, BuildToast);
  engine::Templates::Register(Constants::Path::VFX_RES_BUNCH_PREFAB, BuildIconsGroup);
  engine::Templates::Register(Constants::Path::VFX_RES_PREFAB, BuildIcon);
}

}  // namespace game
