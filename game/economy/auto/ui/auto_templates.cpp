/*
 * Builds in code the object trees of the automatic-feature switch and of three popups: the one
 * that offers a feature, the super merge and the cell upgrade. Each popup starts from MakeWindow,
 * which gives a hidden root with a dimmed back and a framed window; its builder fills the frame,
 * puts the popup component on the root and hands it the parts it drives. The switch is activated
 * once it is complete, while the popups are returned hidden and wait for their first show. Views
 * that belong to other modules come from registered templates and are left out when the template
 * is not there.
 */
#include "game/economy/auto/ui/auto_templates.h"

#include <string>

#include "framework/ui/ui_show_hide_element.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/auto/ui/ui_auto_item_buy_button.h"
#include "game/economy/auto/ui/ui_auto_item_info_parts.h"
#include "game/economy/auto/ui/ui_auto_item_info_popup.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/board/ui_super_merge.h"
#include "game/economy/board/ui_unit_cell_info.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/shop/ui/shop_ui_parts.h"
#include "game/progression/upgrades/ui_slot_upgrade.h"
#include "game/progression/upgrades/upgrades_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

using namespace shop_ui;
namespace Type = Constants::Item::Type;
namespace Id = Constants::Item::Id;

// The layout is written in canvas units. The window leaves (1080 - 960) / 2 = 60 free on either
// side.
constexpr float kCanvasWidth = 1080.0f;
constexpr float kWindowWidth = 960.0f;

