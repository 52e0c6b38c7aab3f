/*
 * Assembles the offer popups in code. BuildOfferPopups makes one root with the controller on it,
 * calls a builder for each offer and stores the results in the controller's fields. Each builder
 * gets a hidden popup with its window, title and close button from MakePopup, then adds its own
 * content to the window's frame. The popups are left inactive here; the controller opens them
 * later.
 */
#include "game/economy/offers/ui/offer_templates.h"

#include <string>

#include "framework/ui/ui_show_hide_element.h"
#include "game/core/constants/constants.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/offers/ui_main_offer_popups_controller.h"
#include "game/economy/offers/ui_offer_popup_kinds.h"
#include "game/economy/shop/shop_texts.h"
#include "game/economy/shop/ui/shop_templates.h"
#include "game/economy/shop/ui/shop_ui_parts.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;
namespace InApps = Constants::InApps;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kWindowWidth = 960.0f;
constexpr char kShopArt[] = "Assets/_OrvaneVisual/ART/2D/Shop/";

// Filled by MakePopup for the builder that called it, which needs the frame as the parent of its
// own content.
struct Window {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* frame = nullptr;
  float height = 0.0f;
};

// The dimmed popup with its window centred at a_centreY; the window scales in and out.
template <class T>
T* MakePopup(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_titleSid, float a_height,
             float a_centreY, Window& o_window) {
  engine::SceneObject* root = engine::SceneObject::Create(a_name, &a_parent);
  Fill(*root);
  engine::SceneObject* dim = engine::SceneObject::Create("Dim", root);
  Fill(*dim);
  engine::Image* dimImage = Picture(*dim, nullptr, true);  // nothing behind the popup takes clicks
  dimImage->SetColor(kDim);
  // The window is centred across the canvas, (1080 - 960) / 2 = 60 on each side. A height of 900
  // around a centre of 1000 puts its edge at 1000 - 450 = 550.
  engine::SceneObject* frame =
      Child(*root, "Window", (kCanvasWidth - kWindowWidth) * 0.5f, a_centreY - a_height * 0.5f, kWindowWidth, a_height);
  Picture(*frame, Kit("frames/popup"), true);
  engine::SceneObject* title = Child(*frame, "Title", 60.0f, a_height - 150.0f, kWindowWidth - 120.0f, 110.0f);
  Text(*title, "Text", a_titleSid, 56.0f, kInk, true);
  // Starting at 850 and 120 wide, the button ends at 970 and so overlaps the window's edge at 960
  // by 10.
  engine::Button* close = PictureButton(*frame, "CloseButton", Kit("buttons/close"), kWindowWidth - 110.0f, a_height - 110.0f, 120.0f,
                                        120.0f);

  Ferrule::UIShowHideElement* element = frame->AddComponent<Ferrule::UIShowHideElement>();
  element->bScale = true;
  element->HiddenScale = {0.0f, 0.0f, 1.0f};
  element->Duration = 0.25f;
  element->Ease = engine::Ease::OutBack;
  // The window need not switch itself off, because UIOfferPopup::Toggle disables the whole popup
  // when the hide tween completes.
  element->DisableAfterHide = false;

  T* popup = root->AddComponent<T>();
  popup->m_closeButton = close;
  // Toggle plays the elements of this list. The window is the only one, so the dim backdrop comes
  // and goes with the root and is not animated.
  popup->m_elements = {element};
  // The builders go on filling the popup after this. The price is read from m_sku when the popup
  // is enabled, so the product id must be set before it is shown.
  root->SetActive(false);
  o_window = {root, frame, a_height};
  return popup;
}

// Centred in the window: 960 / 2 - 200 = 280 leaves 280 on both sides of the 400 wide button. The
// price label starts empty, since UIOfferPopup writes it at each enable.
void AddBuyButton(UIOfferPopup& a_popup, const Window& a_window) {
  engine::Button* buy =
      PictureButton(*a_window.frame, "BuyButton", Kit("buttons/button_green"), kWindowWidth * 0.5f - 200.0f, 50.0f, 400.0f, 130.0f);
  a_popup.m_buyButton = buy;
  a_popup.m_cost = Text(buy->Owner(), "Price", "", 50.0f, engine::Color::White());
}

// A bundle offer: its picture, its description and the buy button.
UIOfferPopup* BundleOffer(engine::SceneObject& a_parent, const char* a_sku, const char* a_bundleId) {
  Window window;
  // The bundle id is the stem of the text keys: an id of "abc" gives SID_INAPP_abc_TITLE and
  // SID_INAPP_abc_DESC, so a new bundle needs both texts.
  const std::string key = std::string("INAPP_") + a_bundleId;
  UIOfferPopup* popup = MakePopup<UIOfferPopup>(a_parent, std::string("Offer_") + a_bundleId, "SID_" + key + "_TITLE", 900.0f,
                                               1000.0f, window);
  popup->m_sku = a_sku;
  // The entry of the same product names its picture.
  const std::string productId = a_sku;
  engine::SceneObject* icon = Child(*window.frame, "Icon", kWindowWidth * 0.5f - 170.0f, 390.0f, 340.0f, 340.0f);
  // The file is named after the product id, so changing a product id means renaming its picture
  // too.
  Picture(*icon, Sprite(std::string(kShopArt) + productId + ".png"));
  engine::SceneObject* description = Child(*window.frame, "Description", 80.0f, 200.0f, kWindowWidth - 160.0f, 180.0f);
  Text(*description, "Text", "SID_" + key + "_DESC", 40.0f, kInk, true);
  AddBuyButton(*popup, window);
  return popup;
}

