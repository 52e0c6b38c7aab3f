#include "game/core/tutorial/hints_templates.h"

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/tutorial/hints_0.h"
#include "game/core/tutorial/ui_hint_message.h"
#include "game/core/tutorial/ui_hint_pointer.h"
#include "game/core/tutorial/ui_hints_base.h"
#include "game/core/tutorial/ui_hints_complete_tutorial_popup.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using Step = Hints_0::Step;

// The main screen on the 1080x1920 reference canvas, from the bottom: the menu bar and its
// six buttons.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kMenuBarHeight = 172.0f;
constexpr float kMenuButtonWidth = kCanvasWidth / 6.0f;

// The message sits on the lower edge of the battle, clear of the board and of the battle's
// own button column on the right; while the squad cell's popup is open it moves below the
// popup, over the board's buttons that the popup's shade holds shut anyway.
constexpr engine::Vec2 kBannerCentre{470.0f, 1160.0f};
constexpr engine::Vec2 kBannerUnderPopupCentre{540.0f, 420.0f};
// The skins panel and the forge's compare popup cover the middle of the screen: their
// messages sit over the menu bar, clear of the set buttons and the compared pieces.
constexpr engine::Vec2 kBannerOverMenuCentre{540.0f, 110.0f};
constexpr engine::Vec2 kBannerSize{880.0f, 190.0f};
constexpr float kMessageTextSize = 40.0f;
constexpr float kMessageTick = 0.03f;  // seconds a character
constexpr float kMessageDelay = 0.2f;
constexpr engine::Color kMessageText{0.953f, 0.906f, 0.800f, 1.0f};  // the interface's paper colour
constexpr engine::Color kCover{0.0f, 0.0f, 0.0f, 0.35f};

// The pointing hand is 160x200 with its fingertip 30 from its top-left corner.
constexpr engine::Vec2 kHandSize{160.0f, 200.0f};
constexpr engine::Vec2 kHandTip{30.0f / 160.0f, 1.0f - 30.0f / 200.0f};

engine::SpritePtr KitSprite(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// A rectangle by its centre and size on the reference canvas (the overlay fills it).
engine::UiRect* Place(engine::SceneObject& a_object, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::UiRect* rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return rect;
}

// A piece that catches the clicks on what it covers and asks to finish the tutorial first.
void MakeCover(engine::SceneObject& a_parent, const std::string& a_step, float a_left, float a_width) {
  engine::SceneObject* object = engine::SceneObject::Create(a_step, &a_parent);
  Place(*object, {a_left + a_width * 0.5f, kMenuBarHeight * 0.5f}, {a_width, kMenuBarHeight});
  object->AddComponent<engine::Image>()->SetColor(kCover);
  object->AddComponent<UIHintsCompleteTutorialPopup>();
  object->SetActive(false);
}

void MakeMessage(engine::SceneObject& a_parent, const std::string& a_step) {
  engine::SceneObject* banner = engine::SceneObject::Create(a_step, &a_parent);
  const bool underPopup =
      a_step == Step::SKINS_CLICK || a_step == Step::CLOSE_CELL_UNIT_INFO || a_step == Step::FORGE_CLICK;
  const bool overMenu = a_step == Step::SET_SKIN || a_step == Step::EQUIP_1;
  const engine::Vec2 centre = overMenu ? kBannerOverMenuCentre : underPopup ? kBannerUnderPopupCentre : kBannerCentre;
  Place(*banner, centre, kBannerSize);
  engine::Image* frame = banner->AddComponent<engine::Image>();
  frame->SetSprite(KitSprite("frames/tooltip"));
  banner->AddComponent<UIHintsCompleteTutorialPopup>();

  engine::SceneObject* textObject = engine::SceneObject::Create("Text", banner);
  engine::UiRect* textRect = textObject->AddComponent<engine::UiRect>();
  textRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  textRect->SetSizeOffset({-72.0f, -40.0f});
  engine::Label* label = textObject->AddComponent<engine::Label>();
  label->SetFontSize(kMessageTextSize);
  label->SetBold(true);
  label->SetColor(kMessageText);
  label->SetWrap(true);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  label->SetText(FirstTutorialMessageSid(a_step));  // the id, which LocaleText replaces
  textObject->AddComponent<Ferrule::LocaleText>();
  UIHintMessage* message = textObject->AddComponent<UIHintMessage>();
  message->m_message = engine::Ref<engine::Label>(label);
  message->InitialDelayTimeInSec = kMessageDelay;
  message->TickDeltaTimeInSec = kMessageTick;
  banner->SetActive(false);
}

UIHintPointer* MakePointer(engine::SceneObject& a_parent, const std::string& a_name) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  engine::UiRect* rect = Place(*object, {0.0f, 0.0f}, kHandSize);
  rect->SetPivot(kHandTip);
  engine::Image* hand = object->AddComponent<engine::Image>();
  hand->SetSprite(KitSprite("marks/hand"));
  hand->SetRaycastTarget(false);  // the player drags and clicks through it
  UIHintPointer* pointer = object->AddComponent<UIHintPointer>();
  object->SetActive(false);
  return pointer;
}

void BuildOverlay(engine::SceneObject& a_root) {
  engine::UiRect* rect = a_root.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  UIHintsBase* overlay = a_root.AddComponent<UIHintsBase>();

  engine::SceneObject* blockers = engine::SceneObject::Create("Blockers", &a_root);
  engine::UiRect* blockersRect = blockers->AddComponent<engine::UiRect>();
  blockersRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  blockersRect->SetSizeOffset({0.0f, 0.0f});
  overlay->m_raycastBlockersParent = engine::Ref<engine::SceneObject>(blockers);

  for (const std::string& step : FirstTutorialSteps()) {
    if (step == Step::FORGE_CLICK) {
      // Only the equipment panel's button stays free.
      MakeCover(*blockers, step, 0.0f, kMenuButtonWidth);
      MakeCover(*blockers, step, 2.0f * kMenuButtonWidth, 4.0f * kMenuButtonWidth);
    } else {
      MakeCover(*blockers, step, 0.0f, kCanvasWidth);
    }
    // After the covers, so that a message over the menu bar is not shaded by them.
    MakeMessage(*blockers, step);
  }
  overlay->m_dragAndDropPointer = engine::Ref<UIHintPointer>(MakePointer(a_root, "DragPointer"));
  overlay->m_clickPointer = engine::Ref<UIHintPointer>(MakePointer(a_root, "ClickPointer"));
}

void BuildFirstHint(engine::SceneObject& a_root) {
  Hints_0* hint = a_root.AddComponent<Hints_0>();
  hint->m_steps = FirstTutorialSteps();
  hint->m_uiPrefab = kFirstHintOverlayAddress;
}

}  // namespace

std::vector<std::string> FirstTutorialSteps() {
  // Each step of a pair that one event completes follows its partner directly; the cell
  // popup is closed after the skin was set in it.
  return {Step::BUY_1,       Step::BUY_2,    Step::MERGE,
          Step::MERGE_2,     Step::WAIT,     Step::EQUIP_CELL_CLICK,
          Step::SKINS_CLICK, Step::SET_SKIN, Step::CLOSE_CELL_UNIT_INFO,
          Step::FORGE_CLICK, Step::FORGE_1,  Step::EQUIP_1};
}

std::string FirstTutorialMessageSid(const std::string& a_step) { return "SID_HINT_0_" + a_step; }

void RegisterHintTemplates() {
  engine::Templates::Register(kFirstHintAddress, BuildFirstHint);
  engine::Templates::Register(kFirstHintOverlayAddress, BuildOverlay);
}

}  // namespace game