// Addresses one sprite inside the text icon atlas: the atlas path followed by the key in brackets,
// as in [AUTO_PET_MAIN].
engine::SpritePtr TextIcon(const std::string& a_key) {
  return engine::SpriteCache::Shared().Load(std::string(Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[" + a_key + "]");
}

// Hands the pieces of a fresh window from MakeWindow to a builder. The pointers own nothing, and
// element stays null unless ScaleInOut is called.
struct Window {
  engine::SceneObject* root = nullptr;
  engine::SceneObject* frame = nullptr;
  engine::Button* close = nullptr;
  Ferrule::UIShowHideElement* element = nullptr;
};

// A dimmed popup with its window centred at a_centreY and its title; it starts hidden.
Window MakeWindow(engine::SceneObject& a_parent, const std::string& a_name, const std::string& a_titleSid, float a_height,
                  float a_centreY) {
  Window window;
  window.root = engine::SceneObject::Create(a_name, &a_parent);
  // Built hidden, so that the popup comes into being with its fields set, on its first show.
  window.root->SetActive(false);
  Fill(*window.root);
  engine::SceneObject* dim = engine::SceneObject::Create("Dim", window.root);
  Fill(*dim);
  Picture(*dim, nullptr, true)->SetColor(kDim);  // nothing behind the popup takes clicks
  // The centre is turned into a lower edge: a height of 1180 around 960 starts at 960 - 590 = 370.
  window.frame = Child(*window.root, "Window", (kCanvasWidth - kWindowWidth) * 0.5f, a_centreY - a_height * 0.5f,
                       kWindowWidth, a_height);
  Picture(*window.frame, Kit("frames/popup"), true);
  engine::SceneObject* title = Child(*window.frame, "Title", 60.0f, a_height - 150.0f, kWindowWidth - 120.0f, 110.0f);
  // The last argument is on only when a title id is given. The feature popup gives none, because
  // its title depends on the feature being shown.
  Text(*title, "Text", a_titleSid, 56.0f, kInk, !a_titleSid.empty());
  // At 120 wide and placed 110 before the edge, the button reaches 10 units beyond the frame, so
  // it sits over the corner.
  window.close = PictureButton(*window.frame, "CloseButton", Kit("buttons/close"), kWindowWidth - 110.0f, a_height - 110.0f,
                               120.0f, 120.0f);
  return window;
}

// Adds the scaling to the frame and not to the root, so the window grows and shrinks while the
// dimmed back keeps covering the screen. OutBack runs a little past full size before it settles.
void ScaleInOut(Window& a_window) {
  a_window.element = a_window.frame->AddComponent<Ferrule::UIShowHideElement>();
  a_window.element->bScale = true;
  a_window.element->HiddenScale = {0.0f, 0.0f, 1.0f};
  a_window.element->Duration = 0.25f;
  a_window.element->Ease = engine::Ease::OutBack;
  a_window.element->DisableAfterHide = false;
}

// Shared by the feature popup and the super merge popup, so a change here shows in both.
UIAdButton* MakeAdButton(engine::SceneObject& a_parent, float a_x, float a_y, float a_width, float a_height) {
  engine::Button* button = PictureButton(a_parent, "AdButton", Kit("buttons/button_green"), a_x, a_y, a_width, a_height);
  engine::SceneObject& object = button->Owner();
  UIAdButton* ad = object.AddComponent<UIAdButton>();
  // PictureButton puts its image on the button's own object, so the ad button can swap that
  // image's picture later.
  ad->m_background = object.GetComponent<engine::Image>();
  ad->m_backgrounds = {Kit("buttons/button_green"), Kit("buttons/button_grey"), Kit("buttons/button_grey")};
  ad->m_cost = Text(object, "Label", "SID_FREE", 46.0f, engine::Color::White(), true);
  return ad;
}

// The label starts blank, as its text depends on the feature; the part that receives it sets the
// text. Wrapping keeps long translations inside the column.
engine::Label* Description(engine::SceneObject& a_parent, float a_x, float a_y, float a_width, float a_height) {
  engine::SceneObject* object = Child(a_parent, "Description", a_x, a_y, a_width, a_height);
  engine::Label* label = Text(*object, "Text", "", 38.0f, kInk);
  label->SetWrap(true);
  return label;
}

}  // namespace

// Measures are shares of a_size, so the switch keeps its proportions at any size. At 200 the bar
// starts at 12, 12 and is 176 wide and 48 high.
UIAutoItemBuyButton* BuildAutoItemButton(engine::SceneObject& a_parent, const Ferrule::Item& a_item, float a_x, float a_y,
                                         float a_size) {
  engine::SceneObject* object = Child(a_parent, "Auto_" + a_item.type, a_x, a_y, a_size, a_size);
  // Stays inactive until the last field is set, so the switch does not start up without its item,
  // bar and toggles.
  object->SetActive(false);
  Picture(*object, Kit("buttons/button_square_orange"), true);
  object->AddComponent<engine::Button>();
  engine::SceneObject* icon = Child(*object, "Icon", a_size * 0.18f, a_size * 0.30f, a_size * 0.64f, a_size * 0.64f);
  // The pair of type and id is the icon's key, so a feature needs a sprite of that name, such as
  // AUTO_BUY_MERGE_OBJECT.
  Picture(*icon, TextIcon(a_item.TypeIDPair()));
  engine::SceneObject* off = Child(*object, "Off", a_size * 0.62f, a_size * 0.70f, a_size * 0.40f, a_size * 0.26f);
  Picture(*off, Kit("bars/toggle_off"));
  // Takes exactly the place of the off picture, because the switch shows one of the two at a time.
  engine::SceneObject* on = Child(*object, "On", a_size * 0.62f, a_size * 0.70f, a_size * 0.40f, a_size * 0.26f);
  Picture(*on, Kit("bars/toggle_on"));

  engine::SceneObject* bar = Child(*object, "Remained", a_size * 0.06f, a_size * 0.06f, a_size * 0.88f, a_size * 0.24f);
  Picture(*bar, Kit("bars/bar_back"));
  engine::SceneObject* fillObject = Child(*bar, "Fill", 0.0f, 0.0f, a_size * 0.88f, a_size * 0.24f);
  engine::Image* fill = Picture(*fillObject, Kit("bars/bar_fill_green"));
  engine::Slider* slider = bar->AddComponent<engine::Slider>();
  // The slider only displays the time left and must not be dragged. The equal white tints keep its
  // colours the same when it takes no input.
  slider->SetInteractable(false);
  slider->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  // The bar takes a share from 0 to 1, not seconds, so the switch has to scale the time left
  // before it sets the value.
  slider->SetRange(0.0f, 1.0f);
  slider->SetFill(fillObject->GetComponent<engine::UiRect>());
  engine::Label* time = Text(*bar, "Time", "", a_size * 0.16f, engine::Color::White());
  time->SetBold(true);

  UIAutoItemBuyButton* button = object->AddComponent<UIAutoItemBuyButton>();
  button->m_itemOfInterest = a_item;
  button->m_background = object->GetComponent<engine::Image>();
  button->m_remainedSlider = slider;
  button->m_remainedTime = time;
  // The same image the slider stretches; the switch also needs it directly, to turn the fill grey
  // during a pause.
  button->m_fillImage = fill;
  button->m_offToggle = off;
  button->m_onToggle = on;
  object->SetActive(true);
  return button;
}

UIAutoItemInfoPopup* BuildAutoItemInfoPopup(engine::SceneObject& a_parent) {
  constexpr float kHeight = 1180.0f;
  // Gives no title id here, since the popup writes the title itself for each feature it shows.
  Window window = MakeWindow(a_parent, "AutoItemInfoPopup", "", kHeight, 960.0f);
  ScaleInOut(window);
  // The name has to match the one given in MakeWindow, because the label is looked up by it.
  engine::Label* title = window.frame->FindChild("Title")->GetComponentInChildren<engine::Label>();

  std::vector<engine::Ref<engine::SceneObject>> illustrations;
  // The order has to stay buy, merge, forge, pet: the popup picks an illustration by its position.
  // The four lie on the same spot, and the popup shows only the one that fits.
  const char* keys[] = {"AUTO_BUY_MERGE_OBJECT", "AUTO_MERGE_MERGE_OBJECT", "AUTO_FORGE_FORGE", "AUTO_PET_MAIN"};
  for (const char* key : keys) {
    engine::SceneObject* art = Child(*window.frame, std::string("Art_") + key, kWindowWidth * 0.5f - 130.0f, kHeight - 440.0f,
                                     260.0f, 260.0f);
    Picture(*art, TextIcon(key));
    illustrations.emplace_back(art);
  }

  // The ad half on the left, the paid half on the right.
  constexpr float kPartWidth = 420.0f;
  engine::SceneObject* adObject = Child(*window.frame, "AdPart", 40.0f, 60.0f, kPartWidth, 580.0f);
  Picture(*adObject, Kit("frames/row"));
  UIAutoItemInfo_Ad* ad = adObject->AddComponent<UIAutoItemInfo_Ad>();
  ad->m_description = Description(*adObject, 24.0f, 190.0f, kPartWidth - 48.0f, 360.0f);
  ad->m_adButton = MakeAdButton(*adObject, 40.0f, 30.0f, kPartWidth - 80.0f, 130.0f);

  // Starts at 960 - 40 - 420 = 500, while the ad part ends at 40 + 420 = 460, so the halves have a
  // gap of 40 between them and the same margin outside.
  engine::SceneObject* inAppObject = Child(*window.frame, "InAppPart", kWindowWidth - 40.0f - kPartWidth, 60.0f, kPartWidth, 580.0f);
  Picture(*inAppObject, Kit("frames/row"));
  UIAutoItemInfo_InApp* inApp = inAppObject->AddComponent<UIAutoItemInfo_InApp>();
  inApp->m_description = Description(*inAppObject, 24.0f, 190.0f, kPartWidth - 48.0f, 360.0f);
  engine::Button* buy = PictureButton(*inAppObject, "BuyButton", Kit("buttons/button_blue"), 40.0f, 30.0f, kPartWidth - 80.0f, 130.0f);
  inApp->m_buyButton = buy;
  inApp->m_buyCost = Text(buy->Owner(), "Price", "", 46.0f, engine::Color::White());
  // Covers the same rectangle as the buy button. The part shows the button while the product is on
  // offer and this mark once it is owned.
  engine::SceneObject* check = Child(*inAppObject, "Checkmark", 40.0f, 30.0f, kPartWidth - 80.0f, 130.0f);
  Picture(*check, Kit("buttons/button_grey"));
  Text(*check, "Text", "SID_OWNED", 46.0f, engine::Color::White(), true);
  inApp->m_checkmarkObject = check;

  UIAutoItemInfoPopup* popup = window.root->AddComponent<UIAutoItemInfoPopup>();
  popup->m_closeButton = window.close;
  // The popup plays its show and hide through this list, so the scaling made above takes effect
  // only when it is entered here.
  popup->m_elements = {window.element};
  popup->m_title = title;
  popup->m_adPart = ad;
  popup->m_inAppPart = inApp;
  popup->m_titleIllustrations = std::move(illustrations);
  window.root->SetActive(false);
  return popup;
}

UISuperMerge* BuildSuperMergePopup(engine::SceneObject& a_parent) {
  constexpr float kHeight = 900.0f;
  Window window = MakeWindow(a_parent, "SuperMergePopup", "SID_SUPER_MERGE_TITLE", kHeight, 960.0f);
  engine::SceneObject* description = Child(*window.frame, "Description", 60.0f, kHeight - 260.0f, kWindowWidth - 120.0f, 100.0f);
  Text(*description, "Text", "SID_SUPER_MERGE_DESC", 40.0f, kInk, true)->SetWrap(true);
  engine::SceneObject* slot = Child(*window.frame, "Gun", kWindowWidth * 0.5f - 150.0f, 260.0f, 300.0f, 300.0f);
  Picture(*slot, Kit("cells/cell_highlight"));
  std::vector<engine::Ref<UICellItem>> views;
  // The cell view belongs to the board and is made only when its template is registered. Otherwise
  // the list stays empty and the popup is built without a gun picture.
  if (engine::Templates::IsRegistered(BoardTemplates::CELL_ITEM)) {
    if (engine::SceneObject* view = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM, slot)) {
      Fill(*view);
      if (UICellItem* item = view->GetComponent<UICellItem>()) views.emplace_back(item);
    }
  }
  // This window is not given to ScaleInOut, so there is no element to hand on and the popup
  // appears without the scaling.
  UISuperMerge* popup = window.root->AddComponent<UISuperMerge>();
  popup->m_closeButton = window.close;
  popup->m_getButton = MakeAdButton(*window.frame, kWindowWidth * 0.5f - 220.0f, 70.0f, 440.0f, 140.0f);
  popup->m_cellItems = std::move(views);
  window.root->SetActive(false);
  return popup;
}

