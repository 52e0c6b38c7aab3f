/*
 * Builds the forge's popups and the rarity row in code: each builder receives a root object, hangs
 * a tree of rects, images, labels and buttons on it, and stores pointers to those parts in the
 * fields of the component that drives the screen. Small helpers do the placing and drawing, so the
 * builders are mostly coordinates. Both popups share one skeleton, a full-size background with a
 * fixed-size window in front, and end up inactive. The builders are reached through the template
 * registry, by the addresses given at registration.
 */
#include "game/economy/forge/ui/forge_screen_templates.h"

#include <string>

#include "framework/locale/locale_text.h"
#include "game/economy/board/board_templates.h"
#include "game/economy/cells/ui_cell_item.h"
#include "game/economy/cost/ui_check_item_cost.h"
#include "game/economy/forge/ui/ui_forge_equipment_item_info.h"
#include "game/economy/forge/ui/ui_forge_item_info.h"
#include "game/economy/forge/ui/ui_forge_levels.h"
#include "game/economy/forge/ui/ui_forge_rarity_info.h"
#include "platform/engine/assets/templates.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/selectable.h"
#include "platform/engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr engine::Color kWindow{0.96f, 0.90f, 0.78f, 1.0f};
constexpr engine::Color kTitle{0.36f, 0.22f, 0.12f, 1.0f};
constexpr engine::Color kOnRow{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kButton{0.95f, 0.55f, 0.15f, 1.0f};
// Alpha 0.6 darkens a locked row while leaving its contents faintly visible underneath.
constexpr engine::Color kLock{0.0f, 0.0f, 0.0f, 0.6f};

// Reuses a rect that is already there and adds one only when missing, so the helpers can be called
// repeatedly on one object.
engine::UiRect* Rect(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  return rect ? rect : a_object.AddComponent<engine::UiRect>();
}

engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = Rect(a_object);
  // Anchors at opposite corners make the size offset relative to the parent's size, so a zero
  // offset matches the parent exactly and follows it when it resizes.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::SceneObject* Child(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, &a_parent);
  engine::UiRect* rect = Rect(*object);
  // Both anchors sit on the parent's centre, so a_centre is measured from there with y growing
  // upwards, and a_size is the real size rather than a difference. A title at y 580 in a window
  // 1300 high is thus 70 units below the top edge.
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset(a_size);
  rect->SetAnchoredPosition(a_centre);
  return object;
}

// Hits are off by default so that decoration does not take presses meant for a control behind it;
// buttons, backgrounds and windows ask for them.
engine::Image* Panel(engine::SceneObject& a_object, engine::Color a_color, bool a_hits = false) {
  engine::Image* image = a_object.AddComponent<engine::Image>();
  image->SetColor(a_color);
  image->SetRaycastTarget(a_hits);
  return image;
}

// The label goes on a child of its own that fills a_object, so one object can carry both a Panel
// image and a caption. Pass a_sid when a_text is a text key such as SID_EQUIP; labels whose text
// is set at run time start empty without it.
engine::Label* Text(engine::SceneObject& a_object, const std::string& a_text, float a_size, engine::Color a_color,
                    bool a_sid = false) {
  engine::SceneObject* object = engine::SceneObject::Create("Text", &a_object);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetColor(a_color);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  label->SetRaycastTarget(false);
  if (a_sid) object->AddComponent<Ferrule::LocaleText>();
  return label;
}

engine::Button* ColourButton(engine::SceneObject& a_parent, const char* a_name, engine::Vec2 a_centre, engine::Vec2 a_size,
                             engine::Color a_color) {
  engine::SceneObject* object = Child(a_parent, a_name, a_centre, a_size);
  // The image must accept hits, since it is the surface on which the button is pressed.
  Panel(*object, a_color, true);
  return object->AddComponent<engine::Button>();
}