// Makes no entries, only the centred row to hold them and the name of their template. No product
// id or buy button is set on the popup here either.
UIOfferPopup* BoxesOffer(engine::SceneObject& a_parent) {
  Window window;
  auto* popup = MakePopup<UIOfferPopup_Boxes>(a_parent, "Offer_Boxes", ShopTexts::OFFER_BOXES_TITLE, 700.0f, 1000.0f, window);
  engine::SceneObject* entries = Child(*window.frame, "Entries", 40.0f, 60.0f, kWindowWidth - 80.0f, 440.0f);
  engine::HorizontalLayout* row = entries->AddComponent<engine::HorizontalLayout>();
  row->SetSpacing(40.0f);
  row->SetAlignment(engine::ChildAlignment::MiddleCenter);
  popup->m_entryPrefab = ShopTemplates::ENTRY;
  popup->m_entriesParent = entries;
  return popup;
}

UIOfferPopup* WeeklyOffer(engine::SceneObject& a_parent) {
  Window window;
  auto* popup = MakePopup<UIOfferPopup_Weekly>(a_parent, "Offer_Weekly", ShopTexts::OFFER_WEEKLY_TITLE, 1420.0f, 980.0f, window);
  // Two columns a side, drawn at 90 % so that both sides fit the window.
  constexpr float kScale = 0.9f;
  // The width before scaling, as the grid needs it for two cells and a gap: 2 * 236 + 12 = 484,
  // drawn as 435.6.
  constexpr float kSideWidth = 2.0f * 236.0f + 12.0f;
  const auto side = [&](const char* a_name, float a_x) {
    // The position allows for the scale, counting on it to keep the starting corner in place: 1260
    // is drawn as 1134, so a start at 1250 - 1134 = 116 ends at 1250, 20 short of the title at
    // 1420 - 150 = 1270.
    engine::SceneObject* parent = Child(*window.frame, a_name, a_x, 1250.0f - 1260.0f * kScale, kSideWidth, 1260.0f);
    parent->GetTransform().SetLocalScale({kScale, kScale, 1.0f});
    engine::GridLayout* layout = parent->AddComponent<engine::GridLayout>();
    // Four rows take 4 * 300 + 3 * 12 = 1236 of the 1260 height; a fifth would run out of the
    // side.
    layout->SetCellSize({236.0f, 300.0f});
    layout->SetSpacing({12.0f, 12.0f});
    layout->SetConstraint(engine::GridLayout::Constraint::FixedColumns, 2);
    layout->SetAlignment(engine::ChildAlignment::UpperCenter);
    return parent;
  };
  popup->m_leftEntryPrefab = ShopTemplates::ENTRY_WEEKLY;
  popup->m_rightEntryPrefab = ShopTemplates::ENTRY_WEEKLY;
  popup->m_leftParent = side("Left", 24.0f);
  // Uses the drawn width, to mirror the left margin: 960 - 24 - 435.6 = 500.4. The left side ends
  // at 459.6, which leaves 40.8 between the two.
  popup->m_rightParent = side("Right", kWindowWidth - 24.0f - kSideWidth * kScale);
  return popup;
}

// Has both a row for the items and a buy button: the row spans 220 to 520, clear of the button,
// which ends at 50 + 130 = 180.
UIOfferPopup* ForgeOffer(engine::SceneObject& a_parent) {
  Window window;
  auto* popup = MakePopup<UIOfferPopup_Forge>(a_parent, "Offer_Forge", ShopTexts::OFFER_FORGE_TITLE, 760.0f, 1000.0f, window);
  popup->m_sku = OfferTemplates::FORGE_OFFER_SKU;
  engine::SceneObject* entries = Child(*window.frame, "Items", 40.0f, 220.0f, kWindowWidth - 80.0f, 300.0f);
  engine::HorizontalLayout* row = entries->AddComponent<engine::HorizontalLayout>();
  row->SetSpacing(30.0f);
  row->SetAlignment(engine::ChildAlignment::MiddleCenter);
  popup->m_entryPrefab = BoardTemplates::CELL_ITEM;
  popup->m_entryParent = entries;
  AddBuyButton(*popup, window);
  return popup;
}

}  // namespace

UIMainOfferPopupsController* BuildOfferPopups(engine::SceneObject& a_parent) {
  // Set inside the callback through the captured reference, so the return value relies on
  // BuildObject running the callback before it returns.
  UIMainOfferPopupsController* controller = nullptr;
  engine::BuildObject(
      "OfferPopups",
      [&controller](engine::SceneObject& a_root) {
        Fill(a_root);
        controller = a_root.AddComponent<UIMainOfferPopupsController>();
        // The item id given here names the texts. The controller also checks the ids of the
        // ads-free, VIP and raid bundles for ownership before it offers them, so both places must
        // use the same ids.
        controller->m_adsFreeOffer = BundleOffer(a_root, InApps::ADS_FREE_BUNDLE, Constants::Item::Id::ADS_FREE);
        controller->m_vipOffer = BundleOffer(a_root, InApps::VIP_BUNDLE, Constants::Item::Id::VIP);
        controller->m_raidOffer = BundleOffer(a_root, InApps::RAID_BUNDLE, Constants::Item::Id::RAID);
        controller->m_afkOffer = BundleOffer(a_root, InApps::AFK_BUNDLE, Constants::Item::Id::AFK);
        controller->m_boxesOffer = BoxesOffer(a_root);
        controller->m_weeklyOffer = WeeklyOffer(a_root);
        controller->m_forgeOffer = ForgeOffer(a_root);
      },
      &a_parent);
  return controller;
}

}  // namespace game
