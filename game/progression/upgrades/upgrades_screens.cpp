/*
 * Builds the upgrade screens in code: each Build function takes an empty root, adds child objects
 * and components, and stores them in the fields of the component that will drive them. Small
 * helpers place rectangles, pictures, labels and buttons, and one shared row builder serves the
 * upgrade, artifact and slot rows. Builders don't call each other for rows or popup messages;
 * lists and popups keep an address string instead. The registration at the end ties those
 * addresses to their builders, so it has to run before a template is asked for by address.
 */
#include "game/progression/upgrades/upgrades_screens.h"

#include <string>
#include <vector>

#include "framework/locale/locale_text.h"
#include "game/core/art/art_paths.h"
#include "game/core/constants/constants.h"
#include "game/core/ui/widgets/ui_click_sound.h"
#include "game/core/ui/widgets/ui_enable_disable_colors.h"
#include "game/economy/cost/cost_label_parts.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/progression/upgrades/ui_artifacts.h"
#include "game/progression/upgrades/ui_reset_upgrades.h"
#include "game/progression/upgrades/ui_slot_upgrade.h"
#include "game/progression/upgrades/ui_upgrade_entry.h"
#include "game/progression/upgrades/ui_upgrade_popup_message.h"
#include "game/progression/upgrades/ui_upgrade_popups.h"
#include "game/progression/upgrades/ui_upgrades.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts.h"
#include "game/progression/upgrades/ui_upgrades_and_artifacts_tab_button.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/render/sprite_cache.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_view.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

namespace Type = Constants::Item::Type;

// Light texts on the dark rows and tabs, the paper colour of the panel titles.
constexpr engine::Color kOnRow{0.93f, 0.95f, 1.0f, 1.0f};
constexpr engine::Color kDimText{0.72f, 0.76f, 0.86f, 1.0f};
constexpr engine::Color kPaper{0.953f, 0.906f, 0.800f, 1.0f};
// Serves both as the text colour of the active tab and, with a lowered alpha, as the dark backing
// behind icons and bands.
constexpr engine::Color kInk{0.114f, 0.133f, 0.188f, 1.0f};
constexpr engine::Color kChance{0.55f, 0.95f, 0.50f, 1.0f};
// The disabled colour Tint falls back on when the caller gives none, as for the face of a row's
// upgrade button.
constexpr engine::Color kUnaffordable{0.55f, 0.55f, 0.58f, 1.0f};
// A price the player cannot pay: greyed, yet readable on the cost label's purple pill.
constexpr engine::Color kUnaffordablePrice{0.84f, 0.82f, 0.90f, 1.0f};
constexpr engine::Color kTimer{1.0f, 0.84f, 0.40f, 1.0f};

// The window's bands, in reference units from the top of the panel's content area.
constexpr float kTabsHeight = 112.0f;
constexpr float kResetHeight = 150.0f;
constexpr float kUnlockHeight = 80.0f;
// Added to a band's height to place what follows it: the tab contents start 112 + 12 = 124 below
// the window's top, and the upgrades list 150 + 12 = 162 below the top of its tab.
constexpr float kBandGap = 12.0f;

// Callers pass a path inside the kit folder without its extension; "frames/row" becomes the folder
// followed by "frames/row.png".
engine::SpritePtr Kit(const std::string& a_path) {
  return engine::SpriteCache::Shared().Load(std::string(ArtPaths::UI_KIT_FOLDER) + a_path + ".png");
}

// Reuses the rectangle an object already has, so the placing helpers below work on a root handed
// in from outside as well as on a fresh child, and never add a second one.
engine::UiRect* Rect(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = Rect(a_object);
  // Anchors in opposite corners with no size offset tie the rectangle to its parent, so it follows
  // the parent when that changes size.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

// A rectangle of a_size whose centre sits a_centre away from its parent's centre.
engine::UiRect* Centre(engine::SceneObject& a_object, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return rect;
}

// A band across the parent's full width, a_top below its top edge, a_height tall.
engine::UiRect* TopBand(engine::SceneObject& a_object, float a_top, float a_height) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeOffset({0.0f, a_height});
  // Heights grow upwards, so a distance down from the top edge is negative here and in Below.
  rect->SetAnchoredPosition({0.0f, -a_top});
  return rect;
}

