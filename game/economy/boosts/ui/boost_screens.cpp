/*
 * Builds the object trees of the boost screens in code and registers the builders under their
 * template addresses. A builder adds the screen's component to the root it is given, lets the
 * shared helpers create the children, and stores the parts the component works with in its fields.
 * The rewarded-ad half and the in-app half are built by the same two functions for the popup's
 * rows and for the special popup. Positions are centre to centre, with y growing upwards, so the
 * sizes of parent and children have to be changed together.
 */
#include "game/economy/boosts/ui/boost_screens.h"

#include "framework/extensions/extension_methods.h"
#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_ad_button.h"
#include "game/economy/boosts/ui/ui_boost_button_special.h"
#include "game/economy/boosts/ui/ui_boost_entry_ad_version.h"
#include "game/economy/boosts/ui/ui_boost_entry_in_app_version.h"
#include "game/economy/boosts/ui/ui_boost_info_special.h"
#include "game/economy/boosts/ui/ui_boosts.h"
#include "game/economy/boosts/ui/ui_boosts_button.h"
#include "game/economy/boosts/ui/ui_boosts_entry.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Id = Constants::Item::Id;

// The window's frame is light and the rows' frames are dark.
constexpr engine::Color kTitle{0.36f, 0.22f, 0.12f, 1.0f};
constexpr engine::Color kOnRow{0.93f, 0.95f, 1.0f, 1.0f};
// Also used for the icons that are drawn as sprite tags in a label.
constexpr engine::Color kOnButton{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kTime{0.60f, 0.95f, 0.55f, 1.0f};

// Takes a path inside the kit folder without its extension: "buttons/close" becomes the folder
// followed by "buttons/close.png".
std::string Kit(std::string_view a_path) { return std::string(ArtPaths::UI_KIT_FOLDER) + std::string(a_path) + ".png"; }

// Reuses a rectangle the object already has, so the placing helpers can be called on roots and on
// fresh children alike.
engine::UiRect* Rect(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

// With the anchors in opposite corners the size offset is a difference from the parent's size, so
// zero keeps the object exactly as large as its parent, also when that is resized.
engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// A rectangle of a_size whose centre sits a_centre away from its parent's centre.
engine::UiRect* Centre(engine::SceneObject& a_object, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::UiRect* rect = Rect(a_object);
  // Both anchors lie on one point, so here the size offset is the size itself, unlike in Fill.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return rect;
}

engine::SceneObject* Child(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Centre(*object, a_centre, a_size);
  return object;
}

// A picture of the interface kit; a_hits makes it a pointer target (a button's face).
engine::Image* Picture(engine::SceneObject& a_object, std::string_view a_kitPath, bool a_hits = false) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetRaycastTarget(a_hits);
  // The sprite is loaded asynchronously: the image returned here may still be without it.
  Ferrule::ExtensionMethods::LoadSpriteAsync(engine::Ref<engine::Image>(image), Kit(a_kitPath));
  return image;
}

// A label filling a_object; with a_sid the text is the localized text of that id.
engine::Label* Text(engine::SceneObject& a_object, const std::string& a_text, float a_size, engine::Color a_color,
                    bool a_sid = false) {
  // The label gets a child of its own, so a_object can carry a picture as well, as the buttons do.
  engine::SceneObject* object = engine::SceneObject::Create("Text", &a_object);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetWrap(true);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // Labels lie over button faces; as pointer targets they would take the clicks meant for the
  // button.
  label->SetRaycastTarget(false);
  if (a_sid) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::Button* KitButton(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                          std::string_view a_kitPath) {
  engine::SceneObject* object = Child(a_parent, a_name, a_centre, a_size);
  // The face must be a pointer target, since the label put on it later is not one.
  Picture(*object, a_kitPath, true);
  return object->AddComponent<engine::Button>();
}

// A slider for showing a value: the bar and its fill, not draggable and never greyed.
engine::Slider* ShowingSlider(engine::SceneObject& a_parent, engine::Vec2 a_centre, engine::Vec2 a_size,
                              std::string_view a_fillKitPath) {
  engine::SceneObject* object = Child(a_parent, "Slider", a_centre, a_size);
  Picture(*object, "bars/bar_back");
  engine::SceneObject* fill = engine::SceneObject::Create("Fill", object);
  engine::UiRect* fillRect = Fill(*fill);
  Picture(*fill, a_fillKitPath);
  engine::Slider* slider = object->AddComponent<engine::Slider>();
  // A slider that is not interactable takes on its disabled tint; white for all the states leaves
  // the bar's own colours.
  slider->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  slider->SetInteractable(false);
  slider->SetFill(fillRect);
  return slider;
}

// The rewarded-ad half: description over an ad button, or the time left while it runs.
UIBoostEntry_AdVersion* BuildAdVersion(engine::SceneObject& a_parent, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = Child(a_parent, "AdVersion", a_centre, a_size);
  engine::Image* hitArea = object->AddComponent<engine::Image>();
  // Invisible but still a pointer target, so that the button on this object can be clicked over
  // the whole half. Such a click asks for the ad just as the ad button does.
  hitArea->SetColor(engine::Color::White().WithAlpha(0.0f));
  object->AddComponent<engine::Button>();
  UIBoostEntry_AdVersion* ad = object->AddComponent<UIBoostEntry_AdVersion>();

  // Parts are placed from the top and bottom edges, so one layout serves both heights. In a row
  // the height is 300 - 24 = 276 and half is 138: the description is centred at 76 and spans 21 to
  // 131, and the ad button is centred at -58 and spans -110 to -6.
  const float half = a_size.y * 0.5f;
  engine::SceneObject* description = Child(*object, "Description", {0.0f, half - 62.0f}, {a_size.x - 20.0f, 110.0f});
  ad->m_description = Text(*description, "", 36.0f, kOnRow);

  engine::Button* button = KitButton(*object, "AdButton", {0.0f, -half + 80.0f}, {300.0f, 104.0f}, "buttons/button_green");
  UIAdButton* adButton = button->Owner().AddComponent<UIAdButton>();
  // The ad button writes its own label: the ad icon, "Free" and the watches left.
  adButton->m_cost = Text(button->Owner(), "", 40.0f, kOnButton);
  adButton->m_cost->SetBold(true);
  ad->m_button = adButton;

  // The slider and the time take the ad button's place, as only one of the two states is shown at
  // a time. With half = 138 the slider spans -48 to -8 and the time -116 to -60, both clear of the
  // description, which starts at 21.
  ad->m_remainedSlider = ShowingSlider(*object, {0.0f, -half + 110.0f}, {320.0f, 40.0f}, "bars/bar_fill_green");
  engine::SceneObject* time = Child(*object, "RemainedTime", {0.0f, -half + 50.0f}, {320.0f, 56.0f});
  ad->m_remainedTime = Text(*time, "", 38.0f, kTime);
  ad->m_remainedTime->SetBold(true);
  return ad;
}

// The in-app half: description over a buy button, or a check mark once owned.
UIBoostEntry_InAppVersion* BuildInAppVersion(engine::SceneObject& a_parent, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = Child(a_parent, "InAppVersion", a_centre, a_size);
  // The same invisible hit area as in the ad half.
  engine::Image* hitArea = object->AddComponent<engine::Image>();
  hitArea->SetColor(engine::Color::White().WithAlpha(0.0f));
  object->AddComponent<engine::Button>();
  UIBoostEntry_InAppVersion* inApp = object->AddComponent<UIBoostEntry_InAppVersion>();

  const float half = a_size.y * 0.5f;
  engine::SceneObject* description = Child(*object, "Description", {0.0f, half - 62.0f}, {a_size.x - 16.0f, 110.0f});
  inApp->m_description = Text(*description, "", 32.0f, kOnRow);

  engine::Button* buy = KitButton(*object, "BuyButton", {0.0f, -half + 80.0f}, {220.0f, 104.0f}, "buttons/button_orange");
  inApp->m_costText = Text(buy->Owner(), "", 40.0f, kOnButton);
  inApp->m_costText->SetBold(true);
  inApp->m_button = buy;

  // Centred exactly where the buy button is, so the two must not be shown together. It starts
  // hidden, and the entry component switches it on once the boost is owned.
  engine::SceneObject* check = Child(*object, "Checkmark", {0.0f, -half + 80.0f}, {104.0f, 104.0f});
  Picture(*check, "marks/check");
  check->SetActive(false);
  inApp->m_checkmarkIcon = check;
  return inApp;
}

// The dimmed background and the window of a popup; returns the window.
engine::SceneObject* PopupWindow(engine::SceneObject& a_root, Ferrule::PopupPanel& a_popup, engine::Vec2 a_size) {
  Fill(a_root);
  engine::SceneObject* dim = engine::SceneObject::Create("Background", &a_root);
  Fill(*dim);
  engine::Image* background = dim->AddComponent<engine::Image>();
  background->SetColor(engine::Color::Black().WithAlpha(0.0f));
  a_popup.Background = background;

  // The window is a sibling of the background, not its child, so scaling the window or changing
  // its group leaves the dimming untouched.
  engine::SceneObject* window = engine::SceneObject::Create("Window", &a_root);
  a_popup.ScalableRect = Centre(*window, {0.0f, 0.0f}, a_size);
  // As a pointer target the window keeps presses between its buttons from reaching what lies
  // behind it.
  Picture(*window, "frames/popup", true);
  a_popup.InnerCGroup = window->AddComponent<engine::UiGroup>();
  return window;
}

// In a window 960 wide the centre is at x = 480 - 56 = 424; the button is 96 wide and ends at 472,
// 8 units inside the edge. The same holds at the top.
engine::Button* CloseButton(engine::SceneObject& a_window, engine::Vec2 a_windowSize) {
  return KitButton(a_window, "CloseButton", {a_windowSize.x * 0.5f - 56.0f, a_windowSize.y * 0.5f - 56.0f}, {96.0f, 96.0f},
                   "buttons/close");
}

// a_y is the height of the title's centre above the window's centre.
engine::SceneObject* Title(engine::SceneObject& a_window, const char* a_sid, float a_y) {
  engine::SceneObject* title = Child(a_window, "Title", {0.0f, a_y}, {700.0f, 100.0f});
  Text(*title, a_sid, 64.0f, kTitle, true)->SetBold(true);
  return title;
}

}  // namespace

// From left = -430 the icon spans -410 to -250, the ad half -240 to 160 and the in-app half 165 to
// 415, inside the right edge at 430. Widening one of them means moving its neighbours. The texts
// stay empty here; the entry writes them when it is set up for a boost.
void BuildBoostsEntry(engine::SceneObject& a_root) {
  Centre(a_root, {0.0f, 0.0f}, {kBoostsEntryWidth, kBoostsEntryHeight});
  Picture(a_root, "frames/row");
  UIBoostsEntry* entry = a_root.AddComponent<UIBoostsEntry>();
  const float left = -kBoostsEntryWidth * 0.5f;

  engine::SceneObject* icon = Child(a_root, "Icon", {left + 100.0f, 0.0f}, {160.0f, 160.0f});
  entry->m_icon = Text(*icon, "", 110.0f, kOnButton);
  entry->m_adVersion = BuildAdVersion(a_root, {left + 390.0f, 0.0f}, {400.0f, kBoostsEntryHeight - 24.0f});
  entry->m_inAppVersion = BuildInAppVersion(a_root, {left + 720.0f, 0.0f}, {250.0f, kBoostsEntryHeight - 24.0f});
}

void BuildBoostsPopup(engine::SceneObject& a_root) {
  UIBoosts* popup = a_root.AddComponent<UIBoosts>();
  const engine::Vec2 size{960.0f, 1280.0f};
  engine::SceneObject* window = PopupWindow(a_root, *popup, size);
  // 640 - 90 = 550, so the title spans 500 to 600 and ends 40 units below the window's top.
  Title(*window, "SID_BOOSTS_TITLE", size.y * 0.5f - 90.0f);
  popup->m_closeButton = CloseButton(*window, size);

  // The area is 1280 - 260 = 1020 high and spans -570 to 450, below the title. Three rows need 3 *
  // 300 + 2 * 28 = 956; a fourth would need 1284 and run past the area.
  engine::SceneObject* rows = Child(*window, "Entries", {0.0f, -60.0f}, {kBoostsEntryWidth, size.y - 260.0f});
  engine::VerticalLayout* layout = rows->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(28.0f);
  layout->SetAlignment(engine::ChildAlignment::UpperCenter);
  popup->m_entriesParent = rows;
  // The popup is given the row's address, not a built row, so the row template must be registered
  // before rows are made.
  popup->m_entryPrefab = std::string(kBoostsEntryAddress);
  a_root.SetActive(false);
}

void BuildBoostInfoSpecial(engine::SceneObject& a_root) {
  UIBoostInfo_Special* popup = a_root.AddComponent<UIBoostInfo_Special>();
  const engine::Vec2 size{900.0f, 1040.0f};
  engine::SceneObject* window = PopupWindow(a_root, *popup, size);
  popup->m_closeButton = CloseButton(*window, size);

  struct Illustration {
    const char* name;
    const char* titleSid;
    const char* icon;
  };
  // The popup picks an illustration by its index: 0 for SPECIAL_SPEED, which also serves unknown
  // ids, and 1 for SPECIAL_ATTACK_SPEED. A change of order here would show the wrong title.
  const Illustration illustrations[] = {
      {"SpeedTitle", "SID_BOOST_SPECIAL_SPEED_TITLE", "ATTRIBUTE_SPEED"},
      {"AttackSpeedTitle", "SID_BOOST_SPECIAL_ATTACK_SPEED_TITLE", "ATTRIBUTE_ATTACK_SPEED"},
  };
  for (const Illustration& illustration : illustrations) {
    // Both illustrations lie in the same place, spanning 30 to 470 in height, because one is shown
    // at a time. The offers below end at -70.
    engine::SceneObject* object = Child(*window, illustration.name, {0.0f, 250.0f}, {760.0f, 440.0f});
    engine::SceneObject* title = Child(*object, "Title", {0.0f, 160.0f}, {700.0f, 100.0f});
    Text(*title, illustration.titleSid, 60.0f, kTitle, true)->SetBold(true);
    engine::SceneObject* icon = Child(*object, "Icon", {0.0f, -90.0f}, {240.0f, 240.0f});
    Text(*icon, std::string("<sprite name=") + illustration.icon + ">", 200.0f, kOnButton);
    popup->m_titleIllustrations.emplace_back(object);
  }

  // The frame is 860 - 40 = 820 wide, from -410 to 410. The ad half spans -390 to 10 and the
  // in-app half 50 to 390, which leaves 20 units at either side and 40 between them.
  engine::SceneObject* offers = Child(*window, "Offers", {0.0f, -270.0f}, {kBoostsEntryWidth - 40.0f, 400.0f});
  Picture(*offers, "frames/row");
  popup->m_adVersion = BuildAdVersion(*offers, {-190.0f, 0.0f}, {400.0f, 370.0f});
  popup->m_inAppVersion = BuildInAppVersion(*offers, {220.0f, 0.0f}, {340.0f, 370.0f});
  a_root.SetActive(false);
}

void BuildBoostsButton(engine::SceneObject& a_root) {
  Centre(a_root, {0.0f, 0.0f}, {180.0f, 180.0f});
  Picture(a_root, "buttons/button_square_purple", true);
  a_root.AddComponent<engine::Button>();
  UIBoostsButton* button = a_root.AddComponent<UIBoostsButton>();
  engine::SceneObject* icon = Child(a_root, "Icon", {0.0f, 8.0f}, {132.0f, 132.0f});
  Picture(*icon, "menu/boosts");

  // The padlock and the stage strip hang under one object as large as the button, so the button
  // component locks and unlocks by switching that object alone.
  engine::SceneObject* lock = Child(a_root, "Lock", {0.0f, 0.0f}, {180.0f, 180.0f});
  engine::SceneObject* padlock = Child(*lock, "Padlock", {0.0f, 24.0f}, {96.0f, 96.0f});
  Picture(*padlock, "marks/lock");
  engine::SceneObject* stage = Child(*lock, "Stage", {0.0f, -56.0f}, {160.0f, 48.0f});
  engine::Image* strip = stage->AddComponent<engine::Image>();
  strip->SetColor(engine::Color::Black().WithAlpha(0.6f));
  // The strip must let clicks through: a locked button still has to be clicked to tell the player
  // that more stages are needed.
  strip->SetRaycastTarget(false);
  button->m_stageText = Text(*stage, "", 32.0f, kOnButton);
  button->m_stageText->SetBold(true);
  button->m_lockObject = lock;
}

void BuildBoostButtonSpecial(engine::SceneObject& a_root, const std::string& a_boostId) {
  Centre(a_root, {0.0f, 0.0f}, {160.0f, 160.0f});
  Picture(a_root, "buttons/button_square_yellow", true);
  a_root.AddComponent<engine::Button>();
  a_root.AddComponent<UIBoostButton_Special>()->m_boostId = a_boostId;
  // Ids other than SPECIAL_ATTACK_SPEED get the speed icon.
  const char* icon = a_boostId == Id::SPECIAL_ATTACK_SPEED ? "ATTRIBUTE_ATTACK_SPEED" : "ATTRIBUTE_SPEED";
  engine::SceneObject* iconObject = Child(a_root, "Icon", {0.0f, 0.0f}, {140.0f, 140.0f});
  Text(*iconObject, std::string("<sprite name=") + icon + ">", 110.0f, kOnButton);
}

// Registering and instantiating both build the address here, so they cannot drift apart:
// SPECIAL_SPEED gives the prefix followed by "SPECIAL_SPEED.prefab".
std::string BoostButtonSpecialAddress(std::string_view a_boostId) {
  return std::string(kBoostButtonSpecialPrefix) + std::string(a_boostId) + ".prefab";
}

void RegisterBoostScreenTemplates() {
  engine::Templates::Register(std::string(kBoostsPopupAddress), BuildBoostsPopup);
  engine::Templates::Register(std::string(kBoostsEntryAddress), BuildBoostsEntry);
  engine::Templates::Register(std::string(kBoostInfoSpecialAddress), BuildBoostInfoSpecial);
  engine::Templates::Register(std::string(kBoostsButtonAddress), BuildBoostsButton);
  // A builder receives nothing but the root, so an id needs a template of its own. A new special
  // boost has to be added to this list, and to the illustrations if it has its own title.
  for (const char* id : {Id::SPECIAL_SPEED, Id::SPECIAL_ATTACK_SPEED}) {
    // The builder runs long after this loop, so it keeps its own copy of the id as a string.
    engine::Templates::Register(BoostButtonSpecialAddress(id),
                                [boostId = std::string(id)](engine::SceneObject& a_root) { BuildBoostButtonSpecial(a_root, boostId); });
  }
}

}  // namespace game
