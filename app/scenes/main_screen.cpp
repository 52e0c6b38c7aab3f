/*
 * Builds the main screen's canvas and returns its UIMain, the hub through which the other wiring
 * code reaches the menu, the popups and the toasts. Small helpers make pictures, labels and
 * buttons; larger ones combine them into the upper panel, the bottom menu, the settings popup and
 * the battle overlay. Parts are placed from the parent's lower-left corner on a 1080 by 1920
 * reference canvas, while templates are placed from the parent's centre. Creation order is also
 * drawing order, so later siblings cover earlier ones. Some object names, such as "Content" and
 * "Toasts", are looked up by other wiring code and must stay.
 */
#include "app/scenes/main_screen.h"

#include <array>
#include <string>
#include <vector>

#include "app/scenes/ui_building.h"
#include "app/scenes/visual_style.h"
#include "framework/locale/locale_text.h"
#include "framework/ui/ui_popups.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/menu/ui_menu.h"
#include "game/core/ui/menu/ui_menu_button.h"
#include "game/core/ui/menu/ui_menu_panel.h"
#include "game/core/ui/safe_area/ui_safe_area.h"
#include "game/core/ui/settings/ui_settings.h"
#include "game/core/ui/settings/ui_settings_button.h"
#include "game/core/ui/settings/ui_settings_toggle.h"
#include "game/core/ui/shell/ui_main.h"
#include "game/core/ui/shell/ui_main_upper_panel.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/core/ui/widgets/ui_item_counter.h"
#include "game/progression/missions/ui/missions_templates.h"
#include "game/progression/missions/ui/ui_missions.h"
#include "game/progression/missions/ui/ui_missions_button.h"
#include "game/economy/boosts/ui/boost_screens.h"
#include "game/economy/boosts/ui/ui_boost_button_special.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/progression/player/player_screens.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"
#include "publisher/settings/korvid_custom_settings.h"