UIUnitCellInfo* BuildUnitCellInfoPopup(engine::SceneObject& a_parent) {
  constexpr float kHeight = 760.0f;
  Window window = MakeWindow(a_parent, "UnitCellInfoPopup", "SID_CELL_UPGRADE_TITLE", kHeight, 960.0f);
  UIUnitCellInfo* popup = window.root->AddComponent<UIUnitCellInfo>();
  popup->m_closeButton = window.close;
  engine::SceneObject* unitInfo = Child(*window.frame, "UnitInfo", 90.0f, 330.0f, kWindowWidth - 180.0f, 240.0f);
  Picture(*unitInfo, Kit("cells/cell_squad"));
  // The row is drawn at nine tenths of its usual width, and half of the width left over goes to
  // either side to centre it.
  engine::SceneObject* row = Child(*window.frame, "SlotUpgrade", (kWindowWidth - kUpgradeEntryWidth * 0.9f) * 0.5f, 120.0f,
                                   kUpgradeEntryWidth * 0.9f, kUpgradeEntryHeight);
  // Without the registered template the row stays an empty box and m_slotUpgrade keeps its unset
  // value, so the popup has to cope with a missing upgrade row.
  if (engine::Templates::IsRegistered(kSlotUpgradeAddress)) {
    if (engine::SceneObject* made = engine::Templates::Instantiate(kSlotUpgradeAddress, row)) {
      Fill(*made);
      popup->m_slotUpgrade = made->GetComponent<UISlotUpgrade>();
    }
  }
  popup->m_leftArrow = PictureButton(*window.frame, "LeftArrow", Kit("buttons/back"), 20.0f, 380.0f, 110.0f, 110.0f);
  // Mirrors the place of the left arrow: 960 - 130 + 110 = 940 leaves the same 20 units to the
  // edge.
  popup->m_rightArrow = PictureButton(*window.frame, "RightArrow", Kit("buttons/back"), kWindowWidth - 130.0f, 380.0f, 110.0f, 110.0f);
  // Both arrows use one picture, so the right one is flipped by a negative x scale to point the
  // other way.
  popup->m_rightArrow->Owner().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  window.root->SetActive(false);
  return popup;
}

}  // namespace game