void BuildForgeRarityInfo(engine::SceneObject& a_root) {
  Rect(a_root)->SetSizeOffset({860.0f, 120.0f});
  UIForgeRarityInfo* row = a_root.AddComponent<UIForgeRarityInfo>();
  row->m_border = Panel(a_root, engine::Color::White());
  // The inner panel is 16 units smaller each way than the 860 x 120 root, which leaves an 8 unit
  // border of the root's image on every side.
  engine::SceneObject* inner = Child(a_root, "Background", {0.0f, 0.0f}, {844.0f, 104.0f});
  row->m_background = Panel(*inner, engine::Color::White());
  row->m_rarityTitle = Text(*Child(*inner, "Title", {-260.0f, 0.0f}, {300.0f, 90.0f}), "", 40.0f, kOnRow);
  row->m_currentChance = Text(*Child(*inner, "Current", {80.0f, 0.0f}, {200.0f, 90.0f}), "", 40.0f, kOnRow);
  row->m_nextChance = Text(*Child(*inner, "Next", {300.0f, 0.0f}, {200.0f, 90.0f}), "", 40.0f, kOnRow);
  engine::SceneObject* lock = Child(a_root, "Lock", {0.0f, 0.0f}, {860.0f, 120.0f});
  Panel(*lock, kLock);
  row->m_unlockText = Text(*lock, "", 40.0f, kOnRow);
  // The overlay is kept as one object, so switching it also switches the unlock text beneath it.
  // It is left active here.
  row->m_lockObject = lock;
}

void BuildForgeLevels(engine::SceneObject& a_root) {
  Fill(a_root);
  UIForgeLevels* popup = a_root.AddComponent<UIForgeLevels>();
  engine::SceneObject* dim = engine::SceneObject::Create("Background", &a_root);
  Fill(*dim);
  // Starts fully transparent yet takes hits, so it is a press target across the whole screen even
  // while it cannot be seen.
  popup->Background = Panel(*dim, engine::Color::Black().WithAlpha(0.0f), true);
  engine::SceneObject* window = Child(a_root, "Window", {0.0f, 0.0f}, {940.0f, 1300.0f});
  popup->ScalableRect = Rect(*window);
  // The window takes hits as well, so a press on its empty area lands here and not on the
  // background behind it.
  Panel(*window, kWindow, true);
  Text(*Child(*window, "Title", {0.0f, 580.0f}, {800.0f, 90.0f}), "SID_FORGE_LEVELS_TITLE", 56.0f, kTitle, true);
  popup->m_closeButton = ColourButton(*window, "Close", {410.0f, 590.0f}, {90.0f, 90.0f}, kButton);
  Text(popup->m_closeButton->Owner(), "X", 48.0f, kOnRow);
  popup->m_currentLevel = Text(*Child(*window, "CurrentLevel", {110.0f, 480.0f}, {200.0f, 70.0f}), "", 40.0f, kTitle);
  popup->m_nextLevel = Text(*Child(*window, "NextLevel", {330.0f, 480.0f}, {200.0f, 70.0f}), "", 40.0f, kTitle);
  // As wide as a rarity row. Six rows of 120 with five gaps of 16 take 800 of the 860 units; a
  // seventh would need 936 and overflow.
  engine::SceneObject* entries = Child(*window, "Entries", {0.0f, -20.0f}, {860.0f, 860.0f});
  engine::VerticalLayout* layout = entries->AddComponent<engine::VerticalLayout>();
  layout->SetSpacing(16.0f);
  popup->m_entriesParent = entries;
  // The popup holds the row's address, not an object, so the row template has to be registered
  // under this same string.
  popup->m_rarityInfoPrefab = std::string(kForgeRarityInfoAddress);
  engine::Button* upgrade = ColourButton(*window, "Upgrade", {0.0f, -540.0f}, {420.0f, 130.0f}, kButton);
  popup->m_upgradeButton = upgrade;
  UICheckItemCost* cost = upgrade->Owner().AddComponent<UICheckItemCost>();
  cost->m_costText = Text(upgrade->Owner(), "", 44.0f, kOnRow);
  popup->m_checkCost = cost;
  a_root.SetActive(false);
}