namespace app {
namespace {

using game::EMenuPanelTypes;
namespace SID = game::Constants::SID;

constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;

// Turns a short name into a file of the kit: "menu/pet" becomes the folder followed by
// "menu/pet.png". No separator is added, so UI_KIT_FOLDER has to end with one. The loading scene's
// warm-up decodes pictures from this same folder.
engine::SpritePtr UiKit(const std::string& a_name) {
  return engine::SpriteCache::Shared().Load(std::string(game::ArtPaths::UI_KIT_FOLDER) + a_name + ".png");
}

// Names one sprite inside the text icon atlas: the atlas path followed by the key in square
// brackets.
engine::SpritePtr TextIcon(const std::string& a_key) {
  return engine::SpriteCache::Shared().Load(std::string(game::Constants::Path::TEXT_ICONS_ATLAS_PATH) + "[" + a_key + "]");
}

// A child with a picture, placed from its lower-left corner in its parent.
engine::Image* MakePicture(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                           float a_y, float a_width, float a_height) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  PlaceIn(*object, a_x, a_y, a_width, a_height);
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetSprite(std::move(a_sprite));
  // Pictures let the pointer through by default, so that decoration never blocks a button under
  // it; callers that need to catch clicks turn this on again.
  image->SetRaycastTarget(false);
  return image;
}

// A label placed in its parent; with a_localized the text is a string id shown in the
// player's language.
engine::Label* MakeLabel(engine::SceneObject* a_parent, const std::string& a_name, const std::string& a_text, float a_size,
                         engine::Color a_color, float a_x, float a_y, float a_width, float a_height,
                         engine::HorizontalAlign a_align = engine::HorizontalAlign::Center, bool a_localized = true) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  PlaceIn(*object, a_x, a_y, a_width, a_height);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetBold(true);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  // Without this component the text stays as given, which is what the counters need: their "0" is
  // a number, not a string id.
  if (a_localized) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

// A pressable picture: its image catches the pointer and tints while pressed.
engine::Button* MakeButton(engine::SceneObject* a_parent, const std::string& a_name, engine::SpritePtr a_sprite, float a_x,
                           float a_y, float a_width, float a_height) {
  engine::Image* image = MakePicture(a_parent, a_name, std::move(a_sprite), a_x, a_y, a_width, a_height);
  // MakePicture has just switched this off; without it the button would get no presses.
  image->SetRaycastTarget(true);
  engine::SceneObject& object = image->Owner();
  engine::Button* button = object.AddComponent<engine::Button>();
  object.AddComponent<game::UIClickSound>();
  return button;
}

// A strip across the screen with an ink edge on one side.
void MakeStrip(engine::SceneObject* a_parent, const std::string& a_name, float a_y, float a_height, bool a_edgeOnTop) {
  engine::Image* strip = MakePanel(a_parent, a_name, style::kUiDark);
  PlaceIn(strip->Owner(), 0.0f, a_y, kCanvasWidth, a_height);
  strip->SetRaycastTarget(true);  // the battle behind takes no clicks through it
  engine::Image* edge = MakePanel(&strip->Owner(), "Edge", style::kInk);
  // The edge is 6 units thick. On a strip of height 100 it would start at 94 when on top, and at 0
  // when at the bottom.
  PlaceIn(edge->Owner(), 0.0f, a_edgeOnTop ? a_height - 6.0f : 0.0f, kCanvasWidth, 6.0f);
}

// One resource counter of the upper panel: its icon is where flying icons land.
void MakeCounter(engine::SceneObject* a_parent, const std::string& a_id, float a_x) {
  // The id goes into both the icon's key and m_itemId, so the picture and the counted resource
  // always match. The icon is 84 wide and the back starts at 30, so the icon overlaps the back's
  // left end.
  engine::SceneObject* object = engine::SceneObject::Create("Counter_" + a_id, a_parent);
  PlaceIn(*object, a_x, 0.0f, 236.0f, 88.0f);
  MakePicture(object, "Back", UiKit("frames/tooltip"), 30.0f, 6.0f, 206.0f, 76.0f);
  engine::Image* icon = MakePicture(object, "Icon", TextIcon(std::string(game::Constants::Item::Type::BIGNUM) + "_" + a_id),
                                    0.0f, 2.0f, 84.0f, 84.0f);
  // The number starts at 88, just right of the icon's edge at 84, and ends at 224, inside the
  // back's right edge at 236.
  engine::Label* value = MakeLabel(object, "Value", "0", 40.0f, style::kPaper, 88.0f, 6.0f, 136.0f, 76.0f,
                                   engine::HorizontalAlign::Center, false);
  game::UIItemCounter* counter = object->AddComponent<game::UIItemCounter>();
  counter->m_itemType = game::Constants::Item::Type::BIGNUM;
  counter->m_itemId = a_id;
  counter->m_counter = value;
  counter->m_vfxAimTransform = &icon->Owner();
}

// Builds the top strip and, over it, a panel of the same size with the settings button, the three
// counters and the shop button. The strip is a sibling made first, so it stays behind the panel's
// contents.
game::UIMainUpperPanel* MakeUpperPanel(engine::SceneObject* a_parent) {
  const float height = kCanvasHeight - kUpperPanelBottom;
  MakeStrip(a_parent, "UpperPanelBack", kUpperPanelBottom, height, false);
  engine::SceneObject* panel = engine::SceneObject::Create("UpperPanel", a_parent);
  PlaceIn(*panel, 0.0f, kUpperPanelBottom, kCanvasWidth, height);

  engine::Button* settings = MakeButton(panel, "SettingsButton", UiKit("buttons/settings"), 24.0f, 18.0f, 120.0f, 120.0f);
  settings->Owner().AddComponent<game::UISettingsButton>();

  engine::SceneObject* counters = engine::SceneObject::Create("Counters", panel);
  // The row is 744 wide: three counters of 236 at steps of 254 leave gaps of 18 and end at 508 +
  // 236 = 744. It runs from 168 to 912, 24 units clear of the buttons on both sides. Its middle is
  // at 34 + 44 = 78, the same height as the buttons' middle, 18 + 60.
  PlaceIn(*counters, 168.0f, 34.0f, 744.0f, 88.0f);
  MakeCounter(counters, game::Constants::Item::Id::SOFT, 0.0f);
  MakeCounter(counters, game::Constants::Item::Id::HARD, 254.0f);
  MakeCounter(counters, game::Constants::Item::Id::PARTS, 508.0f);

  engine::Button* shop = MakeButton(panel, "ShopButton", UiKit("menu/shop"), 936.0f, 18.0f, 120.0f, 120.0f);

  game::UIMainUpperPanel* upper = panel->AddComponent<game::UIMainUpperPanel>();
  upper->m_itemCountersParent = {counters};
  upper->m_openShopButton = shop;
  return upper;
}

// One menu section. Its type links a panel with its button, its name goes into both objects'
// names, and its title is the string id shown on both.
struct MenuEntry {
  EMenuPanelTypes type;
  const char* name;
  const char* icon;
  const char* title;
};

// The order here is the order of the buttons from left to right. MakeMenuButton divides the
// screen's width by a fixed 6, so that number must change together with this table.
constexpr std::array<MenuEntry, 6> kMenuEntries = {{
    {EMenuPanelTypes::MERGE_OBJECTS, "MergeObjects", "menu/merge", SID::Menu::MERGE_OBJECTS},
    {EMenuPanelTypes::EQUIPMENT, "Equipment", "menu/forge", SID::Menu::EQUIPMENT},
    {EMenuPanelTypes::PET, "Pet", "menu/pet", SID::Menu::PET},
    {EMenuPanelTypes::SKILLS, "Skills", "menu/upgrades", SID::Menu::SKILLS},
    {EMenuPanelTypes::PATNERS, "Partners", "menu/partners", SID::Menu::PARTNERS},
    {EMenuPanelTypes::SHOP, "Shop", "menu/shop", SID::Menu::SHOP},
}};

// Builds one closed panel with a frame, a title and an empty "Content" object. Other wiring code
// finds the panel by its type through MenuPanel and then the content by that name, as
// BuildForgePanel does.
void MakeMenuPanel(engine::SceneObject* a_holder, const MenuEntry& a_entry) {
  engine::SceneObject* object = engine::SceneObject::Create("Panel_" + std::string(a_entry.name), a_holder);
  FillParent(*object);
  const float width = kCanvasWidth - 24.0f;
  // The holder's height less 8; with the frame starting at 4, a margin of 4 is left above and
  // below it.
  const float height = kPanelsTop - kMenuBarHeight - 8.0f;
  MakePicture(object, "Frame", UiKit("frames/panel"), 12.0f, 4.0f, width, height);
  MakeLabel(object, "Title", a_entry.title, 50.0f, style::kPaper, 12.0f, height - 78.0f, width, 84.0f);
  // The screen of the panel goes here, under the title.
  engine::SceneObject* content = engine::SceneObject::Create("Content", object);
  // The content ends at 16 + height - 100 = height - 84, which is 6 units under the title's lower
  // edge at height - 78. It is 1032 wide inside the 1056 wide frame, with 12 units free on each
  // side.
  PlaceIn(*content, 24.0f, 16.0f, width - 24.0f, height - 100.0f);
  object->AddComponent<game::UIMenuPanel>()->panelType = a_entry.type;
  object->SetActive(false);
}

// Builds one cell of the menu bar in its unselected look. The cell itself takes the press; the
// highlight, icon and title are children that UIMenuButton receives for its animation.
void MakeMenuButton(engine::SceneObject* a_holder, const MenuEntry& a_entry, int a_index) {
  constexpr float kWidth = kCanvasWidth / 6.0f;
  constexpr float kInactiveY = -4.0f;
  constexpr float kActiveY = 20.0f;
  engine::SceneObject* object = engine::SceneObject::Create("Button_" + std::string(a_entry.name), a_holder);
  // Cells are 1080 / 6 = 180 wide, so the button with index 2 starts at 360.
  PlaceIn(*object, kWidth * static_cast<float>(a_index), 0.0f, kWidth, kMenuBarHeight);
  engine::Image* hit = object->AddComponent<engine::Image>();
  // An invisible image over the whole cell, so that a press beside the 116 wide icon still counts.
  hit->SetColor(engine::Color::Clear());
  engine::Button* button = object->AddComponent<engine::Button>();
  button->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  object->AddComponent<game::UIClickSound>();

  engine::Image* highlight = MakePicture(object, "Highlight", UiKit("tabs/tab_on"), 4.0f, 0.0f, kWidth - 8.0f, 164.0f);
  engine::Image* body = MakePicture(object, "Body", UiKit(a_entry.icon), (kWidth - 116.0f) * 0.5f, 0.0f, 116.0f, 116.0f);
  // Starts at the same height as the inactive value handed to UIMenuButton below, so the first
  // animation begins without a jump.
  body->GetTransform().SetLocalPosition({0.0f, kInactiveY, 0.0f});
  engine::Label* title = MakeLabel(object, "Title", a_entry.title, 30.0f, style::kInk, 0.0f, 6.0f, kWidth, 40.0f);
  title->SetAlpha(0.0f);

  game::UIMenuButton* menuButton = object->AddComponent<game::UIMenuButton>();
  menuButton->panelType = a_entry.type;
  menuButton->m_transformMe = &body->Owner();
  // In these pairs the active value comes first: the 116 wide icon grows to about 130 when active
  // and shrinks to about 107 when not, while its height goes between 20 and -4.
  menuButton->m_activeInactiveScales = {1.12f, 0.92f};
  menuButton->m_activeInactiveYPos = {kActiveY, kInactiveY};
  menuButton->m_inOutAnimationDuration = {0.2f, 0.15f};
  menuButton->m_background = &highlight->Owner();
  menuButton->m_backgroundInOutScale = {1.0f, 0.6f};
  menuButton->m_title = title;
  // Together with the title's zero alpha this leaves the button looking unselected until the menu
  // opens a panel.
  highlight->Owner().SetActive(false);
}

// Builds a panel and a button for each table entry, then a UIMenu that receives the two holders.
// UIMenu is added to a_parent itself, here the safe area, and not to an object of its own.
game::UIMenu* MakeMenu(engine::SceneObject* a_parent) {
  engine::SceneObject* panels = engine::SceneObject::Create("MenuPanels", a_parent);
  PlaceIn(*panels, 0.0f, kMenuBarHeight, kCanvasWidth, kPanelsTop - kMenuBarHeight);
  panels->AddComponent<engine::RectMask>();  // panels sliding out leave the screen here
  for (const MenuEntry& entry : kMenuEntries) MakeMenuPanel(panels, entry);

  // Made after the panels and before the buttons, so the bar covers the panels and lies behind the
  // buttons.
  MakeStrip(a_parent, "MenuBar", 0.0f, kMenuBarHeight, true);
  engine::SceneObject* buttons = engine::SceneObject::Create("MenuButtons", a_parent);
  PlaceIn(*buttons, 0.0f, 0.0f, kCanvasWidth, kMenuBarHeight);
  for (std::size_t i = 0; i < kMenuEntries.size(); ++i) MakeMenuButton(buttons, kMenuEntries[i], static_cast<int>(i));

  game::UIMenu* menu = a_parent->AddComponent<game::UIMenu>();
  menu->m_panelsHolder = panels;
  menu->m_buttonsHolder = buttons;
  return menu;
}

// Builds the column in which short messages stack from the top down, 14 units apart. It is 880
// wide with 100 free on each side, and starts 120 units above the menu panels.
Ferrule::UIPopUps* MakeToasts(engine::SceneObject* a_parent) {
  engine::SceneObject* object = engine::SceneObject::Create("Toasts", a_parent);
  PlaceIn(*object, 100.0f, kPanelsTop + 120.0f, 880.0f, 460.0f);
  engine::VerticalLayout* column = object->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(14.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  Ferrule::UIPopUps* toasts = object->AddComponent<Ferrule::UIPopUps>();
  // Only the address of the message template is given here; no message object is built with the
  // screen.
  toasts->InfoPanelRef = game::Constants::Path::UI_POPUP_MESSAGE_PREFAB;
  return toasts;
}

// Builds one row of the settings popup: a picture button at the left that carries the toggle, and
// its title beside it. a_icon names the pictures, so "sound" needs both "settings/sound_on" and
// "settings/sound_off" in the kit.
game::UISettingsToggle* MakeSettingsToggle(engine::SceneObject* a_window, game::UISettingsToggle::ESettingsToggle a_kind,
                                           const char* a_icon, const char* a_title, float a_y) {
  engine::Button* button = MakeButton(a_window, std::string("Toggle_") + a_icon, UiKit(std::string("settings/") + a_icon + "_on"),
                                      110.0f, a_y, 136.0f, 136.0f);
  MakeLabel(a_window, std::string("Label_") + a_icon, a_title, 54.0f, style::kInk, 290.0f, a_y, 520.0f, 136.0f,
            engine::HorizontalAlign::Left);
  game::UISettingsToggle* toggle = button->Owner().AddComponent<game::UISettingsToggle>();
  toggle->m_toggle = a_kind;
  toggle->m_icon = button->Owner().GetComponent<engine::Image>();
  const auto index = static_cast<std::size_t>(a_kind);
  // The icon lists are indexed by the toggle's kind, so each must reach that index. A kind with
  // value 2 gets three slots, of which only the last is filled; the others stay null and belong to
  // kinds this toggle does not show.
  toggle->m_onIcons.resize(index + 1);
  toggle->m_offIcons.resize(index + 1);
  toggle->m_onIcons[index] = UiKit(std::string("settings/") + a_icon + "_on");
  toggle->m_offIcons[index] = UiKit(std::string("settings/") + a_icon + "_off");
  // Both colours are white, so on and off differ by their picture and not by a tint.
  toggle->m_onOffColors = {engine::Color::White(), engine::Color::White()};
  return toggle;
}

// Builds the settings popup, closed: a dim layer over the whole screen, then the window with its
// title, close button, three toggles and the privacy button.
game::UISettings* MakeSettings(engine::SceneObject* a_parent) {
  using Kind = game::UISettingsToggle::ESettingsToggle;
  engine::SceneObject* object = engine::SceneObject::Create("Settings", a_parent);
  FillParent(*object);
  engine::Image* dim = MakePanel(object, "Dim", style::kDim);
  FillParent(dim->Owner());
  dim->SetRaycastTarget(true);  // nothing behind the popup takes clicks

  constexpr float kWindowWidth = 900.0f;
  constexpr float kWindowHeight = 840.0f;
  engine::Image* window = MakePicture(object, "Window", UiKit("frames/popup"), (kCanvasWidth - kWindowWidth) * 0.5f, 560.0f,
                                      kWindowWidth, kWindowHeight);
  // The window catches the pointer as well, so a press on its empty parts lands on the window and
  // not on the dim layer.
  window->SetRaycastTarget(true);
  engine::SceneObject* frame = &window->Owner();
  MakeLabel(frame, "Title", SID::SETTINGS, 62.0f, style::kInk, 0.0f, kWindowHeight - 176.0f, kWindowWidth, 150.0f);
  // Placed at 804, 744 with a size of 120, the button sticks out 24 units past the window's right
  // and top edges.
  engine::Button* close = MakeButton(frame, "CloseButton", UiKit("buttons/close"), kWindowWidth - 96.0f, kWindowHeight - 96.0f,
                                     120.0f, 120.0f);

  // The rows are 154 apart and 136 high, which leaves gaps of 18. The lowest starts at 192, 28
  // units above the privacy button's top at 40 + 124 = 164.
  MakeSettingsToggle(frame, Kind::SFX, "sound", SID::SETTINGS_SOUND, 500.0f);
  MakeSettingsToggle(frame, Kind::MUSIC, "music", SID::SETTINGS_MUSIC, 346.0f);
  MakeSettingsToggle(frame, Kind::VIBRO, "vibration", SID::SETTINGS_VIBRATION, 192.0f);

  engine::Button* privacy = MakeButton(frame, "PrivacyPolicyButton", UiKit("buttons/button_blue"), 210.0f, 40.0f, 480.0f, 124.0f);
  MakeLabel(&privacy->Owner(), "Label", SID::PRIVACY_POLICY, 42.0f, engine::Color::White(), 0.0f, 14.0f, 480.0f, 104.0f);

  game::UISettings* settings = object->AddComponent<game::UISettings>();
  settings->m_closeButton = close;
  settings->m_privacyPolicyButton = privacy;
  // The same privacy page the consent flow's terms panel links to.
  if (const std::string& link = publisher::KorvidCustomSettings::Current().privacyLink; !link.empty()) {
    // With no link configured, UISettings keeps the address it already has.
    settings->m_privacyPolicyUrl = link;
  }
  object->SetActive(false);
  return settings;
}

// A template's root under a_parent, its centre a_centre away from the parent's centre.
engine::SceneObject* PlaceTemplate(std::string_view a_address, engine::SceneObject* a_parent, engine::Vec2 a_centre) {
  engine::SceneObject* object = engine::Templates::Instantiate(a_address, a_parent);
  // Callers must expect null, which means that the template could not be instantiated. A root
  // without a UiRect is still returned, at the position its template gives it.
  if (!object) return nullptr;
  if (engine::UiRect* rect = object->GetComponent<engine::UiRect>()) rect->SetAnchoredPosition(a_centre);
  return object;
}

// The level widget at the top left of the battle area and, down its left edge, the boosts
// button and the special boost button; the middle stays clear for the battle.
void MakeBattleOverlay(engine::SceneObject* a_battle, game::UIMain& a_ui) {
  // PlaceTemplate measures from the centre, so half the band's size turns distances from the edges
  // into offsets. For the boosts button, x is -540 + 110 = -430, so its centre lies 110 units from
  // the left edge and 260 below the top.
  const float halfWidth = kCanvasWidth * 0.5f;
  const float halfHeight = (kUpperPanelBottom - kPanelsTop) * 0.5f;
  PlaceTemplate(game::kPlayerLevelCounterAddress, a_battle, {-halfWidth + 260.0f, halfHeight - 80.0f});
  PlaceTemplate(game::kBoostsButtonAddress, a_battle, {-halfWidth + 110.0f, halfHeight - 260.0f});
  engine::SceneObject* special =
      PlaceTemplate(game::BoostButtonSpecialAddress(game::Constants::Item::Id::SPECIAL_SPEED), a_battle,
                    {-halfWidth + 110.0f, halfHeight - 450.0f});
  // If the template is missing, UIMain's reference stays as it was.
  if (special) a_ui.m_boostSpecialButton = game::InterfaceRef<game::IBoostSpecialButton>(special->GetComponent<game::UIBoostButton_Special>());
}

// The two boost popups, closed, over everything but the toasts.
void MakeBoostPopups(engine::SceneObject* a_parent, game::UIMain& a_ui) {
  // One full-size layer keeps both popups together in the drawing order; the special boost's popup
  // is made second, so it covers the other.
  engine::SceneObject* layer = engine::SceneObject::Create("BoostPopups", a_parent);
  FillParent(*layer);
  if (engine::SceneObject* boosts = engine::Templates::Instantiate(game::kBoostsPopupAddress, layer)) {
    a_ui.m_boosts = game::InterfaceRef<game::IToggleScreen>(boosts->GetComponent<game::UIBoosts>());
  }
  if (engine::SceneObject* special = engine::Templates::Instantiate(game::kBoostInfoSpecialAddress, layer)) {
    a_ui.m_boostSpecial = game::InterfaceRef<game::IBoostSpecialPopup>(special->GetComponent<game::UIBoostInfo_Special>());
  }
}

}  // namespace

// Builds the whole canvas inside BuildObject's callback and hands UIMain out through the captured
// pointer. The parts are made first, then stored in UIMain, and only then come the helpers that
// write into UIMain themselves.
game::UIMain* BuildMainScreen() {
  game::UIMain* ui = nullptr;
  engine::BuildObject("MainCanvas", [&ui](engine::SceneObject& a_root) {
    a_root.AddComponent<engine::UiRect>();
    engine::Canvas* canvas = a_root.AddComponent<engine::Canvas>();
    canvas->SetSortOrder(style::kSceneCanvasOrder);
    canvas->Fit();

    engine::SceneObject* safeArea = engine::SceneObject::Create("SafeArea", &a_root);
    FillParent(*safeArea);
    safeArea->AddComponent<game::UISafeArea>();

    // The battle is drawn by the world camera through this band; it stays clear.
    engine::SceneObject* battle = engine::SceneObject::Create("BattleArea", safeArea);
    PlaceIn(*battle, 0.0f, kPanelsTop, kCanvasWidth, kUpperPanelBottom - kPanelsTop);

    // From here the order of the calls sets what covers what: the menu and the upper panel lie
    // over the battle band, and the settings, the missions panel and the boost popups lie over
    // those.
    game::UIMenu* menu = MakeMenu(safeArea);
    game::UIMainUpperPanel* upper = MakeUpperPanel(safeArea);
    Ferrule::UIPopUps* toasts = MakeToasts(safeArea);
    game::UISettings* settings = MakeSettings(safeArea);

    // The missions button sits in the battle's upper-right corner; its panel covers the screen.
    engine::Button* missionsButton = MakeButton(battle, "MissionsButton", UiKit("buttons/button_square_blue"),
                                                kCanvasWidth - 24.0f - 130.0f,
                                                kUpperPanelBottom - kPanelsTop - 154.0f, 130.0f, 130.0f);
    // The label fills the whole 130 by 130 button, which itself sits 24 units from the band's
    // right and top edges.
    MakeLabel(&missionsButton->Owner(), "Text", game::SID_MISSIONS, 26.0f, style::kPaper, 0.0f, 0.0f, 130.0f, 130.0f);
    missionsButton->Owner().AddComponent<game::UIMissionsButton>();
    game::UIMissions* missions = game::BuildMissionsPanel(*safeArea);

    ui = a_root.AddComponent<game::UIMain>();
    ui->m_safeArea = safeArea;
    ui->m_menu = menu;
    ui->m_upperPanel = upper;
    ui->m_popUps = toasts;
    ui->m_settings = settings;
    ui->m_missions = game::InterfaceRef<game::IToggleScreen>(missions);
    // Both helpers store what they build in ui, so they can run only after UIMain has been added.
    MakeBattleOverlay(battle, *ui);
    MakeBoostPopups(safeArea, *ui);
    // The toasts show above every popup.
    toasts->Owner().SetAsLastSibling();
  });
  return ui;
}

// Finds a menu panel by its type among the direct children of the panels' holder; closed panels
// are found too, since their active state is not checked. Returns null when the menu or its holder
// is not set or no panel has the type, so callers have to check.
engine::SceneObject* MenuPanel(const game::UIMain& a_ui, game::EMenuPanelTypes a_type) {
  const game::UIMenu* menu = a_ui.m_menu.Get();
  const engine::SceneObject* holder = menu ? menu->m_panelsHolder.Get() : nullptr;
  if (!holder) return nullptr;
  for (engine::SceneObject* child : holder->Children()) {
    const auto* panel = child->GetComponent<game::UIMenuPanel>();
    // The first match wins, which is enough because each type occurs once in kMenuEntries.
    if (panel && panel->panelType == a_type) return child;
  }
  return nullptr;
}

}  // namespace app
