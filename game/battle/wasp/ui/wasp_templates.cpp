/*
 * Builds the object trees of the wasp event in code: the spawner with its wasp, and the reward
 * popup. Each builder creates the objects from the parent down, adds the component that runs them,
 * hands it references to its parts and returns it. Nothing moves or opens here; the wasp and the
 * popup are left inactive until something else starts them.
 */
#include "game/battle/wasp/ui/wasp_templates.h"

#include <string>

#include "framework/ui/ui_show_hide_element.h"
#include "game/battle/wasp/ui_qte.h"
#include "game/battle/wasp/ui_qte_wasp.h"
#include "game/battle/wasp/ui_qte_wasp_popup.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/shop/ui/shop_ui_parts.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kWaspSize = 150.0f;
constexpr float kWindowWidth = 860.0f;
constexpr float kWindowHeight = 820.0f;
constexpr char kWaspArt[] = "Assets/_OrvaneVisual/ART/Effects/wasp.png";
constexpr float kFlightSeconds = 6.0f;
constexpr std::int32_t kRewardHard = 5;

void FlightPoints(engine::SceneObject& a_parent, float a_x, float a_bottom, float a_top) {
  constexpr int kPoints = 3;
  for (int i = 0; i < kPoints; ++i) {
    // Puts each point in the middle of one of three equal bands: from 0 to 900 they land at 150,
    // 450 and 750.
    const float y = a_bottom + (a_top - a_bottom) * (static_cast<float>(i) + 0.5f) / kPoints;
    Child(a_parent, "Point" + std::to_string(i), a_x, y, 0.0f, 0.0f);
  }
}

}  // namespace

UIQTE* BuildWaspSpawner(engine::SceneObject& a_parent, float a_bottom, float a_top) {
  engine::SceneObject* root = Child(a_parent, "QTE", 0.0f, 0.0f, kCanvasWidth, 1920.0f);
  engine::SceneObject* left = Child(*root, "LeftPoints", 0.0f, 0.0f, 0.0f, 0.0f);
  // The points lie at x -150 and 1230, one wasp width outside the canvas. The wasp reaches 75 to
  // either side of its centre, so a flight starts and ends out of sight.
  FlightPoints(*left, -kWaspSize, a_bottom, a_top);
  engine::SceneObject* right = Child(*root, "RightPoints", 0.0f, 0.0f, 0.0f, 0.0f);
  FlightPoints(*right, kCanvasWidth + kWaspSize, a_bottom, a_top);

  engine::Button* button = PictureButton(*root, "Wasp", Sprite(kWaspArt), 0.0f, 0.0f, kWaspSize, kWaspSize);
  engine::SceneObject& waspObject = button->Owner();
  // With the pivot in the centre the wasp's middle sits on the point, and mirroring by a negative
  // x scale turns it in place.
  Rect(waspObject)->SetPivot({0.5f, 0.5f});
  UIQTEWasp* wasp = waspObject.AddComponent<UIQTEWasp>();
  wasp->m_leftPositionsParent = left;
  wasp->m_rightPositionsParents = right;
  wasp->m_duration = kFlightSeconds;
  wasp->m_reward = Ferrule::Item(Constants::Item::Type::BIGNUM, Constants::Item::Id::HARD, kRewardHard);
  // Hidden until BeginPlay switches it on for a flight.
  waspObject.SetActive(false);

  UIQTE* qte = root->AddComponent<UIQTE>();
  qte->m_wasp = wasp;
  return qte;
}

UIQTEWaspPopup* BuildWaspPopup(engine::SceneObject& a_parent) {
  engine::SceneObject* root = engine::SceneObject::Create("QTEWaspPopup", &a_parent);
  root->SetActive(false);
  Fill(*root);
  Picture(*root, nullptr, true)->SetColor(kDim);
  // Centred across the canvas, at (1080 - 860) / 2 = 110, and from 590 to 1410 in height, around y
  // 1000.
  engine::SceneObject* frame =
      Child(*root, "Window", (kCanvasWidth - kWindowWidth) * 0.5f, 1000.0f - kWindowHeight * 0.5f, kWindowWidth, kWindowHeight);
  Picture(*frame, Kit("frames/popup"), true);
  engine::SceneObject* title = Child(*frame, "Title", 60.0f, kWindowHeight - 150.0f, kWindowWidth - 120.0f, 110.0f);
  Text(*title, "Text", "SID_QTE_WASP_TITLE", 56.0f, kInk, true);
  engine::SceneObject* picture = Child(*frame, "Wasp", kWindowWidth * 0.5f - 110.0f, kWindowHeight - 400.0f, 220.0f, 220.0f);
  Picture(*picture, Sprite(kWaspArt));

  UIQTEWaspPopup* popup = root->AddComponent<UIQTEWaspPopup>();
  popup->m_sku = Constants::InApps::ADS_FREE_BUNDLE;
  popup->m_closeButton =
      PictureButton(*frame, "CloseButton", Kit("buttons/close"), kWindowWidth - 110.0f, kWindowHeight - 110.0f, 120.0f, 120.0f);
  engine::SceneObject* reward = Child(*frame, "Reward", 60.0f, kWindowHeight - 500.0f, kWindowWidth - 120.0f, 90.0f);
  popup->m_rewardText = Text(*reward, "Text", "", 60.0f, kInk);

  engine::Button* get = PictureButton(*frame, "GetButton", Kit("buttons/button_green"), kWindowWidth * 0.5f - 190.0f, 190.0f, 380.0f, 124.0f);
  UIAdButton* adButton = get->Owner().AddComponent<UIAdButton>();
  // The same placement the spawner checks before it sends a wasp, so both go by one cap.
  adButton->m_capId = Constants::AdPlacement::QTE_WASP;
  adButton->m_cost = Text(get->Owner(), "Text", "", 40.0f, engine::Color::White());
  popup->m_getButton = adButton;

  // One parent for the buy button and its text, so that the popup can handle the whole offer
  // through m_adsFreeOfferPart.
  engine::SceneObject* adsFree = Child(*frame, "AdsFreeOffer", 60.0f, 40.0f, kWindowWidth - 120.0f, 120.0f);
  engine::Button* buy = PictureButton(*adsFree, "BuyButton", Kit("buttons/button_orange"), kWindowWidth * 0.5f - 250.0f, 10.0f, 380.0f, 100.0f);
  popup->m_buyButton = buy;
  popup->m_cost = Text(buy->Owner(), "Text", "", 34.0f, engine::Color::White());
  engine::SceneObject* adsFreeText = Child(*adsFree, "Text", kWindowWidth * 0.5f + 140.0f, 10.0f, 180.0f, 100.0f);
  Text(*adsFreeText, "Text", "SID_QTE_WASP_NO_ADS", 28.0f, kInk, true);
  popup->m_adsFreeOfferPart = adsFree;

  Ferrule::UIShowHideElement* element = frame->AddComponent<Ferrule::UIShowHideElement>();
  // The window alone grows from nothing, passing full size slightly before it settles (OutBack);
  // the dim background belongs to the root and is not scaled.
  element->bScale = true;
  element->HiddenScale = {0.0f, 0.0f, 1.0f};
  element->Duration = 0.25f;
  element->Ease = engine::Ease::OutBack;
  element->DisableAfterHide = false;
  popup->m_elements = {element};
  return popup;
}

}  // namespace game