// One side: title over the tile, with the kind icon, the level arrow and the "new" mark.
UIForgeItemInfo* BuildSide(engine::SceneObject& a_window, UIForgeEquipmentItemInfo& a_popup, const char* a_name, float a_x) {
  // Sides are 400 wide and centred at -220 and 220, leaving a gap of 40 between them and 50 to
  // each window edge.
  engine::SceneObject* side = Child(a_window, a_name, {a_x, 120.0f}, {400.0f, 560.0f});
  UIForgeItemInfo* info = side->AddComponent<UIForgeItemInfo>();
  engine::SceneObject* icon = Child(*side, "TypeIcon", {-150.0f, 240.0f}, {70.0f, 70.0f});
  a_popup.m_titleIcons.emplace_back(icon->AddComponent<engine::Image>());
  engine::Label* title = Text(*Child(*side, "Title", {40.0f, 240.0f}, {300.0f, 70.0f}), "", 40.0f, kTitle);
  // The same label is shared: the popup reaches it by side index, the side's own info through
  // m_title.
  a_popup.m_titles.emplace_back(title);
  info->m_title = title;
  // If the cell template yields no object, m_cellItem is left unset and the rest of the side is
  // still built.
  if (engine::SceneObject* tile = engine::Templates::Instantiate(BoardTemplates::CELL_ITEM, side)) {
    info->m_cellItem = tile->GetComponent<UICellItem>();
  }
  engine::SceneObject* arrow = Child(*side, "Arrow", {150.0f, -200.0f}, {70.0f, 70.0f});
  engine::Image* arrowImage = Panel(*arrow, engine::Color::White());
  engine::SceneObject* mark = Child(*side, "New", {-140.0f, 150.0f}, {110.0f, 50.0f});
  Panel(*mark, kButton);
  Text(*mark, "SID_NEW", 32.0f, kOnRow, true);
  a_popup.m_newIndications.emplace_back(mark);
  // Tells the sides apart by call order: the first call finds m_equippedArrow empty and fills it,
  // the second finds it set and fills m_newArrow.
  if (a_popup.m_equippedArrow) {
    a_popup.m_newArrow = arrowImage;
  } else {
    a_popup.m_equippedArrow = arrowImage;
  }
  return info;
}

void BuildForgeCompare(engine::SceneObject& a_root) {
  Fill(a_root);
  UIForgeEquipmentItemInfo* popup = a_root.AddComponent<UIForgeEquipmentItemInfo>();
  engine::SceneObject* dim = engine::SceneObject::Create("Background", &a_root);
  Fill(*dim);
  popup->Background = Panel(*dim, engine::Color::Black().WithAlpha(0.0f), true);
  engine::SceneObject* window = Child(a_root, "Window", {0.0f, 0.0f}, {940.0f, 1000.0f});
  popup->ScalableRect = Rect(*window);
  Panel(*window, kWindow, true);
  popup->m_closeButton = ColourButton(*window, "Close", {410.0f, 440.0f}, {90.0f, 90.0f}, kButton);
  Text(popup->m_closeButton->Owner(), "X", 48.0f, kOnRow);
  // Equipped must be built before NewOne. Each call appends to m_titleIcons, m_titles and
  // m_newIndications, so index 0 is the equipped side and 1 the new one; swapping the calls would
  // also swap the arrows.
  popup->m_equippedItem = BuildSide(*window, *popup, "Equipped", -220.0f);
  popup->m_newOneItem = BuildSide(*window, *popup, "NewOne", 220.0f);
  // Both arrow lists hold two entries in matching order: green with 0 degrees, then red with a
  // half turn. Keep them in step.
  popup->m_arrowColors = {{0.30f, 0.85f, 0.35f, 1.0f}, {0.90f, 0.25f, 0.20f, 1.0f}};
  popup->m_arrowZRoations = {0.0f, 180.0f};
  popup->m_sellButton = ColourButton(*window, "Sell", {-220.0f, -380.0f}, {360.0f, 130.0f}, kButton);
  popup->m_sellReward = Text(popup->m_sellButton->Owner(), "", 44.0f, kOnRow);
  popup->m_vfxStartPosition = &popup->m_sellButton->Owner();
  popup->m_equipButton = ColourButton(*window, "Equip", {220.0f, -380.0f}, {360.0f, 130.0f}, {0.35f, 0.70f, 0.30f, 1.0f});
  Text(popup->m_equipButton->Owner(), "SID_EQUIP", 44.0f, kOnRow, true);
  a_root.SetActive(false);
}

}  // namespace

void RegisterForgeScreenTemplates() {
  engine::Templates::Register(std::string(kForgeRarityInfoAddress), &BuildForgeRarityInfo);
  engine::Templates::Register(std::string(kForgeLevelsAddress), &BuildForgeLevels);
  engine::Templates::Register(std::string(kForgeCompareAddress), &BuildForgeCompare);
}

}  // namespace game