// The rest of the parent below a_top.
engine::UiRect* Below(engine::SceneObject& a_object, float a_top) {
  engine::UiRect* rect = Rect(a_object);
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  // The same amount shortens the rectangle and lowers its top edge, which keeps its bottom on the
  // parent's bottom. With a_top 124 in a parent 1000 tall, it is 876 tall and starts 124 down.
  // Changing one of the two lines alone would leave a gap or an overhang at the bottom.
  rect->SetSizeOffset({0.0f, -a_top});
  rect->SetAnchoredPosition({0.0f, -a_top});
  return rect;
}

engine::SceneObject* Child(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  Centre(*object, a_centre, a_size);
  return object;
}

engine::Image* Picture(engine::SceneObject& a_object, const std::string& a_kitPath, bool a_hits = false) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  // Off unless asked for, so that decoration doesn't take the pointer from the button or list it
  // lies on; the buttons and tabs pass true.
  image->SetRaycastTarget(a_hits);
  image->SetSprite(Kit(a_kitPath));
  return image;
}

// A label filling a_object; with a_sid the text is the localized text of that id.
engine::Label* Text(engine::SceneObject& a_object, const std::string& a_text, float a_size, engine::Color a_color,
                    engine::HorizontalAlign a_align = engine::HorizontalAlign::Center, bool a_sid = false) {
  // The label gets an object of its own, so a_object is free to carry an image or other
  // components. The label's Owner() is therefore this inner object and not a_object.
  engine::SceneObject* object = engine::SceneObject::Create("Text", &a_object);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetAlignment(a_align, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  // No id is handed to LocaleText: the id is the text already set on the label beside it, so
  // a_text must be a text id whenever a_sid is true.
  if (a_sid) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::Label* TextAt(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                      const std::string& a_text, float a_fontSize, engine::Color a_color,
                      engine::HorizontalAlign a_align = engine::HorizontalAlign::Center, bool a_sid = false) {
  // Two objects result: a box named a_name that fixes place and size, and inside it the "Text"
  // object with the returned label. To move the text, move the box.
  return Text(*Child(a_parent, a_name, a_centre, a_size), a_text, a_fontSize, a_color, a_align, a_sid);
}

engine::Button* KitButton(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                          const std::string& a_kitPath) {
  engine::SceneObject* object = Child(a_parent, a_name, a_centre, a_size);
  // The picture is the button's hit surface, hence the true. Captions are added later under the
  // returned button's Owner().
  Picture(*object, a_kitPath, true);
  object->AddComponent<UIClickSound>();
  return object->AddComponent<engine::Button>();
}

UIEnableDisableColors* Tint(engine::Label* a_text, engine::Image* a_image, engine::Color a_enabled,
                            engine::Color a_disabled = kUnaffordable) {
  // At least one of a_text and a_image must be given, since the component is put on the object of
  // the text, or of the image when there is no text. Pass null for the part that should keep its
  // colour.
  engine::SceneObject& owner = a_text ? a_text->Owner() : a_image->Owner();
  UIEnableDisableColors* colors = owner.AddComponent<UIEnableDisableColors>();
  colors->m_text = a_text;
  colors->m_image = a_image;
  colors->m_enableDisableColors = {a_enabled, a_disabled};
  return colors;
}

// A vertical list that scrolls inside a_viewport; returns the object rows go under.
engine::SceneObject* ScrollingList(engine::SceneObject& a_viewport) {
  // Clips the rows to the viewport, as the content grows taller than it once there are enough
  // rows.
  a_viewport.AddComponent<engine::RectMask>();
  engine::Image* hitArea = a_viewport.AddComponent<engine::Image>();
  // Invisible, but it gives the viewport a surface of its own, so a drag can also start in the
  // gaps between rows.
  hitArea->SetColor(engine::Color::Clear());
  engine::ScrollView* scroll = a_viewport.AddComponent<engine::ScrollView>();
  scroll->SetAxes(false, true);
  engine::SceneObject* content = engine::SceneObject::Create("Content", &a_viewport);
  engine::UiRect* rect = Rect(*content);
  // The content is as wide as the viewport and starts with no height; the size fitter below gives
  // it the height the column prefers. With the pivot on the top edge it grows downwards and the
  // first row stays in place. Three rows of height h come to 3h + 28 with the spacing of 14.
  rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  engine::VerticalLayout* column = content->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(14.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  content->AddComponent<engine::SizeFitter>()->SetFit(engine::SizeFitter::Fit::Unconstrained, engine::SizeFitter::Fit::Preferred);
  scroll->SetContent(rect);
  return content;
}

// The parts every row has; a_withTitle gives it the name line.
UIUpgradeEntry* BuildRow(engine::SceneObject& a_root, UIUpgradeEntry* a_entry) {
  // a_entry must sit on a_root itself: the callers add it there and pass it in, which lets a
  // derived row class share this layout. The size is given twice, to the rectangle and as the
  // preferred size that the list's layout works with.
  Centre(a_root, {0.0f, 0.0f}, {kUpgradeEntryWidth, kUpgradeEntryHeight});
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred({kUpgradeEntryWidth, kUpgradeEntryHeight});
  Picture(a_root, "frames/row");
  // Child positions count from the row's centre, so the left and right edges lie half a width to
  // either side. Placing things from these edges keeps their margins if the row width changes.
  const float left = -kUpgradeEntryWidth * 0.5f;
  const float right = kUpgradeEntryWidth * 0.5f;

  // The icon square is 136 wide and centred 92 from the left edge, so it covers 24 to 160. The
  // text column starting at 180 leaves 20 units between them.
  engine::SceneObject* iconBack = Child(a_root, "IconBack", {left + 92.0f, 0.0f}, {136.0f, 136.0f});
  iconBack->AddComponent<engine::Image>()->SetColor(kInk.WithAlpha(0.45f));
  // A label and not an image, because icons arrive as text: UpgradeTexts::ArtifactIcon returns a
  // sprite tag. The font size therefore governs how large the icon is drawn.
  a_entry->m_icon = TextAt(a_root, "Icon", {left + 92.0f, 4.0f}, {130.0f, 130.0f}, "", 96.0f, kOnRow);
  a_entry->m_level = TextAt(a_root, "Level", {left + 92.0f, -58.0f}, {136.0f, 44.0f}, "", 32.0f, kPaper);
  a_entry->m_level->SetBold(true);
  a_entry->m_addLevelPrefix = true;

  // Boxes are placed by their centres, so a left-aligned text that should start at textLeft is
  // centred half its width further right: 215 for the title and chance, 430 wide, and 85 for the
  // current value, 170 wide. Change a width and its offset together.
  const float textLeft = left + 180.0f;
  a_entry->m_title = TextAt(a_root, "Title", {textLeft + 215.0f, 50.0f}, {430.0f, 56.0f}, "", 40.0f, kOnRow,
                            engine::HorizontalAlign::Left);
  a_entry->m_title->SetBold(true);
  a_entry->m_currentMF = TextAt(a_root, "CurrentValue", {textLeft + 85.0f, -6.0f}, {170.0f, 52.0f}, "", 36.0f, kDimText,
                                engine::HorizontalAlign::Left);
  engine::SceneObject* arrow = Child(a_root, "Arrow", {textLeft + 200.0f, -6.0f}, {44.0f, 44.0f});
  Picture(*arrow, "marks/arrow_up");
  // The kit's upward arrow is given a quarter turn so that it lies along the line from the current
  // value to the next one. It covers 178 to 222 from textLeft, between the values, which end at
  // 170 and start at 225.
  arrow->GetTransform().SetLocalRotation(-90.0f);
  a_entry->m_nextMF = TextAt(a_root, "NextValue", {textLeft + 320.0f, -6.0f}, {190.0f, 52.0f}, "", 36.0f, kChance,
                             engine::HorizontalAlign::Left);
  a_entry->m_nextMF->SetBold(true);
  a_entry->m_upgradeChance = TextAt(a_root, "Chance", {textLeft + 215.0f, -58.0f}, {430.0f, 44.0f}, "", 30.0f, kDimText,
                                    engine::HorizontalAlign::Left);
  a_entry->m_chanceColor = kChance;

  // The button is 280 wide and centred 170 from the right edge, which leaves a margin of 30.
  // Caption and cost are its children and are placed from its centre, so they move with it.
  engine::Button* button = KitButton(a_root, "UpgradeButton", {right - 170.0f, 0.0f}, {280.0f, 124.0f}, "buttons/button_green");
  a_entry->m_upgradeButton = button;
  engine::SceneObject& face = button->Owner();
  engine::Label* caption = TextAt(face, "Caption", {0.0f, 26.0f}, {260.0f, 44.0f}, Constants::SID::UPGRADE, 32.0f,
                                  engine::Color::White(), engine::HorizontalAlign::Center, true);
  caption->SetBold(true);
  a_entry->m_checkItemCost = MakeCostLabel(*Child(face, "Cost", {0.0f, -22.0f}, {236.0f, 62.0f}), 36.0f);
  // The cost label must exist by now, as the second tint reads its text. The two tints sit on
  // different objects, the button face and the cost text, and only the text gets the lighter
  // disabled colour.
  a_entry->m_coloredElements = {Tint(nullptr, face.GetComponent<engine::Image>(), engine::Color::White()),
                                Tint(a_entry->m_checkItemCost->m_costText.Get(), nullptr, engine::Color::White(), kUnaffordablePrice)};
  return a_entry;
}

UIUpgradesAndArtifactsTabButton* BuildTabButton(engine::SceneObject& a_parent, const char* a_name,
                                                UIUpgradesAndArtifactsTabButton::EType a_type, float a_x, const char* a_icon,
                                                const char* a_sid) {
  // 8 less than the band's height, so 4 units stay free above and below the button.
  engine::SceneObject* object = Child(a_parent, a_name, {a_x, 0.0f}, {490.0f, kTabsHeight - 8.0f});
  engine::Image* background = Picture(*object, "tabs/tab_off", true);
  object->AddComponent<UIClickSound>();
  // White in each state, so that hovering or pressing doesn't colour the tab; its look comes from
  // the sprites and text colours that Refresh picks.
  object->AddComponent<engine::Button>()->SetTints(engine::Color::White(), engine::Color::White(), engine::Color::White());
  UIUpgradesAndArtifactsTabButton* tab = object->AddComponent<UIUpgradesAndArtifactsTabButton>();
  tab->m_type = a_type;
  tab->m_background = background;
  // The order matters: Refresh takes entry 0 for an inactive tab and entry 1 for the active one.
  // The text colours below follow the same order, dim on the off sprite and ink on the on sprite.
  tab->m_backgroundSprites = {Kit("tabs/tab_off"), Kit("tabs/tab_on")};
  engine::SceneObject* icon = Child(*object, "Icon", {-150.0f, 0.0f}, {84.0f, 84.0f});
  Picture(*icon, a_icon);
  engine::Label* title = TextAt(*object, "Title", {50.0f, 0.0f}, {300.0f, 80.0f}, a_sid, 44.0f, kDimText,
                                engine::HorizontalAlign::Center, true);
  title->SetBold(true);
  tab->m_texts = {title};
  tab->m_textColors = {kDimText, kInk};
  return tab;
}

UIResetUpgrades* BuildResetBlock(engine::SceneObject& a_parent) {
  engine::SceneObject* object = engine::SceneObject::Create("ResetUpgrades", &a_parent);
  // Sits at the very top of the upgrades tab; the list below leaves room for it using the same
  // kResetHeight, so a new height moves both.
  TopBand(*object, 0.0f, kResetHeight);
  object->AddComponent<engine::Image>()->SetColor(kInk.WithAlpha(0.35f));
  UIResetUpgrades* reset = object->AddComponent<UIResetUpgrades>();
  const float width = kUpgradeEntryWidth;

  engine::SceneObject* icon = Child(*object, "Icon", {-width * 0.5f + 80.0f, 0.0f}, {100.0f, 100.0f});
  Picture(*icon, "menu/reset");

  // This block and "Unavailable" below have the same place and size, so they would overlap if both
  // were active. Each keeps its texts as children, so switching the one object hides the whole
  // block.
  engine::SceneObject* description = Child(*object, "Description", {-90.0f, 0.0f}, {520.0f, kResetHeight - 16.0f});
  TextAt(*description, "Hint", {0.0f, 24.0f}, {520.0f, 60.0f}, "SID_RESET_UPGRADES_DESC", 32.0f, kOnRow,
         engine::HorizontalAlign::Left, true);
  reset->m_resetReward = TextAt(*description, "Reward", {0.0f, -32.0f}, {520.0f, 56.0f}, "", 42.0f, kPaper,
                                engine::HorizontalAlign::Left);
  reset->m_resetReward->SetBold(true);
  reset->m_resetDescriptionParent = description;

  engine::SceneObject* unavailable = Child(*object, "Unavailable", {-90.0f, 0.0f}, {520.0f, kResetHeight - 16.0f});
  TextAt(*unavailable, "Hint", {0.0f, 24.0f}, {520.0f, 60.0f}, "SID_RESET_UPGRADES_NEXT", 32.0f, kOnRow,
         engine::HorizontalAlign::Left, true);
  // The icon is 48 wide and centred at -236, so its left edge meets the block's at -260, in line
  // with the hint above. The timer text starts at -200, 12 units after the icon ends at -212.
  engine::SceneObject* timerIcon = Child(*unavailable, "TimerIcon", {-236.0f, -32.0f}, {48.0f, 48.0f});
  Picture(*timerIcon, "marks/timer");
  reset->m_timerText = TextAt(*unavailable, "Timer", {30.0f, -32.0f}, {460.0f, 56.0f}, "", 42.0f, kTimer,
                              engine::HorizontalAlign::Left);
  reset->m_timerText->SetBold(true);
  reset->m_resetUnavailableParent = unavailable;
  // Starts hidden, so the freshly built block shows the description and reward.
  unavailable->SetActive(false);

  engine::Button* button = KitButton(*object, "ResetButton", {width * 0.5f - 170.0f, 0.0f}, {280.0f, 112.0f},
                                     "buttons/button_orange");
  TextAt(button->Owner(), "Caption", {0.0f, 0.0f}, {260.0f, 80.0f}, "SID_RESET_UPGRADES", 40.0f, engine::Color::White(),
         engine::HorizontalAlign::Center, true)
      ->SetBold(true);
  reset->m_resetUpgradesButton = button;
  // The first sprite is the one the button is built with, the second its grey form; keep them in
  // this order.
  reset->m_resetBgSprites = {Kit("buttons/button_orange"), Kit("buttons/button_grey")};
  return reset;
}

}  // namespace

void BuildUpgradeEntry(engine::SceneObject& a_root) { BuildRow(a_root, a_root.AddComponent<UIUpgradeEntry>()); }

// The same row as an upgrade entry, but registered under its own address, so the artifact row can
// be changed without touching the other.
void BuildArtifactEntry(engine::SceneObject& a_root) { BuildRow(a_root, a_root.AddComponent<UIUpgradeEntry>()); }

void BuildSlotUpgrade(engine::SceneObject& a_root) {
  // UISlotUpgrade is passed as the UIUpgradeEntry it derives from. The change below must follow
  // this call, since BuildRow itself turns the level prefix on.
  UIUpgradeEntry* row = BuildRow(a_root, a_root.AddComponent<UISlotUpgrade>());
  // The slot's title names the level already; the badge under the icon stays plain.
  row->m_addLevelPrefix = false;
}

void BuildUpgradesAndArtifacts(engine::SceneObject& a_root) {
  Fill(a_root);
  engine::SceneObject* tabs = engine::SceneObject::Create("Tabs", &a_root);
  TopBand(*tabs, 0.0f, kTabsHeight);
  // The buttons must be direct children of "Tabs", because the window searches just that level for
  // them. At 490 wide and centred 250 to either side, they cover -495 to -5 and 5 to 495, leaving
  // a gap of 10.
  BuildTabButton(*tabs, "UpgradesTab", UIUpgradesAndArtifactsTabButton::EType::UPGRADES, -250.0f, "menu/upgrades",
                 "SID_UPGRADES_TAB");
  BuildTabButton(*tabs, "ArtifactsTab", UIUpgradesAndArtifactsTabButton::EType::ARTIFACTS, 250.0f, "menu/artifacts",
                 "SID_ARTIFACTS_TAB");

  // Each tab is built inactive, so its rows are made when it is first shown.
  engine::SceneObject* upgradesObject = engine::SceneObject::Create("Upgrades", &a_root);
  Below(*upgradesObject, kTabsHeight + kBandGap);
  // Placed under the tab's object and outside the list, so it is hidden together with the tab but
  // doesn't scroll with the rows.
  BuildResetBlock(*upgradesObject);
  engine::SceneObject* upgradesList = engine::SceneObject::Create("List", upgradesObject);
  Below(*upgradesList, kResetHeight + kBandGap);
  UIUpgrades* upgrades = upgradesObject->AddComponent<UIUpgrades>();
  // The list gets the address of its row template, not an object; the name must match one
  // registered at the end.
  upgrades->m_entryPrefab = std::string(kUpgradeEntryAddress);
  upgrades->m_entriesParent = ScrollingList(*upgradesList);
  upgradesObject->SetActive(false);

  engine::SceneObject* artifactsObject = engine::SceneObject::Create("Artifacts", &a_root);
  Below(*artifactsObject, kTabsHeight + kBandGap);
  engine::SceneObject* unlock = engine::SceneObject::Create("UnlockAt", artifactsObject);
  TopBand(*unlock, 0.0f, kUnlockHeight);
  unlock->AddComponent<engine::Image>()->SetColor(kInk.WithAlpha(0.35f));
  // The hint is right-aligned in a box that ends at 180, and the stage is left-aligned in one that
  // starts at 190, so together they read as one line whatever the length of the translation.
  TextAt(*unlock, "Hint", {-150.0f, 0.0f}, {660.0f, kUnlockHeight}, "SID_ARTIFACTS_UNLOCK_HINT", 32.0f, kOnRow,
         engine::HorizontalAlign::Right, true);
  engine::Label* unlockAt = TextAt(*unlock, "Stage", {330.0f, 0.0f}, {280.0f, kUnlockHeight}, "", 38.0f, kPaper,
                                   engine::HorizontalAlign::Left);
  unlockAt->SetBold(true);
  engine::SceneObject* artifactsList = engine::SceneObject::Create("List", artifactsObject);
  Below(*artifactsList, kUnlockHeight + kBandGap);
  UIArtifacts* artifacts = artifactsObject->AddComponent<UIArtifacts>();
  artifacts->m_entryPrefab = std::string(kArtifactEntryAddress);
  artifacts->m_entriesParent = ScrollingList(*artifactsList);
  artifacts->m_unlockAtText = unlockAt;
  artifactsObject->SetActive(false);

  UIUpgradesAndArtifacts* window = a_root.AddComponent<UIUpgradesAndArtifacts>();
  // These have to be filled before the window's OnCreate runs: with no m_tabsParent it returns
  // early, no button gets a callback, and clicks on the tabs do nothing.
  window->m_tabsParent = tabs;
  window->m_upgrades = upgrades;
  window->m_artifacts = artifacts;
}

void BuildUpgradePopupMessage(engine::SceneObject& a_root) {
  Centre(a_root, {0.0f, 0.0f}, {640.0f, 150.0f});
  a_root.AddComponent<engine::LayoutSize>()->SetPreferred({640.0f, 150.0f});
  Picture(a_root, "frames/toast");
  engine::UiGroup* group = a_root.AddComponent<engine::UiGroup>();
  // Fully transparent at first, so the message doesn't show until its group's alpha is raised.
  group->SetAlpha(0.0f);
  UIUpgradePopupMessage* message = a_root.AddComponent<UIUpgradePopupMessage>();
  message->m_canvasGroup = group;
  message->m_duration = 1.2f;
  message->m_scale = {1.0f, 1.12f};
  // The message box covers 59 down to -11 and the name box -13 down to -63, so the two lines don't
  // overlap inside the 150 tall frame, which reaches 75 either way.
  message->Description = TextAt(a_root, "Message", {0.0f, 24.0f}, {600.0f, 70.0f}, "", 52.0f, kPaper);
  message->Description->SetBold(true);
  message->m_nameText = TextAt(a_root, "Name", {0.0f, -38.0f}, {600.0f, 50.0f}, "", 34.0f, kOnRow);
}

void BuildUpgradePopups(engine::SceneObject& a_root) {
  // Room for three messages: 3 × 150 plus two gaps of 10 make 470 of the 480. Messages stack from
  // the lower edge, so a fourth would reach past the top.
  Centre(a_root, {0.0f, 0.0f}, {640.0f, 480.0f});
  engine::VerticalLayout* column = a_root.AddComponent<engine::VerticalLayout>();
  column->SetSpacing(10.0f);
  column->SetAlignment(engine::ChildAlignment::LowerCenter);
  UIUpgradePopups* popups = a_root.AddComponent<UIUpgradePopups>();
  popups->InfoPanelRef = std::string(kUpgradePopupMessageAddress);
  // The item types of the three kinds of row built here: upgrades, artifacts and gun cells.
  popups->m_typesOfInterest = {Type::UPGRADE, Type::ARTIFACT, Type::CELL_UPGRADE_MERGE_OBJECT};
}

// The addresses that the builders above store for list rows and popup messages are registered here
// too. A new builder needs its own line before its address can be used.
void RegisterUpgradeScreenTemplates() {
  engine::Templates::Register(std::string(kUpgradesAndArtifactsAddress), BuildUpgradesAndArtifacts);
  engine::Templates::Register(std::string(kUpgradeEntryAddress), BuildUpgradeEntry);
  engine::Templates::Register(std::string(kArtifactEntryAddress), BuildArtifactEntry);
  engine::Templates::Register(std::string(kSlotUpgradeAddress), BuildSlotUpgrade);
  engine::Templates::Register(std::string(kUpgradePopupsAddress), BuildUpgradePopups);
  engine::Templates::Register(std::string(kUpgradePopupMessageAddress), BuildUpgradePopupMessage);
}

}  // namespace game
